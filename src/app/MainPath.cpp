/*
 * Reads and writes the installation folder under "Path/MAINPATH" of a QSettings store and builds
 * file paths under it, keeping the trailing native separator that the rest of the program relies
 * on.
 */
#include "app/MainPath.h"

#include <QDir>
#include <QStandardPaths>

namespace {

constexpr char kGroup[] = "Path";
constexpr char kKey[] = "MAINPATH";

// Example where the separator is '/': "/opt/sw" becomes "/opt/sw/", and "/opt/sw/" is returned
// unchanged.
QString withTrailingSeparator(QString path) {
    const QChar sep = QDir::separator();
    if (!path.endsWith(sep)) {
        path.append(sep);
    }
    return path;
}

}  // namespace

namespace MainPath {

QString defaultPath() {
#ifdef Q_OS_WIN
    return QStringLiteral("C:\\");
#else
    return withTrailingSeparator(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
#endif
}

QString load(const QSettings& store) {
    const QString stored =
        store.value(QStringLiteral("%1/%2").arg(QLatin1String(kGroup), QLatin1String(kKey)))
            .toString();
    return stored.isEmpty() ? defaultPath() : withTrailingSeparator(stored);
}

void save(QSettings& store, const QString& path) {
    store.setValue(QStringLiteral("%1/%2").arg(QLatin1String(kGroup), QLatin1String(kKey)), path);
    // sync writes the store now rather than when the store object is destroyed.
    store.sync();
}

QString join(const QString& mainPath, const QStringList& parts) {
    QString result = mainPath;
    for (const QString& part : parts) {
        result += QDir::separator() + part;
    }
    return result;
}

}  // namespace MainPath
