/*
 * Implements encode: reads the model, language and setting choices, builds the printer command
 * stream from them and writes it to stdout as hex or raw bytes. All input is checked before the
 * stream is built, so bad usage writes nothing to stdout and returns status 2.
 */
#include <QIODevice>

#include "cli/CliArgs.h"
#include "cli/CliCommand.h"
#include "cli/StreamChoices.h"
#include "command/CPrinterCommand.h"

namespace {

QString help() {
    return QStringLiteral(
               "Usage: setwright-cli encode --model M --lang L [--set N=V]... [--control SET]\n"
               "                            [--test-label] [--format hex|raw] [--main-path DIR]\n"
               "\n"
               "Writes to stdout the command stream that Send on the Printer Setting page would\n"
               "write for the same choices. Nothing is sent.\n"
               "\n"
               "Options:\n") +
           streamOptionsHelp() +
           QStringLiteral(
               "  --format hex|raw   hex (default): two lowercase hex digits per byte, then a\n"
               "                     newline; raw: the bytes alone\n"
               "  --help             show this help\n");
}

int runEncode(const QStringList& argList, CliIo& io) {
    // Accepts the shared stream options plus --format. The arguments go straight to parse without
    // splitArguments, so any non-option argument is reported as unexpected.
    std::vector<CliOption> accepted = streamOptions();
    accepted.push_back({"--format", true});
    CliArgs args;
    QString error;
    if (!args.parse(argList, accepted, error)) {
        io.err << "setwright-cli encode: " << error << "\nRun 'setwright-cli encode --help' for "
               << "usage.\n";
        return CLI_BAD_USAGE;
    }
    if (args.helpRequested()) {
        QTextStream(&io.out) << help();
        return CLI_OK;
    }
    // An absent --format means hex; "--format=" gives an empty value, which is rejected below.
    const QString format = args.has("--format") ? args.value("--format") : QStringLiteral("hex");
    if (format != QLatin1String("hex") && format != QLatin1String("raw")) {
        io.err << "setwright-cli encode: --format: no format '" << format << "' (hex or raw)\n";
        return CLI_BAD_USAGE;
    }
    PrinterSettings settings;
    if (!readStreamChoices(args, settings, error)) {
        io.err << "setwright-cli encode: " << error << '\n';
        return CLI_BAD_USAGE;
    }
    const QByteArray stream = CPrinterCommand(settings).Build();
    // toHex gives lowercase digits, so bytes 0x1B 0x40 are written as "1b40" and a newline; raw
    // writes the bytes with nothing added.
    io.out.write(format == QLatin1String("raw") ? stream : stream.toHex() + '\n');
    return CLI_OK;
}

}  // namespace

CliCommand encodeCommand() {
    return {"encode", "print the command stream for a model, language and options", runEncode};
}
