/*
 * Implements firmware-update: validates the device, port, model, language, file and installation
 * folder, then runs a printer or keyboard-unit firmware download through the shared download code,
 * either for real or as a dry run that logs each step. Arguments are split first so FILE may stand
 * anywhere. CliArgs parses them, parse turns them into Options, and for a printer printerJob turns
 * those into a PrinterDownload; download then picks the routine by device. Every input check
 * happens before any port is touched, so status 2 means nothing was sent.
 */
#include <unistd.h>
#include <QFileInfo>
#include <QTextStream>
#include <cstdio>
#include <memory>
#include <optional>

#include "app/MainPath.h"
#include "app/Prompter.h"
#include "cli/CliArgs.h"
#include "cli/CliChoices.h"
#include "cli/CliCommand.h"
#include "cli/CliPrompter.h"
#include "firmware/DownloadEventLog.h"
#include "firmware/DownloadWaiter.h"
#include "firmware/FirmwareDownload.h"
#include "firmware/FirmwareSettings.h"
#include "firmware/FirmwareTable.h"
#include "port/PortLibrary.h"
#include "res/Texts.h"
#include "setting/SettingTypes.h"

namespace {

constexpr char kUsage[] =
    "Usage: setwright-cli firmware-update --device printer|kdu [--model M --lang L]\n"
    "           --port LPT1|LPT2|COM1|COM2 [--main-path DIR] [--dry-run] FILE\n\n"
    "Loads firmware FILE into a printer (parallel port LPT1 or LPT2; --model and --lang\n"
    "choose the loader, the life file and the stages) or into the keyboard display unit\n"
    "(serial port COM1 or COM2), with the same sequence and waits as Update on the firmware\n"
    "page. The files that come with the firmware (H9, H1, UPDATE.CMD, life files, loaders)\n"
    "are taken from FILE's folder. A printer download waits 1 min 55 s to 2 min 28 s besides\n"
    "its writes, a keyboard unit about 48 seconds.\n\n"
    "  --device D       printer or kdu\n"
    "  --model M        printer model: an index 0..12 or a name such as TD511\n"
    "  --lang L         command language: CMDA, CMDB or CMDZ\n"
    "  --port P         LPT1 or LPT2 for a printer, COM1 or COM2 for the keyboard unit\n"
    "  --main-path DIR  the installation folder (default: the one the window uses)\n"
    "  --dry-run        open nothing and wait for nothing: print each step of the\n"
    "                   sequence on stdout, one per line\n"
    "  --help           show this help\n\n"
    "Exit status: 0 firmware updated, 1 the download failed, 2 bad usage or a model and\n"
    "language without firmware files.\n";

// Filled by parse. The -1 values mark fields not yet chosen; model and language stay -1 for the
// keyboard unit.
struct Options {
    int device = DEVICE_PRINTER;
    int model = -1;
    int language = -1;
    int portSel = -1;
    QString mainPath;
    bool dryRun = false;
    QString file;
};

// Options that take a value are listed here also so that splitArguments keeps each value with its
// option instead of taking it as FILE.
constexpr CliOption kOptions[] = {
    {"--device", true}, {"--model", true},     {"--lang", true},
    {"--port", true},   {"--main-path", true}, {"--dry-run", false},
};

// Reads the arguments into `o`. False with `error` set when they are not usable.
bool parse(const CliArgs& args, const QStringList& plain, Options& o, QString& error) {
    if (!args.has("--device")) {
        error = QStringLiteral("--device is required (printer or kdu)");
        return false;
    }
    // Device names match in any case, while the error message repeats the text as given.
    const QString device = args.value("--device").toLower();
    if (device != QLatin1String("printer") && device != QLatin1String("kdu")) {
        error =
            QStringLiteral("--device: no device '%1' (printer or kdu)").arg(args.value("--device"));
        return false;
    }
    o.device = device == QLatin1String("kdu") ? DEVICE_KDU : DEVICE_PRINTER;

    const QStringList ports = o.device == DEVICE_PRINTER
                                  ? QStringList{QStringLiteral("LPT1"), QStringLiteral("LPT2")}
                                  : QStringList{QStringLiteral("COM1"), QStringLiteral("COM2")};
    // The port text is uppercased, and its index in the device's list becomes the port selection:
    // LPT2 gives 1 for a printer, COM1 gives 0 for the keyboard unit. An absent --port reads as
    // empty, is not found, and fails here.
    o.portSel = int(ports.indexOf(args.value("--port").toUpper()));
    if (o.portSel < 0) {
        error = QStringLiteral("--port must be %1 or %2 for this device").arg(ports[0], ports[1]);
        return false;
    }

    if (o.device == DEVICE_PRINTER) {
        if (!args.has("--model") || !args.has("--lang")) {
            error = QStringLiteral("a printer needs --model and --lang");
            return false;
        }
        const std::optional<int> model = cliModel(args.value("--model"), error);
        // The language is read only when the model was valid, so error keeps the model's message
        // instead of being overwritten.
        const std::optional<int> language =
            model ? cliLanguage(args.value("--lang"), error) : std::nullopt;
        if (!model || !language) {
            return false;
        }
        o.model = *model;
        o.language = *language;
    }

    if (plain.size() != 1) {
        error = plain.isEmpty() ? QStringLiteral("FILE is required")
                                : QStringLiteral("one FILE only, not %1").arg(plain.size());
        return false;
    }
    // Stored as an absolute path, so a relative FILE is resolved against the working directory at
    // parse time.
    o.file = QFileInfo(plain.first()).absoluteFilePath();

    const std::optional<QString> mainPath = cliMainPath(args, error);
    if (!mainPath) {
        return false;
    }
    o.mainPath = *mainPath;
    o.dryRun = args.has("--dry-run");
    return true;
}

// A progress bar on the terminal: "LPT1 [##########..........]  50 %", redrawn in place.
class TerminalProgress final : public DownloadProgress {
public:
    // Draws 0 % at once so the bar is visible before the first update.
    TerminalProgress(QTextStream& err, const QString& portName) : m_err(err), m_port(portName) {
        SetProgress(0);
    }
    // Ends the redrawn line so that later output starts on a fresh line.
    ~TerminalProgress() override { m_err << '\n' << Qt::flush; }

    void SetProgress(int position) override {
        // The fill is position × 40 / 100 in integers: 50 gives 20 '#' and 20 '.', and 37 gives 14
        // '#' and 26 '.'.
        const int filled = position * kWidth / 100;
        // '\r' returns to the start of the line so each call overwrites the previous bar, and the
        // flush makes it appear at once.
        m_err << '\r' << m_port << " [" << QString(filled, QLatin1Char('#'))
              << QString(kWidth - filled, QLatin1Char('.')) << "] "
              << QString::number(position).rightJustified(3) << " %" << Qt::flush;
    }
    void PumpProgress() override {}

private:
    static constexpr int kWidth = 40;
    QTextStream& m_err;
    QString m_port;
};

// Used when stderr is not a terminal, so redirected output gets no carriage-return redraws.
class SilentProgress final : public DownloadProgress {
public:
    void SetProgress(int) override {}
    void PumpProgress() override {}
};

// The printer download of `o`: its files and stages from the firmware table. False with `error`
// set for a model and language without firmware files.
bool printerJob(const Options& o, PrinterDownload& job, QString& error) {
    FirmwareFiles files;
    QString stem;
    // A download needs both a final stage and the firmware files; if either is missing, the same
    // no-firmware-files error is given.
    const std::optional<FirmwareStage> stage = finalStage(o.model, o.language);
    if (!stage || !GetIdenFile(ReadFirmwareSettings(o.mainPath), o.mainPath, o.model, o.language,
                               files, stem)) {
        error = QStringLiteral("%1 with %2 has no firmware files")
                    .arg(cliModelName(o.model), QLatin1String(kLanguageNames[o.language]));
        return false;
    }
    // The loader and life file come from the table, while the firmware file is the one the user
    // named.
    job.portSel = o.portSel;
    job.stage = *stage;
    job.sendH1 = runsH1Stage(o.model);
    job.loaderFile = files.loader;
    job.lifeFile = files.lifeFile;
    job.firmFile = o.file;
    return true;
}

// Runs the download of `o` (with `printer` for a printer) through the port library and prompter
// in use.
bool download(const Options& o, const PrinterDownload& printer, DownloadServices& services) {
    if (o.device == DEVICE_PRINTER) {
        return DownloadPrinterFirmware(printer, services);
    }
    // The keyboard unit's loader is always Loader.abs in the installation folder's Firmware
    // folder, whatever the model and language.
    const QString loader =
        MainPath::join(o.mainPath, {QStringLiteral("Firmware"), QStringLiteral("Loader.abs")});
    return DownloadKduFirmware({o.portSel, loader, o.file}, services);
}

int run(const QStringList& argList, CliIo& io) {
    QStringList options;
    QStringList plain;
    splitArguments(argList, kOptions, options, plain);
    CliArgs args;
    QString error;
    Options o;
    // Only the option part goes to parse; the plain part is checked by parse below.
    const bool parsed = args.parse(options, kOptions, error);
    // Help wins only when parsing succeeded, so an unknown option next to --help is still reported
    // as an error.
    if (parsed && args.helpRequested()) {
        QTextStream(&io.out) << kUsage;
        return CLI_OK;
    }
    PrinterDownload printer;
    // The short-circuit order matters: printerJob runs only after parse has filled o, and only for
    // a printer.
    if (!parsed || !parse(args, plain, o, error) ||
        (o.device == DEVICE_PRINTER && !printerJob(o, printer, error))) {
        io.err << "setwright-cli firmware-update: " << error
               << "\nRun 'setwright-cli firmware-update --help' for usage.\n";
        return CLI_BAD_USAGE;
    }
    // In a dry run the event log is installed as the port library, prompter, waiter and progress
    // source, so nothing is opened and the whole sequence is printed. The download result is
    // appended last and decides status 0 or 1.
    if (o.dryRun) {
        DownloadEventLog log;
        ScopedPortLibrary ports(&log);
        ScopedPrompter prompts(&log);
        DownloadServices services{log, log.progressFactory()};
        const bool ok = download(o, printer, services);
        log.addResult(ok);
        QTextStream out(&io.out);
        for (const QString& e : log.events()) {
            out << e << '\n';
        }
        return ok ? CLI_OK : CLI_FAILED;
    }

    // The real run writes prompts to stderr, answers them No, and waits through the event loop.
    CliPrompter messages(io.err);
    ScopedPrompter prompts(&messages);
    EventLoopWaiter waiter;
    // The check is made on the process's stderr, not on io.err, to choose between the bar and no
    // progress output.
    const bool terminal = isatty(fileno(stderr)) != 0;
    DownloadServices services{waiter,
                              [&](const QString& portName) -> std::unique_ptr<DownloadProgress> {
                                  if (terminal) {
                                      return std::make_unique<TerminalProgress>(io.err, portName);
                                  }
                                  return std::make_unique<SilentProgress>();
                              }};
    // The warning is flushed before the download starts, since the download then blocks for
    // minutes.
    io.err << Texts::kUpdateWarning << '\n' << Qt::flush;
    const bool ok = download(o, printer, services);
    QTextStream out(&io.out);
    // The completion or failure text goes to stdout; on failure, the port library's reason, when
    // it has one, is added on stderr.
    out << (ok ? Texts::kUpdateComplete : Texts::kUpdateFailed) << '\n';
    if (!ok) {
        if (const QString why = portLibrary().lastError(); !why.isEmpty()) {
            io.err << "setwright-cli firmware-update: " << why << '\n';
        }
    }
    return ok ? CLI_OK : CLI_FAILED;
}

}  // namespace

CliCommand firmwareUpdateCommand() {
    return {"firmware-update", "load firmware into a printer or its keyboard display unit", run};
}
