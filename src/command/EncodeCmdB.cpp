#include "command/CPrinterCommand.h"
#include "command/CommandForm.h"
#include "setting/SettingTypes.h"

namespace {

// option, models, lead, text, shape, source, scale, offset, choices, only when non-zero
constexpr CommandForm kCmdbForms[] = {
    {1, everyModel(), Lead::Esc, "KX", Shape::Pad4, Source::ValueDot},
    // Cutting offset: signed millimetres on HV7100, one signed dot byte elsewhere.
    {3, onlyModels({MODEL_HV7100}), Lead::Esc, "KI;", Shape::SignPad2, Source::ValueMm},
    {3, allModelsBut({MODEL_HV7100}), Lead::Esc, "KI;", Shape::RawByte, Source::ValueDot},
    {5, everyModel(), Lead::Esc, "KI3", Shape::NonZeroText, Source::Value, 1, 0, "01"},
    {7, everyModel(), Lead::None, "d1,", Shape::PlusDec, Source::ValueDot},
    {8, everyModel(), Lead::Esc, "@0", Shape::Bare, Source::Value, 1, 0, nullptr, true},
    {10, everyModel(), Lead::None, "d5,", Shape::Dec},
    {12, everyModel(), Lead::None, "d0,", Shape::Dec},
    // Sensor level: a digit on TD511, one raw byte elsewhere.
    {13, onlyModels({MODEL_TD511}), Lead::Esc, "KI6", Shape::Dec},
    {13, allModelsBut({MODEL_TD511}), Lead::Esc, "KI6", Shape::RawByte},
    {14, everyModel(), Lead::Esc, "KI7", Shape::Dec},
    {15, everyModel(), Lead::Esc, "KI9", Shape::PlusDec, Source::ValueMm},
    {16, everyModel(), Lead::Esc, "KI<", Shape::Dec, Source::ValueMm},
    {17, everyModel(), Lead::None, "TS", Shape::ClockCmdB},
    // Big gap: the printer numbers the three ranges, shortest first, 1, 2, 0.
    {18, everyModel(), Lead::Esc, "KI2", Shape::ChoiceText, Source::Value, 1, 0, "120"},
    // Paper check: 1 for "Disable" (choice 0), 0 for "Enable".
    {19, everyModel(), Lead::Esc, "KI4", Shape::Dec, Source::Value, -1, 1},
};

constexpr CommandForm kCmdbTestLabel[] = {
    {0, everyModel(), Lead::None, "N"},
    {0, everyModel(), Lead::None, "A50,30,0,5,1,1,N,\"TEST!\""},
    {0, everyModel(), Lead::None, "P1"},
};

}  // namespace

// CMDB has fixed control bytes: ESC, CR LF, raw value bytes sent as they are. That is the normal
// control-code set, whatever the operator chose for CMDA.
void CPrinterCommand::EncodeCmdB() {
    CommandWriter writer(m_buffer, m_settings, controlCodeSet(CTRL_NORMAL));
    writer.appendOptions(kCmdbForms);
    if (m_settings.m_bTestCommand) {
        writer.appendLines(kCmdbTestLabel);
    }
}
