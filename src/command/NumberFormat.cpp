/*
 * Each formatter pads through one helper; a negative value skips padding, so FormatPad3(-5) gives
 * "-5", not "0-5".
 */
#include "command/NumberFormat.h"

namespace {

QByteArray pad(qint64 value, int digits) {
    const QByteArray text = QByteArray::number(value);
    return value < 0 ? text : text.rightJustified(digits, '0');
}

}  // namespace

QByteArray FormatPad2(qint64 value) {
    return pad(value, 2);
}

QByteArray FormatPad3(qint64 value) {
    return pad(value, 3);
}

QByteArray FormatPad4(qint64 value) {
    return pad(value, 4);
}
