/*
 * Parses the value box's text by hand. It skips blanks, takes one optional sign, accumulates
 * decimal digits in a long long, then skips trailing blanks and rejects anything left over.
 */
#include "setting/IntegerText.h"

#include <limits>

namespace {

constexpr qsizetype kMaxTextLength = 31;

bool isBlank(QChar c) {
    return c == QLatin1Char(' ') || c == QLatin1Char('\t');
}

}  // namespace

std::optional<int> parseInteger(const QString& text) {
    // Characters past the 31st are never examined, so junk beyond them does not make the text
    // invalid.
    const QString box = text.left(kMaxTextLength);
    qsizetype pos = 0;
    const qsizetype end = box.size();
    while (pos < end && isBlank(box[pos])) {
        ++pos;
    }
    bool negative = false;
    bool signedText = false;
    if (pos < end && (box[pos] == QLatin1Char('-') || box[pos] == QLatin1Char('+'))) {
        negative = box[pos] == QLatin1Char('-');
        signedText = true;
        ++pos;
    }
    const qsizetype digitsAt = pos;
    long long magnitude = 0;
    while (pos < end && box[pos] >= QLatin1Char('0') && box[pos] <= QLatin1Char('9')) {
        magnitude = magnitude * 10 + (box[pos].unicode() - '0');
        // The cap is INT_MAX + 1, so "-2147483648" survives the loop while longer numbers stop
        // here. Checking after each digit keeps the long long from overflowing.
        if (magnitude > (long long)std::numeric_limits<int>::max() + 1) {
            return std::nullopt;
        }
        ++pos;
    }
    if (pos == digitsAt) {
        return std::nullopt;
    }
    while (pos < end && isBlank(box[pos])) {
        ++pos;
    }
    if (pos != end) {
        return std::nullopt;
    }
    // Rejects "-0", "+0" and "+000", while an unsigned "0" is accepted.
    if (signedText && magnitude == 0) {
        return std::nullopt;
    }
    const long long value = negative ? -magnitude : magnitude;
    // Only the positive side can exceed int here: "2147483648" is rejected, "-2147483648" fits.
    if (value > std::numeric_limits<int>::max()) {
        return std::nullopt;
    }
    return int(value);
}
