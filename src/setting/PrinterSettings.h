#pragma once

#include <QString>
#include <array>
#include <cstdint>

#include "model/PrinterModel.h"
#include "model/SettingsFile.h"
#include "setting/SettingTypes.h"

using OptionInts = std::array<int, kOptionCount>;
using OptionFlags = std::array<bool, kOptionCount>;

// Everything the Printer Setting page knows: one plain record. Per-option arrays hold option n at
// index n - 1 (use opt(n)). Lengths are held in 0.1 inch, millimetres and dots at once; a choice
// option keeps its 0-based choice in m_nValue.
struct PrinterSettings {
    static constexpr int opt(int n) { return n - 1; }

    std::array<QString, kModelCount> m_strModelName;  // from the settings file; empty = absent
    QString m_strInformation;
    bool m_bIniRead = false;
    bool m_bInitDone = false;
    std::uint32_t m_dwPickerStyle = 0;  // 0 date format, 9 time format
    // Seconds since the epoch; 64 bits so the printer's clock is set right after January 2038.
    std::int64_t m_timeSetting = 0;

    OptionInts m_nMaxDot{};
    OptionInts m_nMinDot{};
    OptionInts m_nMaxMm{};
    OptionInts m_nMinMm{};
    OptionInts m_nMax{};
    OptionInts m_nMin{};
    OptionInts m_nValueDot{};
    OptionInts m_nValueMm{};
    OptionInts m_nValue{};
    OptionFlags m_bOption{};

    int m_nInterface = PORT_LPT1;
    int m_nLanguage = LANG_CMDA;
    int m_nCurOption = 0;
    int m_nUnit = UNIT_INCH10;
    int m_nEditValue = 0;
    int m_nChoice = 0;
    int m_nDateOrTime = 0;
    bool m_bTestCommand = false;
    OptionFlags m_bOptionCheck{};
    int m_nControlCode = CTRL_NORMAL;
    SerialSetting m_Serial;
    int m_nModel = MODEL_TD511;

    // Resolution of the current model (0 with a guard message when the model is invalid).
    int dpi() const { return On_GetDpi(m_nModel); }
};

// A record as the page constructs it: names, information and start-up model from `file`, every
// value 0 in all three units, limits at their construction values, LPT1, CMDA, 0.1 inch, Normal,
// 9600 8N1.
PrinterSettings makePrinterSettings(const SettingsFileContents& file);

// The construction limits of every option, in all three units.
void setConstructionLimits(PrinterSettings& s);

// Stores `v`, entered in `unit`, as the value of option `n` and derives the other two units.
// Entered in millimetres, the dots follow the rounded 0.1-inch value, not the millimetres.
void applyValueEntry(PrinterSettings& s, int n, int unit, int v);

// The stored value of option `n` in `unit`.
int valueInUnit(const PrinterSettings& s, int n, int unit);

// Makes `model` current and recomputes every dot value from its 0.1-inch value at the new
// resolution; values in 0.1 inch and millimetres and all limits stay. Sets m_nCurOption to 0.
// Returns true when the model really changed.
bool changeModel(PrinterSettings& s, int model);

// Unticks every option (m_bOption and m_bOptionCheck) and clears m_nCurOption; values, limits,
// model, language, interface, unit, control-code set and serial settings stay.
void clearSelections(PrinterSettings& s);

// True when some option is selected for sending.
bool anyOptionSelected(const PrinterSettings& s);

// Clears all selections, after asking "Are you sure to clear all selections." when `confirm` is
// true; any answer but Yes changes nothing. Returns true when the selections were cleared.
bool ResetSelections(PrinterSettings& s, bool confirm);
