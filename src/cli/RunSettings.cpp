/*
 * Writes a per-run settings file in a temporary folder by copying the per-user store and then
 * overlaying the given values. Once the file is written, it keeps a UserSettings::ScopedFile on
 * that file.
 */
#include "cli/RunSettings.h"

#include <QSettings>

bool RunSettings::apply(const QMap<QString, QString>& values, QString& error) {
    if (!m_dir.isValid()) {
        error = QStringLiteral("cannot make a temporary folder: ") + m_dir.errorString();
        return false;
    }
    const QString file = m_dir.filePath(QStringLiteral("run.ini"));
    {
        const std::unique_ptr<QSettings> stored = UserSettings::open();
        QSettings copy(file, QSettings::IniFormat);
        for (const QString& key : stored->allKeys()) {
            copy.setValue(key, stored->value(key));
        }
        // The given values are applied after the copy, so a given value replaces a stored one with
        // the same key.
        for (auto it = values.begin(); it != values.end(); ++it) {
            copy.setValue(it.key(), it.value());
        }
        copy.sync();
        // On a write error m_scope is left unset and false is returned.
        if (copy.status() != QSettings::NoError) {
            error = QStringLiteral("cannot write the settings of this run to ") + file;
            return false;
        }
    }
    m_scope = std::make_unique<UserSettings::ScopedFile>(file);
    return true;
}
