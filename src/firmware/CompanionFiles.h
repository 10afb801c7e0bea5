#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

// Where a download finds the files it sends, and how it reads them. The files that come with a
// firmware image ("H9", "H1", "UPDATE.CMD", life files, loaders named without a folder) lie in
// the folder of the image the operator chose; they are looked for there, never through the
// process's working directory.
namespace CompanionFiles {

// The folder that holds `firmFile`.
QString folderOf(const QString& firmFile);

// `name` itself when it names a folder; otherwise `name` inside `folder`.
QString beside(const QString& folder, const QString& name);

// The file that `path` names. Firmware media are prepared on systems whose file names ignore
// letter case ("update.cmd", "FirmWare"), so when `path` does not exist as written, each part of
// it is matched against the existing names regardless of case. `path` unchanged when nothing
// matches.
QString matchCase(const QString& path);

// The whole of the file, or nothing when it cannot be opened or read, or is too large for one
// write to carry.
std::optional<QByteArray> readWhole(const QString& path);

}  // namespace CompanionFiles
