#include "cli/CliCommand.h"

CliCommand encodeCommand();
CliCommand sendCommand();
CliCommand firmwareInfoCommand();
CliCommand firmwareVersionCommand();

// One row per subcommand; each lives in its own file.
const QList<CliCommand>& cliCommands() {
    static const QList<CliCommand> commands = {
        encodeCommand(),
        sendCommand(),
        firmwareInfoCommand(),
        firmwareVersionCommand(),
    };
    return commands;
}
