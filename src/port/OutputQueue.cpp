#include "port/OutputQueue.h"

#include <sys/ioctl.h>

#include <QElapsedTimer>
#include <chrono>
#include <thread>

bool waitForEmptyOutputQueue(int fd, int timeoutMs, QString* error) {
    // TIOCOUTQ and SIOCOUTQ are the same request: unsent bytes of a terminal, unacknowledged bytes
    // of a TCP socket.
    constexpr auto kPollInterval = std::chrono::milliseconds(2);
    int last = -1;
    QElapsedTimer sinceProgress;
    sinceProgress.start();
    for (;;) {
        int queued = 0;
        if (::ioctl(fd, TIOCOUTQ, &queued) != 0 || queued <= 0) {
            return true;
        }
        if (queued != last) {
            last = queued;
            sinceProgress.restart();
        } else if (sinceProgress.elapsed() >= timeoutMs) {
            *error = QStringLiteral("%1 bytes still waiting to go out after %2 ms without progress")
                         .arg(queued)
                         .arg(timeoutMs);
            return false;
        }
        std::this_thread::sleep_for(kPollInterval);
    }
}
