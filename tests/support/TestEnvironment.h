#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

// Gives a test its own per-user settings file and installation folder, so no test reads or
// writes the real user's settings. Construct one per test function or per test case.
class TestEnvironment {
public:
    TestEnvironment();
    ~TestEnvironment();

    // The installation folder, ending in "/".
    QString mainPath() const;
    // The INI file standing in for the per-user store.
    QString settingsFile() const;

    // Stores `path` as "Path"/"MAINPATH".
    void storeMainPath(const QString& path);
    // Writes Setwright.ini into the installation folder.
    void writeSettingsFile(const QByteArray& text);
    // Writes a file of the installation folder (relative name, folders created as needed).
    QString writeFile(const QString& relativeName, const QByteArray& bytes);

private:
    QTemporaryDir m_dir;
};

// Names the application like the real program does, so default locations resolve the same way.
void nameTestApplication();
