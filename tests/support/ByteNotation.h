#pragma once

#include <QByteArray>
#include <QString>

// Byte streams written the way the command documentation writes them: runs of printable characters
// between single quotes, and named bytes between them: NUL, SOH, STX, LF, CR, ESC, any other byte
// as 0xNN. "STX 'c0400' CR LF" is the eight bytes 02 63 30 34 30 30 0D 0A.

// Parses the notation. An unreadable token gives a text naming it, which no expected stream
// equals, so the comparison fails and shows it.
QByteArray bytesFromNotation(const QString& text);

// Writes `bytes` in the notation, so a failing comparison reads like the documentation.
QString notationFromBytes(const QByteArray& bytes);
