/*
 * Converts lengths between 0.1 inch, millimetres and printer dots. Every conversion is one MulDiv
 * call, which forms the product exactly in 64 bits and then rounds the quotient to the nearest
 * integer.
 */
#include "setting/UnitConversion.h"

#include <cstdint>
#include <limits>

int MulDiv(int a, int b, int c) {
    if (c == 0) {
        return -1;
    }
    const std::int64_t product = std::int64_t(a) * std::int64_t(b);
    std::int64_t divisor = c;
    std::int64_t dividend = product;
    // Moving a negative sign from the divisor to the dividend keeps the divisor positive, so only
    // the dividend's sign picks the rounding direction below.
    if (divisor < 0) {
        divisor = -divisor;
        dividend = -dividend;
    }
    // Half the divisor, rounded down for an odd divisor, pushes the quotient away from zero.
    const std::int64_t half = divisor / 2;
    // Example: 5 * 1 / 2 gives (5 + 1) / 2 = 3, and -5 * 1 / 2 gives (-5 - 1) / 2 = -3.
    const std::int64_t quotient =
        dividend >= 0 ? (dividend + half) / divisor : (dividend - half) / divisor;
    if (quotient > std::numeric_limits<int>::max() || quotient < std::numeric_limits<int>::min()) {
        return -1;
    }
    return int(quotient);
}

int MmFromInch(int inch10) {
    return MulDiv(inch10, 254, 100);
}

int InchFromMm(int mm) {
    return MulDiv(mm, 3937, 10000);
}

int DotsFromInch(int inch10, int dpi) {
    return MulDiv(inch10, dpi, 10);
}

int InchFromDots(int dots, int dpi) {
    return MulDiv(dots, 10, dpi);
}
