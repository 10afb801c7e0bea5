#include "cli/CliCommand.h"

CliCommand firmwareUpdateCommand();

// One row per subcommand; each lives in its own file.
const QList<CliCommand>& cliCommands() {
    static const QList<CliCommand> commands = {
        firmwareUpdateCommand(),
    };
    return commands;
}
