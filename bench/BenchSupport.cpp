/*
 * Spawns benchmark child processes, times them and collects their output, plus fixed test data and
 * millisecond formatting for the figures. runChild reads monotonicNs before posix_spawn and after
 * wait4, reads standard output from a pipe unless a file path is given, and takes peak memory from
 * the rusage that wait4 fills.
 */
#include "BenchSupport.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <ctime>
#include <random>

extern char** environ;

namespace Bench {

std::int64_t monotonicNs() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return std::int64_t(t.tv_sec) * 1'000'000'000 + t.tv_nsec;
}

ChildRun runChild(const QString& program, const QStringList& args, const QString& stdoutPath) {
    ChildRun run;
    const QByteArray path = program.toLocal8Bit();
    // argv[0] is the program path; argBytes owns the strings argv points into, so it must outlive
    // posix_spawn.
    std::vector<QByteArray> argBytes{path};
    for (const QString& a : args) {
        argBytes.push_back(a.toLocal8Bit());
    }
    std::vector<char*> argv;
    for (QByteArray& a : argBytes) {
        argv.push_back(a.data());
    }
    argv.push_back(nullptr);

    int pipeFds[2] = {-1, -1};
    const bool toPipe = stdoutPath.isEmpty();
    // Both pipe ends are close-on-exec; dup2 onto descriptor 1 clears that flag, so the child
    // keeps only its standard output.
    if (toPipe && ::pipe2(pipeFds, O_CLOEXEC) != 0) {
        return run;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    const QByteArray outPath = stdoutPath.toLocal8Bit();
    if (toPipe) {
        posix_spawn_file_actions_adddup2(&actions, pipeFds[1], 1);
    } else {
        posix_spawn_file_actions_addopen(&actions, 1, outPath.constData(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0644);
    }

    pid_t pid = -1;
    // Taken before the spawn, so the figures include creating the process.
    run.startNs = monotonicNs();
    const int spawned =
        posix_spawn(&pid, path.constData(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent must drop its write end, or the read loop would never see end of file.
    if (toPipe) {
        ::close(pipeFds[1]);
    }
    if (spawned != 0) {
        if (toPipe) {
            ::close(pipeFds[0]);
        }
        return run;
    }
    if (toPipe) {
        char buffer[4096];
        for (;;) {
            const ssize_t n = ::read(pipeFds[0], buffer, sizeof buffer);
            if (n > 0) {
                run.out.append(buffer, n);
            } else if (n == 0 || errno != EINTR) {
                break;
            }
        }
        ::close(pipeFds[0]);
    }
    int status = 0;
    rusage usage{};
    while (::wait4(pid, &status, 0, &usage) < 0 && errno == EINTR) {
    }
    run.endNs = monotonicNs();
    run.maxRssKiB = usage.ru_maxrss;
    run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return run;
}

QByteArray patternBytes(qsizetype count) {
    QByteArray bytes(count, Qt::Uninitialized);
    // Fixed seed: identical bytes in every run.
    std::mt19937 generator(20261215);
    for (char& b : bytes) {
        b = char(generator() & 0xFF);
    }
    return bytes;
}

QString ms(std::int64_t ns) {
    // For example, 1234567 ns gives "1.23".
    return QString::number(double(ns) / 1e6, 'f', 2);
}

}  // namespace Bench
