#pragma once

#include <QByteArray>
#include <cstdint>
#include <initializer_list>
#include <span>

#include "command/ControlCodeSet.h"
#include "model/PrinterModel.h"
#include "setting/PrinterSettings.h"

// How one option is written as a command in one language: a row of a language's table. The
// encoders are these tables; CommandWriter turns a row and the record into bytes.

// The byte a command begins with: the control-code set's chStx or chEsc, or none.
enum class Lead { None, Stx, Esc };

// Which stored number the command carries.
enum class Source {
    Value,     // m_nValue: 0.1 inch, or the choice index
    ValueMm,   // m_nValueMm
    ValueDot,  // m_nValueDot
    ZeroFlag,  // 1 when m_nValue is 0, else 0
};

// How the number is written after the command's text.
enum class Shape {
    Bare,         // not at all: the text is the whole command
    Pad2,         // FormatPad2
    Pad3,         // FormatPad3
    Pad4,         // FormatPad4
    Dec,          // decimal, "-" when negative
    PlusDec,      // decimal with "+" for 0 and above
    SignPad2,     // "+" or "-", then FormatPad2 of the magnitude
    RawByte,      // the low byte, through the control-code set; the command is then 7 bytes
    NonZeroText,  // choices[0] when the value is 0, choices[1] otherwise
    ChoiceText,   // choices[value]
    ClockCmdA,    // weekday digit (Monday 1), "%m%d%Y%H%M", "000" of m_timeSetting in local time
    ClockCmdB,    // "%m,%d,%y,%H,%M,%S" of m_timeSetting in local time
};

// Models a form applies to.
struct ModelSet {
    std::uint32_t mask;
    bool except;  // true: every model but those in mask

    bool contains(int model) const {
        const bool listed = isValidModel(model) && ((mask >> model) & 1u) != 0;
        return except ? !listed : listed;
    }
};

constexpr std::uint32_t modelMask(std::initializer_list<int> models) {
    std::uint32_t mask = 0;
    for (int m : models) {
        mask |= 1u << m;
    }
    return mask;
}
constexpr ModelSet everyModel() {
    return {0, true};
}
constexpr ModelSet onlyModels(std::initializer_list<int> models) {
    return {modelMask(models), false};
}
constexpr ModelSet allModelsBut(std::initializer_list<int> models) {
    return {modelMask(models), true};
}

struct CommandForm {
    int option;  // 1..20; 0 for a line that belongs to no option (frame, test label)
    ModelSet models;
    Lead lead;
    const char* text;
    Shape shape = Shape::Bare;
    Source source = Source::Value;
    int scale = 1;  // the number carried is value * scale + offset
    int offset = 0;
    const char* choices = nullptr;  // NonZeroText and ChoiceText
    bool onlyWhenNonZero = false;   // no command at all while m_nValue is 0
};

// Appends commands to a stream. Every command ends with the set's chCr and a line feed.
class CommandWriter {
public:
    CommandWriter(QByteArray& out, const PrinterSettings& settings, const ControlCodeSet& set)
        : m_out(out), m_settings(settings), m_set(set) {}

    // For each row in order: when its option is ticked and its models hold the current model,
    // appends its command.
    void appendOptions(std::span<const CommandForm> forms);

    // Appends every row as a command, ticked or not.
    void appendLines(std::span<const CommandForm> forms);

private:
    void append(const CommandForm& form);
    qint64 number(const CommandForm& form) const;

    QByteArray& m_out;
    const PrinterSettings& m_settings;
    const ControlCodeSet& m_set;
};
