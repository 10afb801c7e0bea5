/*
 * Implements firmware-version: takes one device choice and one FILE, asks CheckFirmVersion for the
 * version text that file carries, and writes those bytes unchanged to stdout. splitArguments
 * separates FILE from --device first, so FILE may come before or after the option. Only --device
 * and help are accepted.
 */
#include <QIODevice>
#include <array>

#include "cli/CliArgs.h"
#include "cli/CliChoices.h"
#include "cli/CliCommand.h"
#include "firmware/FirmwareVersion.h"
#include "res/Texts.h"

namespace {

constexpr std::array<CliOption, 1> kOptions{{
    {"--device", true},
}};

const char kHelp[] =
    "Usage: setwright-cli firmware-version --device printer|kdu FILE\n"
    "\n"
    "Writes the version text the firmware page shows after \"Firmware Version : \" for FILE,\n"
    "byte for byte (CR LF included), or the page's warning when FILE carries no version.\n"
    "\n"
    "Options:\n"
    "  --device printer  look for \"Firmware\", then \"Version:\" (a printer firmware file)\n"
    "  --device kdu      look for \"Ver\" (a keyboard display unit firmware file)\n"
    "  --help            show this help\n"
    "\n"
    "Exit status: 0 written, 1 FILE could not be read, 2 bad usage.\n";

// Every bad-usage path goes through here with the same prefix, hint and status 2.
int usageError(CliIo& io, const QString& error) {
    io.err << "setwright-cli firmware-version: " << error
           << "\nRun 'setwright-cli firmware-version --help' for usage.\n";
    return CLI_BAD_USAGE;
}

int runFirmwareVersion(const QStringList& argList, CliIo& io) {
    QStringList options;
    QStringList files;
    splitArguments(argList, kOptions, options, files);
    CliArgs args;
    QString error;
    if (!args.parse(options, kOptions, error)) {
        return usageError(io, error);
    }
    if (args.helpRequested()) {
        QTextStream(&io.out) << kHelp;
        return CLI_OK;
    }
    // An absent --device reads as empty and matches neither name; has() then tells a missing
    // option from a wrong one. Names are compared with case, so "KDU" is rejected.
    const QString deviceName = args.value("--device");
    int device = DEVICE_PRINTER;
    if (deviceName == QLatin1String("kdu")) {
        device = DEVICE_KDU;
    } else if (deviceName != QLatin1String("printer")) {
        return usageError(
            io, args.has("--device")
                    ? QStringLiteral("--device: no device '%1' (printer or kdu)").arg(deviceName)
                    : QStringLiteral("--device is required (printer or kdu)"));
    }
    // Exactly one FILE is required; none, and two or more, are both usage errors.
    if (files.size() != 1) {
        return usageError(io, files.isEmpty() ? QStringLiteral("FILE is required")
                                              : QStringLiteral("only one FILE, please"));
    }
    // An empty result is reported as an unreadable file with status 1, unlike the usage errors
    // above.
    const std::optional<QByteArray> text = CheckFirmVersion(files.first(), device);
    if (!text) {
        io.err << "setwright-cli firmware-version: " << Texts::kFirmwareFileUnreadable << ' '
               << files.first() << '\n';
        return CLI_FAILED;
    }
    // Written with write rather than through a text stream, so the bytes, CR LF included, pass
    // through unchanged and no newline is added.
    io.out.write(*text);
    return CLI_OK;
}

}  // namespace

CliCommand firmwareVersionCommand() {
    return {"firmware-version", "print the version text a firmware file carries",
            runFirmwareVersion};
}
