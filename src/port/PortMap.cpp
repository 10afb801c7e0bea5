/*
 * Maps logical port numbers to setting keys and device URIs. uriOf reads the setting named by
 * settingName, which builds on keyOf, and falls back to defaultUri when the stored text is blank.
 */
#include "port/PortMap.h"

#include <QDir>

#include "app/MainPath.h"
#include "port/DeviceUri.h"
#include "port/PortLibrary.h"

namespace PortMap {

QString keyOf(int port) {
    switch (port) {
        case PORTNO_FILE:
            return QStringLiteral("FILE");
        case PORTNO_LPT1:
            return QStringLiteral("LPT1");
        case PORTNO_LPT2:
            return QStringLiteral("LPT2");
        case PORTNO_COM1:
            return QStringLiteral("COM1");
        case PORTNO_COM2:
            return QStringLiteral("COM2");
        default:
            // An unknown port gets an empty key, so settingName gives just "Ports/".
            return {};
    }
}

QString settingName(int port) {
    return QLatin1String(kGroup) + QLatin1Char('/') + keyOf(port);
}

QString defaultUri(int port, const QString& mainPath) {
    switch (port) {
        case PORTNO_FILE:
            // Cleaned and escaped through fileDeviceUri, so a "%" or "?" in the folder name parses
            // back as the same path.
            return fileDeviceUri(
                QDir::cleanPath(MainPath::join(mainPath, {QLatin1String(kFileName)})));
        case PORTNO_LPT1:
            return QStringLiteral("parallel:/dev/lp0");
        case PORTNO_LPT2:
            return QStringLiteral("parallel:/dev/lp1");
        case PORTNO_COM1:
            return QStringLiteral("serial:/dev/ttyS0");
        case PORTNO_COM2:
            return QStringLiteral("serial:/dev/ttyS1");
        default:
            return {};
    }
}

QString uriOf(const QSettings& store, int port, const QString& mainPath, bool* isDefault) {
    // An unquoted value with a comma reads back from an INI file as a list; it is still one URI.
    const QVariant value = store.value(settingName(port));
    // For example an unquoted a,b reads back as the list ["a", "b"] and is joined again into
    // "a,b".
    const QString stored =
        (value.typeId() == QMetaType::QStringList ? value.toStringList().join(QLatin1Char(','))
                                                  : value.toString())
            .trimmed();
    // A value of only white space counts as absent and reports the default.
    if (isDefault) {
        *isDefault = stored.isEmpty();
    }
    return stored.isEmpty() ? defaultUri(port, mainPath) : stored;
}

}  // namespace PortMap
