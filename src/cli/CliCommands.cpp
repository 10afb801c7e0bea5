#include "cli/CliCommand.h"

CliCommand firmwareInfoCommand();
CliCommand firmwareVersionCommand();

// One row per subcommand; each lives in its own file.
const QList<CliCommand>& cliCommands() {
    static const QList<CliCommand> commands = {
        firmwareInfoCommand(),
        firmwareVersionCommand(),
    };
    return commands;
}
