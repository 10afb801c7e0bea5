#pragma once

#include <QThread>
#include <functional>

#include "port/PortLibrary.h"

// Passes every call on to another port library, running it on one worker thread while the
// calling thread keeps handling its events, so the windows repaint during a write that takes
// minutes. Calls stay strictly sequential, and all calls made through one object run on the same
// worker thread, so a device opened there is written and closed there too.
class BackgroundPortLibrary final : public PortLibrary {
public:
    explicit BackgroundPortLibrary(PortLibrary& inner);
    ~BackgroundPortLibrary() override;
    BackgroundPortLibrary(const BackgroundPortLibrary&) = delete;
    BackgroundPortLibrary& operator=(const BackgroundPortLibrary&) = delete;

    int PortOpen_Entry(int port, int reserved, int baudCode, int dataBits, int parity, int stopBits,
                       int flag7, int flag8, int flag9, int lastFlag) override;
    int PortTimeSet_Entry(int t1, int t2, int t3, int t4, int t5) override;
    int PortWrite_Entry(int reserved, int count, const unsigned char* bytes, int mode) override;
    int PortClose_Entry() override;
    QString lastError() const override { return m_inner.lastError(); }

private:
    int run(const std::function<int(PortLibrary&)>& call);

    PortLibrary& m_inner;
    QThread m_thread;
    QObject* m_worker;  // lives in m_thread; runs the calls
};
