#include "port/ParallelBackend.h"

#include <fcntl.h>
#include <linux/lp.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QElapsedTimer>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <thread>

namespace {

QString systemError(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

}  // namespace

ParallelBackend::~ParallelBackend() {
    release();
}

bool ParallelBackend::open(const QString& devicePath) {
    m_fd =
        ::open(devicePath.toLocal8Bit().constData(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (m_fd < 0) {
        const int error = errno;
        m_error = QStringLiteral("cannot open it: %1").arg(systemError(error));
        if (error == EBUSY) {
            m_error += QStringLiteral(" (another program is using the printer)");
        }
        return false;
    }
    struct stat info {};
    if (::fstat(m_fd, &info) != 0 || !S_ISCHR(info.st_mode)) {
        release();
        m_error = QStringLiteral("not a printer device; write files through file:");
        return false;
    }
    // Without abort-on-error the parallel driver retries for ever when the printer is out of
    // paper or off-line; with it, a write reports ENOSPC or EIO. The flag outlives this opening,
    // so it is put back on close. Devices without it (USB printers) answer ENOTTY or EINVAL.
    int flags = 0;
    if (::ioctl(m_fd, LPGETFLAGS, &flags) == 0 && !(flags & LP_ABORT) &&
        ::ioctl(m_fd, LPABORT, 1) == 0) {
        m_restoreAbort = true;
    }
    return true;
}

bool ParallelBackend::write(const char* data, qint64 size, int timeoutMs) {
    QElapsedTimer sinceProgress;
    sinceProgress.start();
    while (size > 0) {
        const ssize_t n = ::write(m_fd, data, std::size_t(size));
        if (n > 0) {
            data += n;
            size -= n;
            sinceProgress.restart();
            continue;
        }
        const int error = n < 0 ? errno : EAGAIN;
        if (error == EINTR) {
            continue;
        }
        if (error != EAGAIN) {
            switch (error) {
                case ENOSPC:
                    return fail(QStringLiteral("the printer is out of paper"));
                case EIO:
                    return fail(QStringLiteral("the printer is off-line or reports an error (%1)")
                                    .arg(systemError(error)));
                case ENODEV:
                    return fail(QStringLiteral("the printer went away"));
                default:
                    return fail(systemError(error));
            }
        }
        const qint64 left = timeoutMs - sinceProgress.elapsed();
        if (left <= 0) {
            return fail(QStringLiteral("the printer took no bytes for %1 ms (status: %2)")
                            .arg(timeoutMs)
                            .arg(printerStatus()));
        }
        // The parallel driver has no poll(): it reports writable at once. Pause briefly then, so
        // a busy printer is retried rather than spun on.
        QElapsedTimer polled;
        polled.start();
        pollfd pfd{m_fd, POLLOUT, 0};
        ::poll(&pfd, 1, int(qMin<qint64>(left, 50)));
        if (polled.elapsed() < 1) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }
    // A USB printer's write returns once the transfer has started; it is done when the device
    // reports writable again.
    return waitUntilWritable(timeoutMs);
}

bool ParallelBackend::waitUntilWritable(int timeoutMs) {
    pollfd pfd{m_fd, POLLOUT, 0};
    int ready = 0;
    do {
        ready = ::poll(&pfd, 1, timeoutMs);
    } while (ready < 0 && errno == EINTR);
    if (ready == 0) {
        return fail(QStringLiteral("the last bytes were not taken within %1 ms (status: %2)")
                        .arg(timeoutMs)
                        .arg(printerStatus()));
    }
    if (ready < 0 || (pfd.revents & (POLLERR | POLLHUP | POLLNVAL))) {
        return fail(QStringLiteral("the printer went away"));
    }
    return true;
}

QString ParallelBackend::printerStatus() const {
    int status = 0;
    if (::ioctl(m_fd, LPGETSTATUS, &status) != 0) {
        return QStringLiteral("unknown");
    }
    if (status & LP_POUTPA) {
        return QStringLiteral("out of paper");
    }
    if (!(status & LP_PSELECD)) {
        return QStringLiteral("off-line");
    }
    if (!(status & LP_PERRORP)) {
        return QStringLiteral("error");
    }
    if (!(status & LP_PBUSY)) {
        return QStringLiteral("busy");
    }
    return QStringLiteral("ready");
}

bool ParallelBackend::close(int, bool) {
    release();
    return true;
}

bool ParallelBackend::fail(const QString& what) {
    m_error = what;
    return false;
}

void ParallelBackend::release() {
    if (m_fd < 0) {
        return;
    }
    if (m_restoreAbort) {
        ::ioctl(m_fd, LPABORT, 0);
        m_restoreAbort = false;
    }
    ::close(m_fd);
    m_fd = -1;
}
