/*
 * open() picks the INI file when a test path is set and otherwise the native per-user store. Each
 * call makes a new QSettings, so a changed path affects only later opens. ScopedFile restores the
 * path it replaced.
 */
#include "app/UserSettings.h"

namespace {
QString g_testFile;
}

namespace UserSettings {

std::unique_ptr<QSettings> open() {
    if (!g_testFile.isEmpty()) {
        return std::make_unique<QSettings>(g_testFile, QSettings::IniFormat);
    }
    return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope, kOrganisation,
                                       kApplication);
}

void useFileForTests(const QString& iniPath) {
    g_testFile = iniPath;
}

ScopedFile::ScopedFile(const QString& iniPath) : m_previous(g_testFile) {
    g_testFile = iniPath;
}

ScopedFile::~ScopedFile() {
    g_testFile = m_previous;
}

}  // namespace UserSettings
