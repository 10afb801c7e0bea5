/*
 * Keeps the three unit versions of each option's min/max limits in the settings record in step,
 * and turns them into the limits text and range messages the panel shows. Option 1's limits depend
 * on model and language. Option 3's limits depend on whether the model is MODEL_HV7100.
 * UpdateLimits resets those shared entries and then derives the other units of the shown option
 * from its base unit. rangeError reapplies the MODEL_HV7100 override itself, so a check gives the
 * right answer even when UpdateLimits has not run for the current option.
 */
#include "setting/OptionLimits.h"

#include "res/StringTable.h"
#include "setting/UnitConversion.h"

namespace {

// True for any language other than CMDA, and with CMDA only on TD513 and TD521. For example, CMDB
// on any model gets the longer limits.
bool hasLongLabelLimits(int model, int language) {
    return language != LANG_CMDA || model == MODEL_TD513 || model == MODEL_TD521;
}

// Fixed limits of MODEL_HV7100's option 3 (it prints at 203 dpi).
constexpr Limits kHv7100CutInch10{-5, 5};
constexpr Limits kHv7100CutMm{-13, 13};
constexpr Limits kHv7100CutDot{-104, 104};
constexpr Limits kGeneralShiftDot{-127, 127};

// Each replace finds the first "%d" still left, so the first call fills in `lo` and the second
// `hi`. For example, "( %d ~ %d )" with 0 and 120 gives "( 0 ~ 120 )".
QString fill(QString pattern, int lo, int hi) {
    pattern.replace(pattern.indexOf(QLatin1String("%d")), 2, QString::number(lo));
    pattern.replace(pattern.indexOf(QLatin1String("%d")), 2, QString::number(hi));
    return pattern;
}

}  // namespace

Limits labelLengthLimitsInch10(int model, int language) {
    return hasLongLabelLimits(model, language) ? Limits{0, 140} : Limits{0, 120};
}

Limits labelLengthLimitsMm(int model, int language) {
    return hasLongLabelLimits(model, language) ? Limits{0, 356} : Limits{0, 305};
}

void applyHv7100CuttingLimits(PrinterSettings& s) {
    if (s.m_nModel != MODEL_HV7100) {
        return;
    }
    // Stores all six entries, so any limits derived earlier for option 3 are overwritten.
    const int i = PrinterSettings::opt(OPT_CUTTING_OFFSET);
    s.m_nMin[i] = kHv7100CutInch10.min;
    s.m_nMax[i] = kHv7100CutInch10.max;
    s.m_nMinMm[i] = kHv7100CutMm.min;
    s.m_nMaxMm[i] = kHv7100CutMm.max;
    s.m_nMinDot[i] = kHv7100CutDot.min;
    s.m_nMaxDot[i] = kHv7100CutDot.max;
}

void UpdateLimits(PrinterSettings& s, int n) {
    const int one = PrinterSettings::opt(OPT_LABEL_LENGTH);
    const Limits inch = labelLengthLimitsInch10(s.m_nModel, s.m_nLanguage);
    const Limits mm = labelLengthLimitsMm(s.m_nModel, s.m_nLanguage);
    s.m_nMin[one] = inch.min;
    s.m_nMax[one] = inch.max;
    s.m_nMinMm[one] = mm.min;
    s.m_nMaxMm[one] = mm.max;
    // Zeroed here and only recomputed when `n` is option 1, so option 1's dot limits are 0..0
    // while another option is shown.
    s.m_nMinDot[one] = 0;
    s.m_nMaxDot[one] = 0;

    // Option 3 leaves MODEL_HV7100's limits behind when another model is shown.
    if (s.m_nModel != MODEL_HV7100) {
        const int three = PrinterSettings::opt(OPT_CUTTING_OFFSET);
        s.m_nMinDot[three] = kGeneralShiftDot.min;
        s.m_nMaxDot[three] = kGeneralShiftDot.max;
    }

    if (isValidOption(n)) {
        const int i = PrinterSettings::opt(n);
        const int dpi = s.dpi();
        // The length options keep 0.1 inch as their base and derive dots from it. Options 3 and 7
        // keep dots as their base and derive 0.1 inch, and then millimetres from that. Choice and
        // date-time options are left untouched.
        switch (n) {
            case OPT_LABEL_LENGTH:
            case OPT_LABEL_GAP:
            case OPT_TEAR_OFF_OFFSET:
            case OPT_VERTICAL_SHIFT:
            case OPT_FIRST_LABEL_OFFSET:
            case OPT_LABEL_WIDTH:
                s.m_nMinDot[i] = DotsFromInch(s.m_nMin[i], dpi);
                s.m_nMaxDot[i] = DotsFromInch(s.m_nMax[i], dpi);
                break;
            case OPT_CUTTING_OFFSET:
            case OPT_HORIZONTAL_SHIFT:
                s.m_nMin[i] = InchFromDots(s.m_nMinDot[i], dpi);
                s.m_nMinMm[i] = MmFromInch(s.m_nMin[i]);
                s.m_nMax[i] = InchFromDots(s.m_nMaxDot[i], dpi);
                s.m_nMaxMm[i] = MmFromInch(s.m_nMax[i]);
                break;
            default:
                break;
        }
    }
    // Runs last so that, on MODEL_HV7100, option 3's fixed limits win over anything the switch
    // derived.
    applyHv7100CuttingLimits(s);
}

Limits limitsInUnit(const PrinterSettings& s, int n, int unit) {
    const int i = PrinterSettings::opt(n);
    // Any unit other than millimetres or dots reads the 0.1-inch limits.
    switch (unit) {
        case UNIT_MM:
            return {s.m_nMinMm[i], s.m_nMaxMm[i]};
        case UNIT_DOT:
            return {s.m_nMinDot[i], s.m_nMaxDot[i]};
        default:
            return {s.m_nMin[i], s.m_nMax[i]};
    }
}

QString limitsText(const PrinterSettings& s, int n, int unit) {
    const Limits l = limitsInUnit(s, n, unit);
    return fill(StringTable::text(StringTable::IDS_LIMITS), l.min, l.max)
        .replace(QLatin1String("%s"), QLatin1String(kUnitWords[unit]));
}

std::optional<QString> rangeError(PrinterSettings& s, int n, int unit, int value) {
    applyHv7100CuttingLimits(s);
    const Limits l = limitsInUnit(s, n, unit);
    // Both bounds are inclusive. With limits 0..120, a value of 120 passes and 121 returns the
    // message.
    if (value >= l.min && value <= l.max) {
        return std::nullopt;
    }
    // The message id is offset by the unit, so the range texts for 0.1 inch, millimetres and dots
    // must have consecutive ids in that order.
    return fill(StringTable::text(StringTable::IDS_RANGE_INCH10 + unit), l.min, l.max);
}
