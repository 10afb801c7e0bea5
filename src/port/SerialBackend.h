#pragma once

#include <QSerialPort>

#include "port/LineSettings.h"
#include "port/PortBackend.h"

// A serial line (a UART, a USB-serial adapter, a pseudo-terminal) through QSerialPort.
class SerialBackend final : public PortBackend {
public:
    SerialBackend();
    ~SerialBackend() override;

    bool open(const QString& devicePath, const SerialLineSettings& line);
    bool write(const char* data, qint64 size, int timeoutMs) override;
    bool close(int timeoutMs, bool complete) override;

    // The line settings as the serial port holds them after the open: what the device was asked
    // for, even where a device (a pseudo-terminal) ignores part of it.
    SerialLineSettings lineSettings() const;

private:
    bool fail(const QString& what);

    QSerialPort m_port;
};
