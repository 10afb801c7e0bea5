/*
 * Implements ports: lists, for each of five ports, the device URI read from the per-user settings
 * or its default, and checks whether that URI parses. The store is opened once and shared by every
 * lookup in the loop.
 */
#include <array>

#include "app/MainPath.h"
#include "app/UserSettings.h"
#include "cli/CliArgs.h"
#include "cli/CliCommand.h"
#include "port/DeviceUri.h"
#include "port/PortLibrary.h"
#include "port/PortMap.h"

namespace {

QString help() {
    return QStringLiteral(
        "Usage: setwright-cli ports\n"
        "\n"
        "Lists the device each printer port writes to: the device URI stored in the\n"
        "[Ports] group of the settings, or the port's default, marked \"(default)\".\n"
        "A stored URI that cannot be used is reported with the reason.\n"
        "\n"
        "Exit status 0 when every port names a usable device URI, 2 when one does not.\n");
}

int runPorts(const QStringList& argList, CliIo& io) {
    CliArgs args;
    QString error;
    // An empty accepted list means any argument except --help or -h is an error.
    if (!args.parse(argList, {}, error)) {
        io.err << "setwright-cli ports: " << error
               << "\nRun 'setwright-cli ports --help' for usage.\n";
        return CLI_BAD_USAGE;
    }
    if (args.helpRequested()) {
        QTextStream(&io.out) << help();
        return CLI_OK;
    }
    const std::unique_ptr<QSettings> store = UserSettings::open();
    // The installation folder is read once and passed to uriOf for every port.
    const QString mainPath = MainPath::load(*store);
    QTextStream out(&io.out);
    int status = CLI_OK;
    // In the order the pages list the interfaces.
    for (int port : {PORTNO_LPT1, PORTNO_LPT2, PORTNO_COM1, PORTNO_COM2, PORTNO_FILE}) {
        bool isDefault = false;
        const QString uri = PortMap::uriOf(*store, port, mainPath, &isDefault);
        // Names are padded to six characters, so "LPT1" prints as "LPT1  " before its URI.
        out << PortMap::keyOf(port).leftJustified(6) << uri;
        if (isDefault) {
            out << "  (default)";
        }
        out << '\n';
        const DeviceUriResult parsed = parseDeviceUri(uri);
        // A bad URI still keeps its line on stdout and the loop goes on, so every port is listed;
        // any one failure makes the status 2.
        if (!parsed.ok()) {
            io.err << "setwright-cli ports: the setting " << PortMap::settingName(port) << " (\""
                   << uri << "\"): " << parsed.error << '\n';
            status = CLI_BAD_USAGE;
        }
    }
    return status;
}

}  // namespace

CliCommand portsCommand() {
    return {"ports", "list the device each printer port writes to", runPorts};
}
