/*
 * Loads the settings file once, then fills a FirmwareSettings record by looking up keys in its
 * text. It reads one name per model-table entry, the two logo flags, one stem per firmware-table
 * row in row order, the Information section, and the printer and keyboard names.
 */
#include "firmware/FirmwareSettings.h"

#include <optional>

#include "model/SettingsFile.h"

namespace {

QByteArray keyBytes(std::string_view key) {
    return QByteArray(key.data(), qsizetype(key.size()));
}

}  // namespace

QString FirmwareSettings::stem(int model, int language) const {
    const int index = firmwareRowIndex(model, language);
    // Rows and stems share indices, so the row index picks the stem directly; a pair without a row
    // gives an empty string.
    return index < 0 ? QString() : stems[index];
}

FirmwareSettings ReadFirmwareSettings(const QString& mainPath) {
    FirmwareSettings settings;
    const std::optional<QByteArray> text = SettingsFile::load(mainPath);
    if (!text) {
        return settings;
    }
    settings.iniFound = true;
    const auto value = [&text](const QByteArray& key) {
        return SettingsFile::decode(FindIniValue(key, *text, false));
    };
    for (const ModelInfo& m : modelTable()) {
        settings.modelNames[m.model] = value(keyBytes(m.iniKey));
    }
    settings.pLogo = !value("PLOGO=").isEmpty();
    settings.kLogo = !value("KLOGO=").isEmpty();
    for (int i = 0; i < kFirmwareRowCount; ++i) {
        settings.stems[i] = value(keyBytes(firmwareTable()[i].stemKey));
    }
    // Unlike every other key, the Information section is looked up with the last argument true.
    settings.information = SettingsFile::decode(FindIniValue("Information]", *text, true));
    settings.printerName = value("Printer=");
    settings.keyboardName = value("Keyboard=");
    return settings;
}
