#include "cli/CliCommand.h"

// One row per subcommand; each lives in its own file.
const QList<CliCommand>& cliCommands() {
    static const QList<CliCommand> commands = {};
    return commands;
}
