#pragma once

#include <QSettings>
#include <QString>
#include <memory>

// The per-user registry: QSettings under organisation "KORVANT SOFTWARE", application
// "Setwright". Everything that reads or writes a stored setting opens it here, so tests can point
// the whole program at a file of their own and never touch the real user's settings.
namespace UserSettings {

inline constexpr char kOrganisation[] = "KORVANT SOFTWARE";
inline constexpr char kApplication[] = "Setwright";

// Opens the per-user store (or the test file, when one is set).
std::unique_ptr<QSettings> open();

// For tests: from now on open() reads and writes this INI file instead. Empty restores the real
// store.
void useFileForTests(const QString& iniPath);

// Reads and writes `iniPath` instead of the store in use for the lifetime of this object, then
// goes back to that store. The command-line companion keeps one run's overrides in such a file.
class ScopedFile {
public:
    explicit ScopedFile(const QString& iniPath);
    ~ScopedFile();
    ScopedFile(const ScopedFile&) = delete;
    ScopedFile& operator=(const ScopedFile&) = delete;

private:
    QString m_previous;
};

}  // namespace UserSettings
