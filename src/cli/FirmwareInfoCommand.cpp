/*
 * Implements firmware-info: checks the model, language and installation folder, looks up the
 * firmware files for that pair, and prints them with the update's identity, supported-version text
 * and stages as key: value lines. Each check stops at the first failure and reports it through
 * usageError with status 2. The same error string is handed to each reader, so only the first
 * failing reader's message is shown.
 */
#include <array>

#include "cli/CliArgs.h"
#include "cli/CliChoices.h"
#include "cli/CliCommand.h"
#include "firmware/FirmwareSettings.h"
#include "firmware/FirmwareTable.h"
#include "setting/SettingTypes.h"

namespace {

constexpr std::array<CliOption, 3> kOptions{{
    {"--model", true},
    {"--lang", true},
    {"--main-path", true},
}};

const char kHelp[] =
    "Usage: setwright-cli firmware-info --model M --lang L [--main-path DIR]\n"
    "\n"
    "Prints what a printer firmware update of model M in language L uses, one 'key: value'\n"
    "line each:\n"
    "  loader:         the loader image (in the installation folder's Firmware folder, or a\n"
    "                  bare name looked for beside the firmware file)\n"
    "  firmware-file:  the proposed firmware file name (empty without a stem in Setwright.ini)\n"
    "  life-file:      the life file sent before the firmware, or empty\n"
    "  identity:       the firmware identity of the model and language\n"
    "  supported:      the supported-version text the firmware page shows\n"
    "  stage:          how the firmware is sent: life, whole or split\n"
    "  h1:             whether H1 is sent after the loader: yes or no\n"
    "\n"
    "Options:\n"
    "  --model M        an index 0..12 or a name such as TD511 or HV7200ZL\n"
    "  --lang L         CMDA, CMDB or CMDZ\n"
    "  --main-path DIR  the installation folder (default: the one the window uses)\n"
    "  --help           show this help\n"
    "\n"
    "Exit status: 0 printed, 2 bad usage or a model and language without firmware files.\n";

// Every bad-input path goes through here, so each prints the same prefix and hint and returns
// status 2.
int usageError(CliIo& io, const QString& error) {
    io.err << "setwright-cli firmware-info: " << error
           << "\nRun 'setwright-cli firmware-info --help' for usage.\n";
    return CLI_BAD_USAGE;
}

int runFirmwareInfo(const QStringList& argList, CliIo& io) {
    CliArgs args;
    QString error;
    // Arguments go to parse without splitArguments, so a stray plain argument is an error here.
    if (!args.parse(argList, kOptions, error)) {
        return usageError(io, error);
    }
    if (args.helpRequested()) {
        QTextStream(&io.out) << kHelp;
        return CLI_OK;
    }
    // Both options are checked for presence before either is read, so a missing one is reported
    // before any value is validated.
    if (!args.has("--model") || !args.has("--lang")) {
        return usageError(io, QStringLiteral("--model and --lang are required"));
    }
    // value returns the last of repeated options, so "--model TD511 --model 3" reads 3.
    const std::optional<int> model = cliModel(args.value("--model"), error);
    if (!model) {
        return usageError(io, error);
    }
    const std::optional<int> language = cliLanguage(args.value("--lang"), error);
    if (!language) {
        return usageError(io, error);
    }
    // The folder is read after the model and language, so a bad folder is reported only when both
    // of those are valid.
    const std::optional<QString> mainPath = cliMainPath(args, error);
    if (!mainPath) {
        return usageError(io, error);
    }

    FirmwareFiles files;
    QString stem;
    // The firmware settings are read from the chosen installation folder on each run. A pair
    // without firmware files exits with status 2 and prints nothing on stdout.
    if (!GetIdenFile(ReadFirmwareSettings(*mainPath), *mainPath, *model, *language, files, stem)) {
        io.err << "setwright-cli firmware-info: " << cliModelName(*model) << " with "
               << kLanguageNames[*language] << " has no firmware files\n";
        return CLI_BAD_USAGE;
    }
    // Lines are written only after every lookup succeeded, and always in this fixed key order.
    QTextStream out(&io.out);
    out << "loader: " << files.loader << '\n'
        << "firmware-file: " << files.firmFile << '\n'
        << "life-file: " << files.lifeFile << '\n'
        << "identity: " << files.supportVer << '\n'
        << "supported: " << supportedVersionText(*model, *language) << '\n'
        << "stage: " << stageName(*finalStage(*model, *language)) << '\n'
        << "h1: " << (runsH1Stage(*model) ? "yes" : "no") << '\n';
    return CLI_OK;
}

}  // namespace

CliCommand firmwareInfoCommand() {
    return {"firmware-info", "show the files, identity and stages of a printer firmware update",
            runFirmwareInfo};
}
