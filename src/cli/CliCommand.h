#pragma once

#include <QString>
#include <QStringList>
#include <QTextStream>
#include <functional>

// Exit statuses that scripts rely on.
enum CliExit : int {
    CLI_OK = 0,         // the operation succeeded
    CLI_FAILED = 1,     // the operation ran and failed (for example the port could not be opened)
    CLI_BAD_USAGE = 2,  // bad usage or bad input; nothing was sent
};

// Where a subcommand writes: stdout for results (bytes, text), stderr for messages.
struct CliIo {
    QIODevice& out;
    QTextStream& err;
};

// One subcommand of setwright-cli: its name, a one-line summary for the overview, and the code
// that runs it with the arguments after its name.
struct CliCommand {
    const char* name;
    const char* summary;
    std::function<int(const QStringList& args, CliIo& io)> run;
};

// Every subcommand, in the order the overview lists them.
const QList<CliCommand>& cliCommands();
