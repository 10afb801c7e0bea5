#pragma once

#include <QMap>
#include <QString>
#include <QTemporaryDir>
#include <memory>

#include "app/UserSettings.h"

// Stored settings that hold for one run only: a private copy of the user's settings with some
// values replaced, in use for as long as this object lives. What the user stored is never
// changed.
class RunSettings {
public:
    // Puts the copy with `values` ("Group/Key" to value) in place. False with `error` set when the
    // private copy cannot be written; the stored settings then stay in use.
    bool apply(const QMap<QString, QString>& values, QString& error);

private:
    QTemporaryDir m_dir;
    std::unique_ptr<UserSettings::ScopedFile> m_scope;
};
