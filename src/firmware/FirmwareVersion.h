#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

#include "firmware/FirmwareTypes.h"

// How far a version text may run from its start.
inline constexpr int kVersionTextLength = 30;

// The version text a firmware file carries, exactly as the page appends it after
// "Firmware Version : ", found by scanning `contents`:
// - keyboard display unit: from the first "Ver" on (the word included);
// - printer: from one byte past the first "Firmware" on; only when there is no "Firmware" at all,
//   from right behind the first "Version:".
// At most 30 bytes are taken, cut just before the second space, then "\r\n" is added. A NUL byte
// before the cut ends the text there, without the "\r\n". Without a marker the text is the
// "Not matches this Model!!" warning. Works on any bytes, any length.
QByteArray FirmwareVersionText(const QByteArray& contents, int device);

// The line the page appends to its message after a file check: "Firmware Version : " and the
// version text, each byte of it one character, so whatever the file holds shows as it is.
QString firmwareVersionLine(const QByteArray& versionText);

// The whole of the firmware file `path`, or nothing when it cannot be opened or read.
std::optional<QByteArray> ReadFirmwareFile(const QString& path);

// What the page shows after the operator chose `path` and the file could not be read (it may have
// vanished or be locked); the page keeps its Update button and its message as they were.
QString firmwareFileUnreadableMessage(const QString& path);

// Reads the firmware file `path` and returns its version text (FirmwareVersionText); nothing when
// the file cannot be opened or read.
std::optional<QByteArray> CheckFirmVersion(const QString& path, int device);
