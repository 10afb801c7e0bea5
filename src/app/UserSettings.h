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

}  // namespace UserSettings
