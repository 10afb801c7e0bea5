#pragma once

#include <QByteArray>
#include <QString>
#include <array>
#include <optional>

#include "model/PrinterModel.h"

// Setwright.ini in the installation folder: 8-bit text read whole and searched as plain text,
// never parsed into sections or lines, and never written.
namespace SettingsFile {

inline constexpr char kFileName[] = "Setwright.ini";

// Full name of the settings file for installation folder `mainPath`.
QString path(const QString& mainPath);

// The whole file, or nothing when it cannot be opened or read.
std::optional<QByteArray> load(const QString& mainPath);

// Converts a value as stored (8-bit text) into a display string.
QString decode(const QByteArray& value);

}  // namespace SettingsFile

// The value of `key` in `text`: the bytes after the first occurrence of `key` (anywhere, even
// inside a longer word) up to the first "\r\n" (or "[" when `toSection`), unchanged. A key that is
// absent gives the empty value; a value with no terminator runs to the end of the text.
QByteArray FindIniValue(const QByteArray& key, const QByteArray& text, bool toSection);

// What the Printer Setting page takes from the settings file.
struct SettingsFileContents {
    bool iniRead = false;                         // m_bIniRead
    std::array<QString, kModelCount> modelNames;  // m_strModelName; empty = model absent
    QString information;                          // m_strInformation
};

// Reads the model names and the Information text of the settings file in `mainPath`. A file that
// cannot be opened gives iniRead false and empty names, without a message.
SettingsFileContents ReadSettingsFile(const QString& mainPath);

// The model the Printer Setting page starts with: 0 without the file, else the lowest model with
// a name (0 when none has one).
int startupModel(const SettingsFileContents& contents);

// The name the model label shows for `model`: the file's name when the file was read, else the
// built-in name; empty outside 0..12.
QString modelDisplayName(const SettingsFileContents& contents, int model);
