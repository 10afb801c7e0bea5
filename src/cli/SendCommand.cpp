/*
 * Implements the "send" verb. runSend checks the options, fills a PrinterSettings record, then
 * builds the stream and writes it with CPrinterCommand. The record is filled in a fixed order:
 * readStreamChoices, then readPort, then runOverrides. Any usage error returns CLI_BAD_USAGE
 * before a port is touched. Overrides of the installation folder or a port's device live in a
 * RunSettings until runSend returns, so they hold during BuildAndSend. The result message goes to
 * standard output on success; on failure it goes to standard error, with the port library's last
 * error when it has one.
 */
#include <algorithm>
#include <array>

#include "app/MainPath.h"
#include "cli/CliArgs.h"
#include "cli/CliCommand.h"
#include "cli/RunSettings.h"
#include "cli/StreamChoices.h"
#include "command/CPrinterCommand.h"
#include "port/DeviceUri.h"
#include "port/PortLibrary.h"
#include "port/PortMap.h"

namespace {

// The shared stream-option lines sit between the send header and the port options, so they read
// the same as in the other command that uses streamOptionsHelp.
QString help() {
    return QStringLiteral(
               "Usage: setwright-cli send --model M --lang L [--set N=V]... [--control SET]\n"
               "                          [--test-label] [--main-path DIR]\n"
               "                          --port LPT1|LPT2|COM1|COM2|FILE [--baud RATE]\n"
               "                          [--data-bits 7|8] [--parity none|even|odd]\n"
               "                          [--stop-bits 1|2] [--device URI]\n"
               "\n"
               "Encodes the choices as 'encode' does and writes the stream to a port exactly as\n"
               "Send on the Printer Setting page does, then prints the page's message. At least\n"
               "one option must be ticked with --set, as on the page.\n"
               "\n"
               "Options:\n") +
           streamOptionsHelp() +
           QStringLiteral(
               "  --port P           interface: LPT1, LPT2, COM1, COM2 or FILE\n"
               "  --baud RATE        110, 300, 600, 1200, 2400, 4800, 9600 (default), 14400,\n"
               "                     19200, 38400, 56000, 57600, 115200, 128000 or 256000\n"
               "  --data-bits 7|8    default 8\n"
               "  --parity P         none (default), even or odd\n"
               "  --stop-bits 1|2    default 1\n"
               "  --device URI       the device of that port for this run only, for example\n"
               "                     file:/tmp/out.prn, socket://printer.example:9100,\n"
               "                     serial:/dev/ttyUSB0, parallel:/dev/usb/lp0\n"
               "  --help             show this help\n"
               "\n"
               "Exit status 0 when the stream was written, 1 when the port could not be opened\n"
               "or written, 2 for bad usage or input (then nothing is sent).\n");
}

// Index of `text` in `names`, compared without case; -1 when absent.
template <typename Names>
int indexOf(const Names& names, const QString& text) {
    // std::size accepts both std::array and built-in arrays such as kInterfaceNames; for example,
    // indexOf(array{"none", "even", "odd"}, "EVEN") gives 1.
    for (int i = 0; i < int(std::size(names)); ++i) {
        if (text.compare(QLatin1String(names[i]), Qt::CaseInsensitive) == 0) {
            return i;
        }
    }
    return -1;
}

// Each serial option is optional; an absent one keeps the value makePrinterSettings gave. Fields
// hold positions, not values: "7" stores 0 and "8" stores 1, which WriteToPort turns back into 7
// or 8 by adding 7.
bool readSerial(const CliArgs& args, SerialSetting& serial, QString& error) {
    if (args.has("--baud")) {
        bool ok = false;
        // A non-number leaves ok false, and the rate is then rejected even if toInt's 0 were in
        // the table.
        const int rate = args.value("--baud").toInt(&ok);
        const auto it = std::find(kBaudRates.begin(), kBaudRates.end(), rate);
        if (!ok || it == kBaudRates.end()) {
            error = QStringLiteral("--baud: %1 is not one of the fifteen rates (see --help)")
                        .arg(args.value("--baud"));
            return false;
        }
        // The position in kBaudRates, not the rate itself; WriteToPort passes it on plus one.
        serial.nBaud = int(it - kBaudRates.begin());
    }
    if (args.has("--data-bits")) {
        const int index = indexOf(std::array{"7", "8"}, args.value("--data-bits"));
        if (index < 0) {
            error = QStringLiteral("--data-bits: 7 or 8, not '%1'").arg(args.value("--data-bits"));
            return false;
        }
        // Stop bits below follow the same pattern: "1" stores 0 and "2" stores 1, and WriteToPort
        // adds 1.
        serial.nDataBits = index;
    }
    if (args.has("--parity")) {
        const int index = indexOf(std::array{"none", "even", "odd"}, args.value("--parity"));
        if (index < 0) {
            error =
                QStringLiteral("--parity: none, even or odd, not '%1'").arg(args.value("--parity"));
            return false;
        }
        serial.nParity = index;
    }
    if (args.has("--stop-bits")) {
        const int index = indexOf(std::array{"1", "2"}, args.value("--stop-bits"));
        if (index < 0) {
            error = QStringLiteral("--stop-bits: 1 or 2, not '%1'").arg(args.value("--stop-bits"));
            return false;
        }
        serial.nStopBits = index;
    }
    return true;
}

// The interface is the position of the --port text in kInterfaceNames, matched without case, so
// "com1" selects the COM1 entry.
bool readPort(const CliArgs& args, PrinterSettings& s, QString& error) {
    if (!args.has("--port")) {
        error = QStringLiteral("--port is required (LPT1, LPT2, COM1, COM2 or FILE)");
        return false;
    }
    const int nInterface = indexOf(kInterfaceNames, args.value("--port"));
    if (nInterface < 0) {
        error = QStringLiteral("--port: no port '%1' (LPT1, LPT2, COM1, COM2 or FILE)")
                    .arg(args.value("--port"));
        return false;
    }
    s.m_nInterface = nInterface;
    return readSerial(args, s.m_Serial, error);
}

// The stored settings this run replaces: the installation folder given with --main-path (where
// the FILE port writes by default) and the device given with --device.
bool runOverrides(const CliArgs& args, const PrinterSettings& s, QMap<QString, QString>& values,
                  QString& error) {
    if (args.has("--main-path")) {
        values.insert(QStringLiteral("Path/MAINPATH"), args.value("--main-path"));
    }
    // The key is the PortMap group plus the chosen interface's name, so the device replaces only
    // the port given with --port. This needs readPort to have set m_nInterface first. The URI is
    // checked as typed but stored trimmed.
    if (args.has("--device")) {
        const QString uri = args.value("--device");
        const DeviceUriResult parsed = parseDeviceUri(uri);
        if (!parsed.ok()) {
            error = QStringLiteral("--device: '%1' %2").arg(uri, parsed.error);
            return false;
        }
        values.insert(QLatin1String(PortMap::kGroup) + QLatin1Char('/') +
                          QLatin1String(kInterfaceNames[s.m_nInterface]),
                      uri.trimmed());
    }
    return true;
}

int runSend(const QStringList& argList, CliIo& io) {
    // The stream options plus the port ones; each added name takes a value, like the stream
    // options marked true.
    std::vector<CliOption> accepted = streamOptions();
    for (const char* name :
         {"--port", "--baud", "--data-bits", "--parity", "--stop-bits", "--device"}) {
        accepted.push_back({name, true});
    }
    CliArgs args;
    QString error;
    if (!args.parse(argList, accepted, error)) {
        io.err << "setwright-cli send: " << error
               << "\nRun 'setwright-cli send --help' for usage.\n";
        return CLI_BAD_USAGE;
    }
    if (args.helpRequested()) {
        QTextStream(&io.out) << help();
        return CLI_OK;
    }
    PrinterSettings settings;
    QMap<QString, QString> overrides;
    // Order matters: readStreamChoices replaces the whole record, so readPort must come after it,
    // and runOverrides reads the interface that readPort set.
    if (!readStreamChoices(args, settings, error) || !readPort(args, settings, error) ||
        !runOverrides(args, settings, overrides, error)) {
        io.err << "setwright-cli send: " << error << '\n';
        return CLI_BAD_USAGE;
    }
    // Checked after every --set has been applied, because only readSet ticks options.
    if (!anyOptionSelected(settings)) {
        io.err << "setwright-cli send: nothing to send: tick at least one option with --set\n";
        return CLI_BAD_USAGE;
    }
    // Declared outside the if so the overrides stay in place until runSend returns. With no
    // overrides, apply is skipped and the stored settings are used as they are. A failed apply
    // counts as a run failure (1), not bad usage.
    RunSettings run;
    if (!overrides.isEmpty() && !run.apply(overrides, error)) {
        io.err << "setwright-cli send: " << error << '\n';
        return CLI_FAILED;
    }

    // The temporary only borrows settings, which outlives it.
    const int result = CPrinterCommand(settings).BuildAndSend();
    const QString message = sendResultMessage(result, settings.m_nInterface);
    if (result == SEND_OK) {
        QTextStream(&io.out) << message << '\n';
        return CLI_OK;
    }
    io.err << message << '\n';
    // The library's reason is printed after the page's message, and only when it has one.
    if (const QString why = portLibrary().lastError(); !why.isEmpty()) {
        io.err << "setwright-cli send: " << why << '\n';
    }
    return CLI_FAILED;
}

}  // namespace

CliCommand sendCommand() {
    return {"send", "write the command stream to a printer port, as Send does", runSend};
}
