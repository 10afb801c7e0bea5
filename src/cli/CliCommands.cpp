#include "cli/CliCommand.h"

CliCommand encodeCommand();
CliCommand sendCommand();
CliCommand portsCommand();
CliCommand firmwareInfoCommand();
CliCommand firmwareVersionCommand();
CliCommand firmwareUpdateCommand();

// One row per subcommand; each lives in its own file.
const QList<CliCommand>& cliCommands() {
    static const QList<CliCommand> commands = {
        encodeCommand(),
        sendCommand(),
        portsCommand(),
        firmwareInfoCommand(),
        firmwareVersionCommand(),
        firmwareUpdateCommand(),
    };
    return commands;
}
