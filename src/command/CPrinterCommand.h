#pragma once

#include <QByteArray>
#include <QString>

#include "setting/PrinterSettings.h"

// Outcome of one Send.
enum SendResult : int {
    SEND_OK = 0,             // the port opened and every byte of the stream was written
    SEND_OPEN_FAILED = 101,  // the port could not be opened; nothing was written
    // The port opened but the stream was not written whole, or the port could not finish it
    // when it was closed.
    SEND_WRITE_FAILED = 102,
};

// The message the operator sees after a Send that ended with `result` on interface `nInterface`
// (PORT_LPT1 .. PORT_FILE): "Finish printing to file." for a file, "Configuration
// Complete.\nCycle power before using." for a printer, "Send data failed." for any failure.
QString sendResultMessage(int result, int nInterface);

// The command stream of one Send: built from the settings record by the encoder of the record's
// language and written to the record's interface through the port library. The buffer grows as
// needed and may hold any byte value, 0x00 included; its size alone says how much is valid.
class CPrinterCommand {
public:
    // Reads `settings` only; it must outlive this object.
    explicit CPrinterCommand(const PrinterSettings& settings);

    // Builds the stream from an empty buffer and writes it with WriteToPort(). Returns a
    // SendResult.
    int BuildAndSend();

    // Builds the stream from an empty buffer without sending it: the encoder of m_nLanguage
    // (CMDA, CMDB, any other value CMDZ). Returns the stream.
    const QByteArray& Build();

    // Writes the stream to the interface m_nInterface: sets the time-outs, opens the port with the
    // record's serial settings, writes every byte, closes the port. Returns a SendResult.
    int WriteToPort();

    // The stream built so far.
    const QByteArray& stream() const { return m_buffer; }

    // The three encoders. Each appends the commands of the ticked options that its language
    // encodes, in option order, and the language's test label or frame.
    void EncodeCmdA();
    void EncodeCmdB();
    void EncodeCmdZ();

private:
    const PrinterSettings& m_settings;
    QByteArray m_buffer;
};
