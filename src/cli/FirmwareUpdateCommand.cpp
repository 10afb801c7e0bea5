#include <unistd.h>
#include <QFileInfo>
#include <QTextStream>
#include <cstdio>
#include <memory>
#include <optional>

#include "app/MainPath.h"
#include "app/Prompter.h"
#include "app/UserSettings.h"
#include "cli/CliCommand.h"
#include "cli/CliPrompter.h"
#include "firmware/DownloadEventLog.h"
#include "firmware/DownloadWaiter.h"
#include "firmware/FirmwareDownload.h"
#include "firmware/FirmwareSettings.h"
#include "firmware/FirmwareTable.h"
#include "model/PrinterModel.h"
#include "port/PortLibrary.h"
#include "res/Texts.h"
#include "setting/SettingTypes.h"

namespace {

constexpr char kUsage[] =
    "Usage: setwright-cli firmware-update --device printer|kdu [--model M --lang L]\n"
    "           --port LPT1|LPT2|COM1|COM2 [--main-path DIR] [--dry-run] FILE\n\n"
    "Loads firmware FILE into a printer (parallel port LPT1 or LPT2; --model and --lang choose "
    "the\n"
    "loader, the life file and the stages) or into the keyboard display unit (serial port COM1 or\n"
    "COM2), with the same sequence and waits as Update on the firmware page. The files that come\n"
    "with the firmware (H9, H1, UPDATE.CMD, life files, loaders) are taken from FILE's folder.\n"
    "A printer download waits two to two and a half minutes besides its writes, a keyboard unit\n"
    "about 48 seconds.\n\n"
    "  --device D      printer or kdu\n"
    "  --model M       printer model: TD511 ... KR660, or its index 0..12\n"
    "  --lang L        command language: CMDA, CMDB or CMDZ\n"
    "  --port P        LPT1 or LPT2 for a printer, COM1 or COM2 for the keyboard unit\n"
    "  --main-path DIR installation folder (default: the one stored for the window)\n"
    "  --dry-run       open nothing and wait for nothing: print each step of the sequence\n"
    "                  on stdout, one per line\n\n"
    "Exit status: 0 firmware updated, 1 the download failed, 2 bad usage.\n";

struct Options {
    int device = -1;
    int model = -1;
    int language = -1;
    int portSel = -1;
    QString mainPath;
    bool dryRun = false;
    QString file;
};

int languageFromText(const QString& text) {
    for (int i = 0; i < kLanguageCount; ++i) {
        if (text.compare(QLatin1String(kLanguageNames[i]), Qt::CaseInsensitive) == 0 ||
            text == QString::number(i)) {
            return i;
        }
    }
    return -1;
}

// Parses the arguments; a message on `err` and nothing when they are not usable.
std::optional<Options> parse(const QStringList& args, QTextStream& err) {
    Options o;
    QString port;
    auto fail = [&](const QString& message) {
        err << "setwright-cli firmware-update: " << message << "\n\n" << kUsage;
        return std::nullopt;
    };
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        const bool takesValue = a == QLatin1String("--device") || a == QLatin1String("--model") ||
                                a == QLatin1String("--lang") || a == QLatin1String("--port") ||
                                a == QLatin1String("--main-path");
        if (takesValue && i + 1 >= args.size()) {
            return fail(QStringLiteral("%1 needs a value").arg(a));
        }
        if (a == QLatin1String("--device")) {
            const QString v = args[++i].toLower();
            o.device = v == QLatin1String("printer") ? DEVICE_PRINTER
                       : v == QLatin1String("kdu")   ? DEVICE_KDU
                                                     : -2;
            if (o.device == -2) {
                return fail(QStringLiteral("unknown device '%1' (printer or kdu)").arg(args[i]));
            }
        } else if (a == QLatin1String("--model")) {
            o.model = modelFromText(args[++i]);
            if (o.model < 0) {
                return fail(QStringLiteral("unknown model '%1'").arg(args[i]));
            }
        } else if (a == QLatin1String("--lang")) {
            o.language = languageFromText(args[++i]);
            if (o.language < 0) {
                return fail(
                    QStringLiteral("unknown language '%1' (CMDA, CMDB or CMDZ)").arg(args[i]));
            }
        } else if (a == QLatin1String("--port")) {
            port = args[++i].toUpper();
        } else if (a == QLatin1String("--main-path")) {
            o.mainPath = args[++i];
        } else if (a == QLatin1String("--dry-run")) {
            o.dryRun = true;
        } else if (a.startsWith(QLatin1String("--"))) {
            return fail(QStringLiteral("unknown option '%1'").arg(a));
        } else if (o.file.isEmpty()) {
            o.file = a;
        } else {
            return fail(QStringLiteral("more than one FILE given"));
        }
    }
    if (o.device < 0) {
        return fail(QStringLiteral("--device is required"));
    }
    if (o.file.isEmpty()) {
        return fail(QStringLiteral("FILE is required"));
    }
    const QStringList ports = o.device == DEVICE_PRINTER
                                  ? QStringList{QStringLiteral("LPT1"), QStringLiteral("LPT2")}
                                  : QStringList{QStringLiteral("COM1"), QStringLiteral("COM2")};
    o.portSel = int(ports.indexOf(port));
    if (o.portSel < 0) {
        return fail(
            QStringLiteral("--port must be %1 or %2 for this device").arg(ports[0], ports[1]));
    }
    if (o.device == DEVICE_PRINTER && (o.model < 0 || o.language < 0)) {
        return fail(QStringLiteral("a printer needs --model and --lang"));
    }
    if (o.mainPath.isEmpty()) {
        o.mainPath = MainPath::load(*UserSettings::open());
    } else if (!o.mainPath.endsWith(QLatin1Char('/'))) {
        o.mainPath += QLatin1Char('/');
    }
    o.file = QFileInfo(o.file).absoluteFilePath();
    return o;
}

// A progress bar on the terminal: "LPT1 [##########..........]  50 %", redrawn in place.
class TerminalProgress final : public DownloadProgress {
public:
    TerminalProgress(QTextStream& err, const QString& portName) : m_err(err), m_port(portName) {
        SetProgress(0);
    }
    ~TerminalProgress() override { m_err << '\n' << Qt::flush; }

    void SetProgress(int position) override {
        const int filled = position * kWidth / 100;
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

class SilentProgress final : public DownloadProgress {
public:
    void SetProgress(int) override {}
    void PumpProgress() override {}
};

// Runs the download of `o` with the port library and prompter in use.
bool download(const Options& o, DownloadServices& services, QTextStream& err, bool& badPair) {
    badPair = false;
    if (o.device == DEVICE_KDU) {
        const KduDownload job{
            o.portSel,
            MainPath::join(o.mainPath, {QStringLiteral("Firmware"), QStringLiteral("Loader.abs")}),
            o.file};
        return DownloadKduFirmware(job, services);
    }
    FirmwareFiles files;
    QString stem;
    const FirmwareSettings settings = ReadFirmwareSettings(o.mainPath);
    const std::optional<FirmwareStage> stage = finalStage(o.model, o.language);
    if (!GetIdenFile(settings, o.mainPath, o.model, o.language, files, stem) || !stage) {
        const std::string_view model = modelTable()[o.model].enumerator;
        err << "setwright-cli firmware-update: "
            << QString::fromLatin1(model.data(), qsizetype(model.size())) << " has no firmware for "
            << kLanguageNames[o.language] << '\n';
        badPair = true;
        return false;
    }
    PrinterDownload job;
    job.portSel = o.portSel;
    job.stage = *stage;
    job.sendH1 = runsH1Stage(o.model);
    job.loaderFile = files.loader;
    job.lifeFile = files.lifeFile;
    job.firmFile = o.file;
    return DownloadPrinterFirmware(job, services);
}

int run(const QStringList& args, CliIo& io) {
    if (args.contains(QLatin1String("--help")) || args.contains(QLatin1String("-h"))) {
        QTextStream out(&io.out);
        out << kUsage;
        return CLI_OK;
    }
    const std::optional<Options> o = parse(args, io.err);
    if (!o) {
        return CLI_BAD_USAGE;
    }
    bool badPair = false;
    if (o->dryRun) {
        DownloadEventLog log;
        ScopedPortLibrary ports(&log);
        ScopedPrompter prompts(&log);
        DownloadServices services{log, log.progressFactory()};
        const bool ok = download(*o, services, io.err, badPair);
        if (badPair) {
            return CLI_BAD_USAGE;
        }
        log.addResult(ok);
        QTextStream out(&io.out);
        for (const QString& e : log.events()) {
            out << e << '\n';
        }
        return ok ? CLI_OK : CLI_FAILED;
    }

    CliPrompter messages(io.err);
    ScopedPrompter prompts(&messages);
    EventLoopWaiter waiter;
    const bool terminal = isatty(fileno(stderr)) != 0;
    DownloadServices services{waiter,
                              [&](const QString& portName) -> std::unique_ptr<DownloadProgress> {
                                  if (terminal) {
                                      return std::make_unique<TerminalProgress>(io.err, portName);
                                  }
                                  return std::make_unique<SilentProgress>();
                              }};
    io.err << Texts::kUpdateWarning << '\n' << Qt::flush;
    const bool ok = download(*o, services, io.err, badPair);
    if (badPair) {
        return CLI_BAD_USAGE;
    }
    QTextStream out(&io.out);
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
