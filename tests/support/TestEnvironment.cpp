/*
 * Creates a throw-away temporary folder holding an installation folder and the INI file.
 * UserSettings is pointed at that file on construction and released from it on destruction, so the
 * environment must outlive any code that reads settings.
 */
#include "support/TestEnvironment.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include "app/UserSettings.h"
#include "model/SettingsFile.h"

TestEnvironment::TestEnvironment() {
    QDir(m_dir.path()).mkpath(QStringLiteral("install"));
    UserSettings::useFileForTests(settingsFile());
}

TestEnvironment::~TestEnvironment() {
    UserSettings::useFileForTests(QString());
}

QString TestEnvironment::mainPath() const {
    return m_dir.path() + QStringLiteral("/install/");
}

QString TestEnvironment::settingsFile() const {
    return m_dir.path() + QStringLiteral("/user.ini");
}

void TestEnvironment::storeMainPath(const QString& path) {
    QSettings s(settingsFile(), QSettings::IniFormat);
    // QSettings writes the value out when s is destroyed at the end of this call.
    s.setValue(QStringLiteral("Path/MAINPATH"), path);
}

void TestEnvironment::writeSettingsFile(const QByteArray& text) {
    writeFile(QString::fromLatin1(SettingsFile::kFileName), text);
}

QString TestEnvironment::writeFile(const QString& relativeName, const QByteArray& bytes) {
    const QString name = mainPath() + relativeName;
    QDir().mkpath(QFileInfo(name).path());
    QFile f(name);
    // If the file cannot be opened, nothing is written, yet the name is still returned.
    if (f.open(QIODevice::WriteOnly)) {
        f.write(bytes);
    }
    return name;
}

void nameTestApplication() {
    QCoreApplication::setOrganizationName(QString::fromLatin1(UserSettings::kOrganisation));
    QCoreApplication::setApplicationName(QString::fromLatin1(UserSettings::kApplication));
}
