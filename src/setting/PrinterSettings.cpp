/*
 * Builds and edits the plain PrinterSettings record. Limits start from a fixed table. Each value
 * is kept in 0.1 inch, millimetres and dots, and whichever unit was entered is the source for the
 * other two. The current model's resolution drives every dot conversion, so changing the model
 * recomputes the dot values. Selections are cleared, optionally after a Yes/No prompt.
 */
#include "setting/PrinterSettings.h"

#include <algorithm>

#include "app/Prompter.h"
#include "res/StringTable.h"
#include "setting/UnitConversion.h"

namespace {

struct ConstructionLimit {
    int n;
    int min, max;        // 0.1 inch
    int minMm, maxMm;    // millimetres
    int minDot, maxDot;  // dots
};

// Every other option's limits are 0.
constexpr std::array<ConstructionLimit, 8> kConstructionLimits{{
    {OPT_LABEL_LENGTH, 0, 140, 0, 355, 0, 0},
    {OPT_LABEL_GAP, 0, 14, 0, 36, 0, 0},
    {OPT_CUTTING_OFFSET, 0, 0, 0, 0, -127, 127},
    {OPT_TEAR_OFF_OFFSET, 0, 20, 0, 50, 0, 0},
    {OPT_HORIZONTAL_SHIFT, 0, 0, 0, 0, -127, 127},
    {OPT_VERTICAL_SHIFT, -1, 1, -3, 3, 0, 0},
    {OPT_FIRST_LABEL_OFFSET, 0, 2, 0, 4, 0, 0},
    {OPT_LABEL_WIDTH, 0, 40, 0, 101, 0, 0},
}};

}  // namespace

void setConstructionLimits(PrinterSettings& s) {
    // All six limit arrays are zeroed first, so any option missing from the table ends up with
    // limits of 0..0 in every unit.
    for (OptionInts* a :
         {&s.m_nMaxDot, &s.m_nMinDot, &s.m_nMaxMm, &s.m_nMinMm, &s.m_nMax, &s.m_nMin}) {
        a->fill(0);
    }
    for (const ConstructionLimit& l : kConstructionLimits) {
        const int i = PrinterSettings::opt(l.n);
        s.m_nMin[i] = l.min;
        s.m_nMax[i] = l.max;
        s.m_nMinMm[i] = l.minMm;
        s.m_nMaxMm[i] = l.maxMm;
        s.m_nMinDot[i] = l.minDot;
        s.m_nMaxDot[i] = l.maxDot;
    }
}

PrinterSettings makePrinterSettings(const SettingsFileContents& file) {
    PrinterSettings s;
    s.m_strModelName = file.modelNames;
    s.m_strInformation = file.information;
    s.m_bIniRead = file.iniRead;
    // The model must be set before dpi() is read below, because the dot values depend on its
    // resolution.
    s.m_nModel = startupModel(file);
    setConstructionLimits(s);
    const int dpi = s.dpi();
    for (int i = 0; i < kOptionCount; ++i) {
        s.m_nValueMm[i] = MmFromInch(s.m_nValue[i]);
        s.m_nValueDot[i] = DotsFromInch(s.m_nValue[i], dpi);
    }
    // The check-box state starts as a copy of the selection flags.
    s.m_bOptionCheck = s.m_bOption;
    return s;
}

void applyValueEntry(PrinterSettings& s, int n, int unit, int v) {
    const int i = PrinterSettings::opt(n);
    const int dpi = s.dpi();
    // Each case stores the entered unit as given and derives the others. Millimetres and dots are
    // first converted to 0.1 inch, which is then converted further. A unit outside the three
    // stores nothing.
    switch (unit) {
        case UNIT_INCH10:
            s.m_nValue[i] = v;
            s.m_nValueMm[i] = MmFromInch(v);
            s.m_nValueDot[i] = DotsFromInch(v, dpi);
            break;
        case UNIT_MM:
            s.m_nValueMm[i] = v;
            s.m_nValue[i] = InchFromMm(v);
            s.m_nValueDot[i] = DotsFromInch(s.m_nValue[i], dpi);
            break;
        case UNIT_DOT:
            s.m_nValueDot[i] = v;
            s.m_nValue[i] = InchFromDots(v, dpi);
            s.m_nValueMm[i] = MmFromInch(s.m_nValue[i]);
            break;
    }
}

int valueInUnit(const PrinterSettings& s, int n, int unit) {
    const int i = PrinterSettings::opt(n);
    switch (unit) {
        case UNIT_MM:
            return s.m_nValueMm[i];
        case UNIT_DOT:
            return s.m_nValueDot[i];
        default:
            return s.m_nValue[i];
    }
}

bool changeModel(PrinterSettings& s, int model) {
    const int old = s.m_nModel;
    s.m_nModel = model;
    // Only the dots follow the new resolution; the 0.1-inch value stays the base.
    const int dpi = s.dpi();
    for (int i = 0; i < kOptionCount; ++i) {
        s.m_nValueDot[i] = DotsFromInch(s.m_nValue[i], dpi);
    }
    s.m_nCurOption = 0;
    // Reports a change only when the new model differs from the old one, even though the dots and
    // current option are reset either way.
    return model != old;
}

void clearSelections(PrinterSettings& s) {
    s.m_bOption.fill(false);
    s.m_bOptionCheck.fill(false);
    s.m_nCurOption = 0;
}

bool anyOptionSelected(const PrinterSettings& s) {
    return std::any_of(s.m_bOption.begin(), s.m_bOption.end(), [](bool b) { return b; });
}

bool ResetSelections(PrinterSettings& s, bool confirm) {
    // With `confirm` false, no prompt is shown and the selections are cleared at once.
    if (confirm && !prompter().askYesNo(StringTable::text(StringTable::IDS_CLEAR_SELECTIONS))) {
        return false;
    }
    clearSelections(s);
    return true;
}
