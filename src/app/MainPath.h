#pragma once

#include <QSettings>
#include <QString>
#include <QStringList>

// The installation folder (`m_strMainPath`): where Setwright.ini, the Firmware folder and the
// logo pictures are looked for. It always ends in the platform's separator.
namespace MainPath {

// The folder used when nothing is stored: "C:\" on Windows; elsewhere the per-user application
// data folder, since "C:\" means nothing there. Ends in the separator.
QString defaultPath();

// Group "Path", key "MAINPATH" of the store; the default when absent or empty; a missing trailing
// separator is appended.
QString load(const QSettings& store);

// Writes `path` back to "Path"/"MAINPATH". Failures are ignored: there is nobody to tell at exit.
void save(QSettings& store, const QString& path);

// `mainPath` followed by each part, each preceded by the native separator. `mainPath` already
// ends in one, so the first part follows a doubled separator, which the file system reads as one;
// this keeps names the same as on the platforms that store paths this way.
QString join(const QString& mainPath, const QStringList& parts);

}  // namespace MainPath
