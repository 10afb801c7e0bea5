#include "firmware/BackgroundPortLibrary.h"

#include <QEventLoop>
#include <QMetaObject>

BackgroundPortLibrary::BackgroundPortLibrary(PortLibrary& inner)
    : m_inner(inner), m_worker(new QObject) {
    m_thread.setObjectName(QStringLiteral("port calls"));
    m_worker->moveToThread(&m_thread);
    m_thread.start();
}

BackgroundPortLibrary::~BackgroundPortLibrary() {
    m_thread.quit();
    m_thread.wait();
    delete m_worker;
}

int BackgroundPortLibrary::run(const std::function<int(PortLibrary&)>& call) {
    // The loop ends when the worker has posted its "done". Input is handled as usual: the modal
    // progress dialog keeps it away from every other window, and input held back here would
    // reach them once the dialog has gone.
    QEventLoop loop;
    int result = 0;
    QMetaObject::invokeMethod(
        m_worker,
        [&] {
            result = call(m_inner);
            QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
        },
        Qt::QueuedConnection);
    loop.exec();
    return result;
}

int BackgroundPortLibrary::PortOpen_Entry(int port, int reserved, int baudCode, int dataBits,
                                          int parity, int stopBits, int flag7, int flag8, int flag9,
                                          int lastFlag) {
    return run([=](PortLibrary& lib) {
        return lib.PortOpen_Entry(port, reserved, baudCode, dataBits, parity, stopBits, flag7,
                                  flag8, flag9, lastFlag);
    });
}

int BackgroundPortLibrary::PortTimeSet_Entry(int t1, int t2, int t3, int t4, int t5) {
    return run([=](PortLibrary& lib) { return lib.PortTimeSet_Entry(t1, t2, t3, t4, t5); });
}

int BackgroundPortLibrary::PortWrite_Entry(int reserved, int count, const unsigned char* bytes,
                                           int mode) {
    return run([=](PortLibrary& lib) { return lib.PortWrite_Entry(reserved, count, bytes, mode); });
}

int BackgroundPortLibrary::PortClose_Entry() {
    return run([](PortLibrary& lib) { return lib.PortClose_Entry(); });
}
