/*
 * Dispatches the command line to a subcommand by its first argument, after handling help, version
 * and empty input itself. A CliPrompter stays installed for the whole call, so core messages
 * during any subcommand reach stderr.
 */
#include "cli/CliMain.h"

#include "cli/CliPrompter.h"

namespace {

void printOverview(QTextStream& s) {
    s << "Usage: setwright-cli <command> [options]\n"
         "       setwright-cli --version\n\n"
         "Configures label printers from scripts with the same code as the Setwright window.\n\n"
         "Commands:\n";
    for (const CliCommand& c : cliCommands()) {
        s << "  " << QString::fromLatin1(c.name).leftJustified(18) << c.summary << '\n';
    }
    s << "\nRun 'setwright-cli <command> --help' for a command's options.\n"
         "Exit status: 0 success, 1 the operation failed, 2 bad usage or bad input.\n";
}

}  // namespace

int runCli(const QStringList& args, CliIo& io) {
    // Whatever the core would show in a message box goes to stderr.
    CliPrompter messages(io.err);
    // The scope must outlive the subcommand run below, so it is made before any dispatch.
    ScopedPrompter scope(&messages);
    // No arguments is a usage error: the overview goes to stderr with status 2, whereas asking for
    // help puts it on stdout with status 0.
    if (args.isEmpty()) {
        printOverview(io.err);
        return CLI_BAD_USAGE;
    }
    const QString& first = args.first();
    if (first == QLatin1String("--help") || first == QLatin1String("-h") ||
        first == QLatin1String("help")) {
        QTextStream out(&io.out);
        printOverview(out);
        return CLI_OK;
    }
    if (first == QLatin1String("--version")) {
        QTextStream out(&io.out);
        out << "setwright-cli " << SETWRIGHT_VERSION << '\n';
        return CLI_OK;
    }
    for (const CliCommand& c : cliCommands()) {
        if (first == QLatin1String(c.name)) {
            // The subcommand gets only the arguments after its name and decides the exit status
            // itself.
            return c.run(args.mid(1), io);
        }
    }
    io.err << "setwright-cli: unknown command '" << first << "'\n";
    printOverview(io.err);
    return CLI_BAD_USAGE;
}
