// Feeds arbitrary argument lists (one argument per line) to setwright-cli. Every run ends with one
// of the three exit statuses. Ports are recorded, never opened, and settings go to a private file.
// firmware-update is left out: outside a dry run it waits minutes between stages by design.
#include <QBuffer>
#include <QString>
#include <QTemporaryDir>
#include <QTextStream>
#include <cstddef>
#include <cstdint>

#include "app/UserSettings.h"
#include "cli/CliMain.h"
#include "port/RecordingPortLibrary.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static QTemporaryDir dir;
    static const bool settingsReady = [] {
        UserSettings::useFileForTests(dir.filePath(QStringLiteral("user.ini")));
        return true;
    }();
    (void)settingsReady;

    const QString text =
        QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QStringList args = text.split(u'\n');
    if (args.contains(QStringLiteral("firmware-update"))) {
        return 0;
    }

    RecordingPortLibrary ports;
    ScopedPortLibrary scope(&ports);
    QBuffer out;
    out.open(QIODevice::WriteOnly);
    QString errText;
    QTextStream err(&errText);
    CliIo io{out, err};
    const int status = runCli(args, io);
    if (status != CLI_OK && status != CLI_FAILED && status != CLI_BAD_USAGE) {
        __builtin_trap();
    }
    if (status == CLI_BAD_USAGE && !ports.calls().empty()) {
        __builtin_trap();  // bad usage never reaches a port
    }
    return 0;
}
