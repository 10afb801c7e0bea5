#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <cstdint>
#include <vector>

// Small tools the benchmarks share: a system-wide clock, medians, and child processes whose
// output, wall time and peak memory are measured by the parent.
namespace Bench {

// CLOCK_MONOTONIC in nanoseconds: the same clock in every process, so a child can report a moment
// that the parent compares with the moment it started the child.
std::int64_t monotonicNs();

template <typename T>
T median(std::vector<T> values) {
    if (values.empty()) {
        return T{};
    }
    std::sort(values.begin(), values.end());
    const std::size_t mid = values.size() / 2;
    return values.size() % 2 ? values[mid] : (values[mid - 1] + values[mid]) / 2;
}

struct ChildRun {
    bool ok = false;           // started and exited with status 0
    std::int64_t startNs = 0;  // monotonicNs() just before the child was started
    std::int64_t endNs = 0;    // monotonicNs() once it had exited
    long maxRssKiB = 0;        // the child's peak resident memory
    QByteArray out;            // everything it wrote on its standard output
};

// Runs `program` with `args`, standard input and error on /dev/null, standard output into a pipe
// (or into the file `stdoutPath`, truncated, when it is not empty; `out` is then empty).
ChildRun runChild(const QString& program, const QStringList& args,
                  const QString& stdoutPath = QString());

// `count` bytes that do not compress or repeat, the same in every run.
QByteArray patternBytes(qsizetype count);

// Milliseconds with two decimals, for the figures.
QString ms(std::int64_t ns);

}  // namespace Bench
