#include "cli/CliCommand.h"

CliCommand encodeCommand();
CliCommand sendCommand();

// One row per subcommand; each lives in its own file.
const QList<CliCommand>& cliCommands() {
    static const QList<CliCommand> commands = {
        encodeCommand(),
        sendCommand(),
    };
    return commands;
}
