// Writing a 1 MiB firmware image through the port library (open, one write, close) against `cat`
// writing the same image to the same target: a file on the disk, a file in memory (tmpfs) and a
// pseudo-terminal whose master a reader thread drains. Starting a process costs more than writing
// a megabyte, so cat writes the image many times over in one run, and its time is taken net of a
// run of cat on an empty file to the same target.
// Throughputs are medians over several runs.
// Usage: bench_port_write [runs]   (9 by default)
#include <fcntl.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <atomic>
#include <cstdio>
#include <functional>
#include <thread>

#include "BenchSupport.h"
#include "app/UserSettings.h"
#include "port/DevicePortLibrary.h"
#include "port/DeviceUri.h"

namespace {

constexpr qsizetype kImageSize = 1024 * 1024;
constexpr int kCatRepeats = 32;

struct LibraryTimes {
    std::int64_t openNs = -1;
    std::int64_t writeNs = -1;
    std::int64_t closeNs = -1;  // closing, and the bytes arriving at the far end
    std::int64_t total() const { return openNs + writeNs + closeNs; }
};

// The times one write of the image takes through the real port library, open to close, with
// `port` mapped to `uri` in the private store. Negative total when a call failed.
LibraryTimes writeThroughLibrary(const QString& storeFile, int port, const QString& uri,
                                 const QByteArray& image, const std::function<void()>& waitDone) {
    {
        QSettings store(storeFile, QSettings::IniFormat);
        store.setValue(QStringLiteral("Ports/%1").arg(port == PORTNO_FILE ? "FILE" : "COM1"), uri);
    }
    DevicePortLibrary lib;
    LibraryTimes times;
    const std::int64_t start = Bench::monotonicNs();
    if (lib.PortOpen_Entry(port, 0, 7, 8, 0, 1, 1, 1, 1, 0) != 0) {
        std::fprintf(stderr, "open failed: %s\n", qPrintable(lib.lastError()));
        return {};
    }
    lib.PortTimeSet_Entry(0, 0, 0, 1000, 5000);
    const std::int64_t opened = Bench::monotonicNs();
    const int written = lib.PortWrite_Entry(
        0, int(image.size()), reinterpret_cast<const unsigned char*>(image.constData()), 0);
    const std::int64_t wrote = Bench::monotonicNs();
    const int closed = lib.PortClose_Entry();
    if (waitDone) {
        waitDone();
    }
    const std::int64_t end = Bench::monotonicNs();
    if (!written || closed != 0) {
        std::fprintf(stderr, "write failed: %s\n", qPrintable(lib.lastError()));
        return {};
    }
    return {opened - start, wrote - opened, end - wrote};
}

std::int64_t writeThroughCat(const QString& imagePath, const QString& target,
                             const std::function<void()>& waitDone) {
    const Bench::ChildRun run = Bench::runChild(QStringLiteral("/bin/cat"), {imagePath}, target);
    if (waitDone) {
        waitDone();
    }
    const std::int64_t end = Bench::monotonicNs();
    return run.ok ? end - run.startNs : -1;
}

// A pseudo-terminal standing in for a serial line: a thread reads the master as fast as it can
// and counts the bytes, so the slave never blocks on a full buffer.
class DrainedPty {
public:
    DrainedPty() {
        char name[128] = {};
        if (::openpty(&m_master, &m_slave, name, nullptr, nullptr) != 0) {
            return;
        }
        m_slavePath = QString::fromLocal8Bit(name);
        // Raw, so `cat` through the slave passes every byte unchanged as the port library does.
        termios t{};
        ::tcgetattr(m_slave, &t);
        ::cfmakeraw(&t);
        ::tcsetattr(m_slave, TCSANOW, &t);
        m_reader = std::thread([this] {
            char buffer[65536];
            for (;;) {
                const ssize_t n = ::read(m_master, buffer, sizeof buffer);
                if (n > 0) {
                    m_received += n;
                } else if (n < 0 && errno == EINTR) {
                    continue;
                } else if (m_stop) {
                    return;
                } else {
                    // No writer holds the slave open for a moment (EIO): keep draining.
                    std::this_thread::sleep_for(std::chrono::microseconds(200));
                }
            }
        });
    }
    ~DrainedPty() {
        m_stop = true;
        ::close(m_slave);  // the reader's next read fails with EIO and it sees m_stop
        if (m_reader.joinable()) {
            m_reader.join();
        }
        ::close(m_master);
    }

    bool valid() const { return m_master >= 0; }
    QString slavePath() const { return m_slavePath; }

    void reset() { m_received = 0; }
    // Waits until `count` bytes have come out of the master; false after 10 s without them.
    bool waitFor(qint64 count) const {
        const std::int64_t deadline = Bench::monotonicNs() + 10'000'000'000LL;
        while (m_received < count) {
            if (Bench::monotonicNs() > deadline) {
                return false;
            }
            std::this_thread::yield();
        }
        return true;
    }
    qint64 received() const { return m_received; }

private:
    int m_master = -1;
    int m_slave = -1;  // kept open so the line settings stay between runs
    QString m_slavePath;
    std::thread m_reader;
    std::atomic<qint64> m_received{0};
    std::atomic<bool> m_stop{false};
};

struct Result {
    std::vector<std::int64_t> library, open, write, close;
    std::vector<std::int64_t> cat, catEmpty;

    void add(const LibraryTimes& t) {
        if (t.openNs >= 0) {
            library.push_back(t.total());
            open.push_back(t.openNs);
            write.push_back(t.writeNs);
            close.push_back(t.closeNs);
        }
    }
};

void add(std::vector<std::int64_t>& to, std::int64_t ns) {
    if (ns > 0) {
        to.push_back(ns);
    }
}

void report(const char* target, const Result& r) {
    if (r.library.empty() || r.cat.empty() || r.catEmpty.empty()) {
        std::printf("  %s: no complete run\n", target);
        return;
    }
    const double mib = double(kImageSize) / (1024.0 * 1024.0);
    const std::int64_t libNs = Bench::median(r.library);
    const std::int64_t catNs =
        std::max<std::int64_t>(1, Bench::median(r.cat) - Bench::median(r.catEmpty));
    const double lib = mib / (double(libNs) / 1e9);
    const double cat = kCatRepeats * mib / (double(catNs) / 1e9);
    std::printf(
        "  %s: port library %.1f MiB/s (%s ms: open %s, write %s, close %s), cat %.1f "
        "MiB/s (%s ms for %d MiB net of its %s ms start), ratio %.2f (target >= 0.9)\n",
        target, lib, qPrintable(Bench::ms(libNs)), qPrintable(Bench::ms(Bench::median(r.open))),
        qPrintable(Bench::ms(Bench::median(r.write))),
        qPrintable(Bench::ms(Bench::median(r.close))), cat, qPrintable(Bench::ms(catNs)),
        kCatRepeats, qPrintable(Bench::ms(Bench::median(r.catEmpty))), lib / cat);
}

}  // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 9;
    if (runs < 1) {
        std::fputs("usage: bench_port_write [runs]\n", stderr);
        return 2;
    }
    QTemporaryDir disk;  // under TMPDIR: the disk on these machines
    QTemporaryDir memory(QStringLiteral("/dev/shm/bench_port_write-XXXXXX"));
    const QString storeFile = disk.path() + QStringLiteral("/user.ini");
    UserSettings::useFileForTests(storeFile);

    // The image for the port library; for cat, the same image many times over, so that the
    // noise of starting a process is small beside the writing; and an empty file to measure
    // that start.
    const QByteArray image = Bench::patternBytes(kImageSize);
    const QString longPath = disk.path() + QStringLiteral("/long.bin");
    const QString emptyPath = disk.path() + QStringLiteral("/empty.bin");
    {
        QFile longFile(longPath);
        QFile emptyFile(emptyPath);
        bool ok = longFile.open(QIODevice::WriteOnly) && emptyFile.open(QIODevice::WriteOnly);
        for (int i = 0; ok && i < kCatRepeats; ++i) {
            ok = longFile.write(image) == image.size();
        }
        if (!ok) {
            std::fputs("bench_port_write: cannot write the files for cat\n", stderr);
            return 1;
        }
    }

    std::printf("writing a 1 MiB image, median of %d runs each; cat writes it %d times over\n",
                runs, kCatRepeats);
    for (const QTemporaryDir* dir : {&disk, &memory}) {
        if (!dir->isValid()) {
            continue;
        }
        const QString target = dir->path() + QStringLiteral("/out.bin");
        Result r;
        for (int i = 0; i < runs; ++i) {
            r.add(writeThroughLibrary(storeFile, PORTNO_FILE, fileDeviceUri(target), image, {}));
            add(r.cat, writeThroughCat(longPath, target, {}));
            // To a file of its own: truncating the long output would count as start-up.
            add(r.catEmpty, writeThroughCat(emptyPath, target + QStringLiteral(".empty"), {}));
        }
        report(dir == &disk ? "file on disk" : "file in memory (tmpfs)", r);
    }

    DrainedPty pty;
    if (pty.valid()) {
        Result r;
        const QString uri = QStringLiteral("serial:%1").arg(pty.slavePath());
        for (int i = 0; i < runs; ++i) {
            pty.reset();
            r.add(writeThroughLibrary(storeFile, PORTNO_COM1, uri, image,
                                      [&pty] { pty.waitFor(kImageSize); }));
            if (pty.received() != kImageSize) {
                std::fprintf(stderr, "pty: %lld of %lld bytes arrived\n",
                             static_cast<long long>(pty.received()),
                             static_cast<long long>(kImageSize));
            }
            pty.reset();
            add(r.cat, writeThroughCat(longPath, pty.slavePath(),
                                       [&pty] { pty.waitFor(kImageSize * kCatRepeats); }));
            add(r.catEmpty, writeThroughCat(emptyPath, pty.slavePath(), {}));
        }
        report("pseudo-terminal", r);
    }
    UserSettings::useFileForTests(QString());
    return 0;
}
