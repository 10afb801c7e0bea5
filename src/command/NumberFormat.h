#pragma once

#include <QByteArray>

// Decimal text of `value` padded with leading zeros to 2, 3 or 4 digits: FormatPad2(5) is "05",
// FormatPad3(220) is "220", FormatPad4(400) is "0400". The option limits keep every caller inside
// 0..99, 0..999 and 0..9999; a value outside gives its plain decimal text, never a cut one.
QByteArray FormatPad2(qint64 value);
QByteArray FormatPad3(qint64 value);
QByteArray FormatPad4(qint64 value);
