#include "command/CPrinterCommand.h"
#include "command/CommandForm.h"

namespace {

// option, models, lead, text, shape, source, scale, offset, choices, only when non-zero
constexpr CommandForm kCmdaForms[] = {
    // Label length: whole millimetres on TD513 and TD521, hundredths of an inch elsewhere.
    {1, onlyModels({MODEL_TD513, MODEL_TD521}), Lead::Stx, "KX", Shape::Pad4, Source::ValueMm},
    {1, allModelsBut({MODEL_TD513, MODEL_TD521}), Lead::Stx, "c", Shape::Pad4, Source::Value, 10},
    {2, everyModel(), Lead::Stx, "KI5", Shape::Pad2, Source::ValueMm},
    // Cutting offset: signed millimetres on HV7100, one signed dot byte elsewhere.
    {3, onlyModels({MODEL_HV7100}), Lead::Esc, "KI;", Shape::SignPad2, Source::ValueMm},
    {3, allModelsBut({MODEL_HV7100}), Lead::Esc, "KI;", Shape::RawByte, Source::ValueDot},
    // Tear-off offset: hundredths of an inch plus 220.
    {4, everyModel(), Lead::Stx, "f", Shape::Pad3, Source::Value, 10, 220},
    {5, everyModel(), Lead::Esc, "KI3", Shape::NonZeroText, Source::Value, 1, 0, "01"},
    // Printing mode: SOH for thermal transfer (choice 0), NUL for direct thermal.
    {6, everyModel(), Lead::Stx, "KI7", Shape::RawByte, Source::ZeroFlag},
    {7, everyModel(), Lead::Esc, "KI:", Shape::RawByte, Source::ValueDot},
    {8, everyModel(), Lead::Esc, "@0", Shape::Bare, Source::Value, 1, 0, nullptr, true},
    {9, everyModel(), Lead::Stx, "KI<", Shape::Dec},
    {10, everyModel(), Lead::Stx, "KI0", Shape::Dec},
    {11, everyModel(), Lead::Stx, "KI;", Shape::Dec},
    // Sensor level: a digit on TD511, one raw byte elsewhere.
    {13, onlyModels({MODEL_TD511}), Lead::Stx, "KI6", Shape::Dec},
    {13, allModelsBut({MODEL_TD511}), Lead::Stx, "KI6", Shape::RawByte},
    {14, everyModel(), Lead::Esc, "KI7", Shape::Dec},
    {15, everyModel(), Lead::Esc, "KI9", Shape::PlusDec, Source::ValueMm},
    {17, everyModel(), Lead::Stx, "A", Shape::ClockCmdA},
    {20, everyModel(), Lead::Stx, "KW", Shape::Pad4, Source::Value, 10},
};

constexpr CommandForm kCmdaTestLabel[] = {
    {0, everyModel(), Lead::Stx, "L"},
    {0, everyModel(), Lead::None, "121100001000050TEST!!"},
    {0, everyModel(), Lead::None, "E"},
};

}  // namespace

void CPrinterCommand::EncodeCmdA() {
    CommandWriter writer(m_buffer, m_settings, controlCodeSet(m_settings.m_nControlCode));
    writer.appendOptions(kCmdaForms);
    if (m_settings.m_bTestCommand) {
        writer.appendLines(kCmdaTestLabel);
    }
}
