#pragma once

#include <QString>
#include <optional>

#include "setting/PrinterSettings.h"

struct Limits {
    int min;
    int max;
    friend bool operator==(const Limits&, const Limits&) = default;
};

// Option 1's fixed limits (0.1 inch and millimetres) for a model and language: 0..120 and 0..305
// with CMDA except on TD513 and TD521, else 0..140 and 0..356.
Limits labelLengthLimitsInch10(int model, int language);
Limits labelLengthLimitsMm(int model, int language);

// Option 3's own limits on MODEL_HV7100, which replace the general ones in all three units.
void applyHv7100CuttingLimits(PrinterSettings& s);

// Recomputes the limits that showing option `n` in the panel sets: option 1's fixed limits by
// model and language (its dot limits zeroed first), the derived limits of `n`, and on
// MODEL_HV7100 option 3's own limits; on other models option 3's dot limits are +-127.
void UpdateLimits(PrinterSettings& s, int n);

// The limits of option `n` in `unit`, as they stand in the record.
Limits limitsInUnit(const PrinterSettings& s, int n, int unit);

// The limits text beside the value box, "( 0 ~ 120 ) 0.1 inch".
QString limitsText(const PrinterSettings& s, int n, int unit);

// Checks `value`, typed in `unit` for option `n`, as the value box does when it loses the focus:
// on MODEL_HV7100 option 3's own limits apply first; then the range message, "The range is 0 ~
// 120 (0.1 inch).", when it lies outside the limits of that unit, else nothing.
std::optional<QString> rangeError(PrinterSettings& s, int n, int unit, int value);
