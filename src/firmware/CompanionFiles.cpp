/*
 * Places and reads the files a download sends. readWhole resolves letter case with matchCase
 * before reading, so a name that differs from the disk only in case still reads.
 */
#include "firmware/CompanionFiles.h"

#include <QDir>
#include <QFileInfo>
#include <limits>

#include "firmware/FirmwareVersion.h"

namespace CompanionFiles {

QString folderOf(const QString& firmFile) {
    return QFileInfo(firmFile).absolutePath();
}

QString beside(const QString& folder, const QString& name) {
    // Either separator counts, so "sub/H9" is kept as given even though it is relative; only a
    // bare name such as "H9" is joined to the folder.
    const bool hasFolder = name.contains(QLatin1Char('/')) || name.contains(QDir::separator());
    return hasFolder ? name : QDir(folder).filePath(name);
}

QString matchCase(const QString& path) {
    if (path.isEmpty() || QFileInfo::exists(path)) {
        return path;
    }
    const QString clean = QDir::cleanPath(path);
    const QFileInfo info(clean);
    const QString parentPath = info.path();
    if (parentPath == clean) {
        return path;  // the root, or a bare name with nothing above it
    }
    // Recursion fixes the parent first: for a/FIRM/update.cmd where a/firm/UPDATE.CMD exists, FIRM
    // becomes firm, then the listing of a/firm supplies UPDATE.CMD.
    const QString parent = matchCase(parentPath);
    const QDir dir(parent);
    if (!dir.exists()) {
        return path;
    }
    const QString wanted = info.fileName();
    const QStringList names = dir.entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString& name : names) {
        // When several names differ only in case, the first in name order wins.
        if (name.compare(wanted, Qt::CaseInsensitive) == 0) {
            return dir.filePath(name);
        }
    }
    return path;
}

std::optional<QByteArray> readWhole(const QString& path) {
    std::optional<QByteArray> bytes = ReadFirmwareFile(matchCase(path));
    if (bytes && bytes->size() > std::numeric_limits<int>::max()) {
        return std::nullopt;  // one write carries at most this many bytes
    }
    return bytes;
}

}  // namespace CompanionFiles
