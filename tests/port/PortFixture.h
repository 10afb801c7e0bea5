#pragma once

#include <QElapsedTimer>
#include <QSettings>
#include <QString>

#include "port/DevicePortLibrary.h"
#include "support/TestEnvironment.h"

// Points a logical port ("COM1", "FILE", ...) at a device in the test's settings store.
inline void storeDevice(const TestEnvironment& env, const QString& key, const QString& uri) {
    QSettings store(env.settingsFile(), QSettings::IniFormat);
    store.setValue(QStringLiteral("Ports/") + key, uri);
}

// Short time-outs keep the failure cases fast: 500 ms to open, 200 ms without progress.
inline void useShortTimeouts(DevicePortLibrary& ports) {
    ports.PortTimeSet_Entry(0, 0, 0, 500, 200);
}

inline int writeBytes(PortLibrary& ports, const QByteArray& bytes, int mode = 1) {
    return ports.PortWrite_Entry(0, int(bytes.size()),
                                 reinterpret_cast<const unsigned char*>(bytes.constData()), mode);
}

// Every byte value, then a longer run so more than one kernel buffer's worth goes through.
inline QByteArray allByteValues(int repeats = 1) {
    QByteArray bytes;
    for (int r = 0; r < repeats; ++r) {
        for (int b = 0; b < 256; ++b) {
            bytes.append(char(b));
        }
    }
    return bytes;
}
