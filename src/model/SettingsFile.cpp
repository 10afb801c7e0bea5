/*
 * Reads Setwright.ini from the installation folder and pulls out the model names and the
 * Information text by plain substring search. ReadSettingsFile loads the file once, looks up each
 * model's key from the model table with FindIniValue, and records whether the file was read.
 * startupModel and modelDisplayName then use that flag to choose between the file's names and the
 * built-in ones.
 */
#include "model/SettingsFile.h"

#include <QFile>

#include "app/MainPath.h"

namespace SettingsFile {

QString path(const QString& mainPath) {
    return MainPath::join(mainPath, {QString::fromLatin1(kFileName)});
}

std::optional<QByteArray> load(const QString& mainPath) {
    QFile file(path(mainPath));
    if (!file.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    QByteArray text = file.readAll();
    // A read error after a successful open counts as no file, so a partly read text is never
    // searched.
    if (file.error() != QFileDevice::NoError) {
        return std::nullopt;
    }
    return text;
}

QString decode(const QByteArray& value) {
    return QString::fromLocal8Bit(value);
}

}  // namespace SettingsFile

QByteArray FindIniValue(const QByteArray& key, const QByteArray& text, bool toSection) {
    const qsizetype keyAt = text.indexOf(key);
    if (keyAt < 0) {
        return {};
    }
    const qsizetype valueAt = keyAt + key.size();
    const qsizetype end = text.indexOf(toSection ? QByteArray("[") : QByteArray("\r\n"), valueAt);
    return end < 0 ? text.mid(valueAt) : text.mid(valueAt, end - valueAt);
}

SettingsFileContents ReadSettingsFile(const QString& mainPath) {
    SettingsFileContents contents;
    const std::optional<QByteArray> text = SettingsFile::load(mainPath);
    if (!text) {
        return contents;
    }
    for (const ModelInfo& m : modelTable()) {
        const QByteArray key(m.iniKey.data(), qsizetype(m.iniKey.size()));
        contents.modelNames[m.model] = SettingsFile::decode(FindIniValue(key, *text, false));
    }
    // The key is the section header without its "[", and the value runs to the next "[", so it
    // spans every line of the section, starting with the line break after the header.
    contents.information = SettingsFile::decode(FindIniValue("Information]", *text, true));
    contents.iniRead = true;
    return contents;
}

int startupModel(const SettingsFileContents& contents) {
    if (!contents.iniRead) {
        return MODEL_TD511;
    }
    for (int model = 0; model < kModelCount; ++model) {
        if (!contents.modelNames[model].isEmpty()) {
            return model;
        }
    }
    return MODEL_TD511;
}

QString modelDisplayName(const SettingsFileContents& contents, int model) {
    if (!isValidModel(model)) {
        return {};
    }
    return contents.iniRead ? contents.modelNames[model] : builtInModelName(model);
}
