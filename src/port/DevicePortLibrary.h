#pragma once

#include <QString>
#include <memory>
#include <optional>

#include "port/LineSettings.h"
#include "port/PortLibrary.h"
#include "port/PortTimeouts.h"

class PortBackend;
class SerialBackend;

// The port library on real devices. Each logical port is mapped to a device by its device URI in
// the stored settings (see PortMap); the open arguments choose the line settings of a serial
// device and are ignored by the others, as are the second, seventh to tenth open arguments, the
// first write argument and the write mode: the device decides how bytes are written.
// At most one port is open at a time. Every failure leaves a text for the operator in lastError().
class DevicePortLibrary final : public PortLibrary {
public:
    DevicePortLibrary();
    ~DevicePortLibrary() override;

    int PortOpen_Entry(int port, int reserved, int baudCode, int dataBits, int parity, int stopBits,
                       int flag7, int flag8, int flag9, int lastFlag) override;
    int PortTimeSet_Entry(int t1, int t2, int t3, int t4, int t5) override;
    int PortWrite_Entry(int reserved, int count, const unsigned char* bytes, int mode) override;
    int PortClose_Entry() override;

    // The first failure since the last open, for the operator; empty when everything succeeded.
    QString lastError() const override { return m_lastError; }

    bool isOpen() const { return m_backend != nullptr; }
    PortTimeouts timeouts() const { return m_timeouts; }

    // The line settings the open serial port was configured with; nothing when no serial port is
    // open. For tests and diagnostics: a pseudo-terminal does not keep all of them.
    std::optional<SerialLineSettings> openLineSettings() const;

private:
    int failOpen(const QString& error);
    void fail(const QString& error);

    PortTimeouts m_timeouts;
    std::unique_ptr<PortBackend> m_backend;
    SerialBackend* m_serial = nullptr;  // m_backend when it is a serial line
    QString m_portName;                 // "COM1 (serial:/dev/ttyS0)" while open
    bool m_writeFailed = false;
    QString m_lastError;
};
