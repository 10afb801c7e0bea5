#pragma once

#include <QString>
#include <optional>

// Reads the value box's text as a whole number: blanks and tabs around it and one leading "+" or
// "-" are accepted; only the first 31 characters are read. Empty text, decimals, trailing junk,
// a signed zero ("-0", "+0") and numbers outside 32 bits are not integers.
std::optional<int> parseInteger(const QString& text);
