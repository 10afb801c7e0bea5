// Feeds arbitrary bytes to the settings-file reader: every key the program looks up, in both
// value forms, and the start-up model and names derived from them.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>

#include "model/PrinterModel.h"
#include "model/SettingsFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray text(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    for (const ModelInfo& info : modelTable()) {
        const QByteArray key(info.iniKey.data(), static_cast<qsizetype>(info.iniKey.size()));
        const QByteArray value = FindIniValue(key, text, false);
        if (value.contains("\r\n")) {
            __builtin_trap();  // a line value never spans a line end
        }
    }
    const QByteArray information = FindIniValue("Information]", text, true);
    if (information.contains('[')) {
        __builtin_trap();  // a section value ends before the next section
    }

    static QTemporaryDir dir;
    QFile file(dir.filePath(QString::fromLatin1(SettingsFile::kFileName)));
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        file.write(text);
        file.close();
    }
    const SettingsFileContents contents = ReadSettingsFile(dir.path() + QDir::separator());
    const int model = startupModel(contents);
    if (model < 0 || model >= kModelCount) {
        __builtin_trap();
    }
    (void)modelDisplayName(contents, model);
    return 0;
}
