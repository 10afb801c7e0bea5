#pragma once

#include "port/PortBackend.h"

// A printer character device: a parallel port (/dev/lpN) or a USB printer (/dev/usb/lpN). The
// device is opened without blocking, so a printer that is busy, off-line or out of paper makes a
// write wait at most the write time-out instead of for ever.
class ParallelBackend final : public PortBackend {
public:
    ParallelBackend() = default;
    ~ParallelBackend() override;
    ParallelBackend(const ParallelBackend&) = delete;
    ParallelBackend& operator=(const ParallelBackend&) = delete;

    bool open(const QString& devicePath);
    bool write(const char* data, qint64 size, int timeoutMs) override;
    bool close(int timeoutMs, bool complete) override;

private:
    bool waitUntilWritable(int timeoutMs);
    QString printerStatus() const;
    bool fail(const QString& what);
    void release();

    int m_fd = -1;
    bool m_restoreAbort = false;
};
