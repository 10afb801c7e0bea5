#pragma once

#include <QString>
#include <QtGlobal>
#include <optional>

#include "port/BaudRates.h"
#include "port/DeviceUri.h"

// The line settings a serial port is opened with.
struct SerialLineSettings {
    qint32 baudRate = 9600;
    int dataBits = 8;
    SerialParity parity = SerialParity::None;
    int stopBits = 1;
    SerialFlow flow = SerialFlow::None;

    bool operator==(const SerialLineSettings&) const = default;

    // "19200 7E2", followed by " soft" or " hard" when the line has flow control.
    QString toString() const;
};

// The rate of a baud code, or nothing when the code is not 1..15.
std::optional<qint32> baudRateForCode(int baudCode);

struct LineSettingsResult {
    std::optional<SerialLineSettings> settings;
    QString error;  // empty when `settings` is set
};

// The line settings of an open with these arguments, each replaced by the URI option of the same
// meaning when the URI gives one. Data bits 0 is read as 8 and stop bits 0 as 1: the callers pass
// 0 when they leave the framing to the port, and 8N1 is what printers and keyboard units speak
// when nothing else is set. Parity is 0 none, 1 even, 2 odd. Without a flow option the line has no
// flow control. An argument out of range is an error unless an option replaces it.
LineSettingsResult serialLineSettings(int baudCode, int dataBits, int parity, int stopBits,
                                      const SerialOptions& options);
