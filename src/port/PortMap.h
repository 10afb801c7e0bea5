#pragma once

#include <QSettings>
#include <QString>

// Which device each logical port writes to. The stored settings hold one device URI per port in
// group "Ports" under the keys "FILE", "LPT1", "LPT2", "COM1", "COM2"; a port without a value (or
// with an empty one) uses its default:
//   FILE  file: the installation folder's "Setwright.prn"
//   LPT1  parallel:/dev/lp0        LPT2  parallel:/dev/lp1
//   COM1  serial:/dev/ttyS0        COM2  serial:/dev/ttyS1
namespace PortMap {

inline constexpr char kGroup[] = "Ports";
inline constexpr char kFileName[] = "Setwright.prn";

// "FILE", "LPT1", "LPT2", "COM1" or "COM2" for port numbers 0, 1, 2, 4, 5; empty for any other.
QString keyOf(int port);

// "Ports/COM1" and so on: the setting that names the device of `port`.
QString settingName(int port);

// The device URI a port uses when the store names none. `mainPath` is the installation folder.
QString defaultUri(int port, const QString& mainPath);

// The device URI of `port`: the stored one when present, else the default. `isDefault` tells
// which.
QString uriOf(const QSettings& store, int port, const QString& mainPath, bool* isDefault = nullptr);

}  // namespace PortMap
