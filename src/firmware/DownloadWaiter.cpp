/*
 * Waits by running a local event loop until a single-shot timer quits it.
 */
#include "firmware/DownloadWaiter.h"

#include <QEventLoop>
#include <QTimer>

void EventLoopWaiter::Wait(int milliseconds) {
    if (milliseconds <= 0) {
        return;
    }
    QEventLoop loop;
    QTimer::singleShot(milliseconds, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}
