#pragma once

#include <array>

#include "port/BaudRates.h"

// Command languages.
enum Language : int { LANG_CMDA, LANG_CMDB, LANG_CMDZ };
inline constexpr int kLanguageCount = 3;
inline constexpr std::array<const char*, kLanguageCount> kLanguageNames{"CMDA", "CMDB", "CMDZ"};

// Interfaces, as the Select Where dialog lists them.
enum Interface : int { PORT_LPT1, PORT_LPT2, PORT_COM1, PORT_COM2, PORT_FILE };
inline constexpr int kInterfaceCount = 5;
inline constexpr std::array<const char*, kInterfaceCount> kInterfaceNames{"LPT1", "LPT2", "COM1",
                                                                          "COM2", "FILE"};

// Display and entry units. Dots are called "pixel" on screen.
enum Unit : int { UNIT_INCH10, UNIT_MM, UNIT_DOT };
inline constexpr int kUnitCount = 3;
inline constexpr std::array<const char*, kUnitCount> kUnitWords{"0.1 inch", "mm", "pixel"};

// Control-code sets of the CMDA language.
enum ControlCode : int { CTRL_NORMAL, CTRL_ALT1, CTRL_ALT2 };

// The twenty setting options, numbered as in their check-box captions. Option n is stored at
// index n - 1 of every per-option array.
enum Option : int {
    OPT_LABEL_LENGTH = 1,
    OPT_LABEL_GAP,
    OPT_CUTTING_OFFSET,
    OPT_TEAR_OFF_OFFSET,
    OPT_PARTIAL_CUTTING,
    OPT_PRINTING_MODE,
    OPT_HORIZONTAL_SHIFT,
    OPT_CLEAR_FLASH,
    OPT_LOCAL_SYMBOL,
    OPT_CUTTING_MODE,
    OPT_CONTROL_CODE,
    OPT_EURO_MARK,
    OPT_SENSOR,
    OPT_RECOVER_PRINTING,
    OPT_VERTICAL_SHIFT,
    OPT_FIRST_LABEL_OFFSET,
    OPT_TIME_SETTING,
    OPT_BIG_GAP,
    OPT_PAPER_CHECK,
    OPT_LABEL_WIDTH,
};
inline constexpr int kOptionCount = 20;

// How an option is edited in the command-setting panel.
enum class InputKind { Value, Choice, DateTime };

// Input kind and, for choice options, the number of choices. One row per option, option n at n-1.
struct OptionKind {
    InputKind kind;
    int choices;
};
inline constexpr std::array<OptionKind, kOptionCount> kOptionKinds{{
    {InputKind::Value, 0},     // 1 Label Length
    {InputKind::Value, 0},     // 2 Label Gap
    {InputKind::Value, 0},     // 3 Cutting Offset
    {InputKind::Value, 0},     // 4 Tear Off Offset
    {InputKind::Choice, 2},    // 5 Partial Cutting
    {InputKind::Choice, 2},    // 6 Printing Mode
    {InputKind::Value, 0},     // 7 Horizontal Shift
    {InputKind::Choice, 2},    // 8 Clear Flash Memory
    {InputKind::Choice, 8},    // 9 Local Symbol
    {InputKind::Choice, 2},    // 10 Cutting Mode
    {InputKind::Choice, 3},    // 11 Control Code
    {InputKind::Choice, 2},    // 12 Euro Mark Setting
    {InputKind::Choice, 6},    // 13 Sensor Setting
    {InputKind::Choice, 2},    // 14 Recover Printing
    {InputKind::Value, 0},     // 15 Vertical Shift
    {InputKind::Value, 0},     // 16 First Label Offset
    {InputKind::DateTime, 0},  // 17 Time Setting
    {InputKind::Choice, 3},    // 18 Big gap Setup
    {InputKind::Choice, 2},    // 19 Paper Check
    {InputKind::Value, 0},     // 20 Label Width
}};

constexpr bool isValidOption(int n) {
    return n >= 1 && n <= kOptionCount;
}
constexpr InputKind inputKind(int n) {
    return kOptionKinds[n - 1].kind;
}
constexpr bool isValueOption(int n) {
    return isValidOption(n) && inputKind(n) == InputKind::Value;
}

// Serial line settings as indices into the rows of the Serial Port Setting dialog.
struct SerialSetting {
    int nBaud = 6;      // index into kBaudRates; 6 = 9600
    int nDataBits = 1;  // 0 = 7 bits, 1 = 8 bits
    int nParity = 0;    // 0 none, 1 even, 2 odd
    int nStopBits = 0;  // 0 = 1 stop bit, 1 = 2 stop bits

    friend bool operator==(const SerialSetting&, const SerialSetting&) = default;
};
