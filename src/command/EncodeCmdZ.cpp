#include "command/CPrinterCommand.h"
#include "command/CommandForm.h"
#include "setting/SettingTypes.h"

namespace {

// option, models, lead, text, shape, source, scale, offset, choices, only when non-zero
constexpr CommandForm kCmdzForms[] = {
    {1, everyModel(), Lead::None, "^LL", Shape::Dec, Source::ValueDot},
    {3, everyModel(), Lead::Esc, "KI;", Shape::RawByte, Source::ValueDot},
    {7, everyModel(), Lead::None, "^LS", Shape::Dec, Source::ValueDot},
    {8, everyModel(), Lead::Esc, "@0", Shape::Bare, Source::Value, 1, 0, nullptr, true},
    {10, everyModel(), Lead::Esc, "KI0", Shape::Dec},
    {13, everyModel(), Lead::Esc, "KI6", Shape::RawByte},
    {14, everyModel(), Lead::None, "^JZ", Shape::NonZeroText, Source::Value, 1, 0, "NY"},
};

constexpr CommandForm kFrameStart[] = {{0, everyModel(), Lead::None, "^XA"}};
constexpr CommandForm kFrameEnd[] = {{0, everyModel(), Lead::None, "^XZ"}};

}  // namespace

// CMDZ streams are always framed, even when no option is ticked, and have no test label. Its
// control bytes are fixed, as in CMDB.
void CPrinterCommand::EncodeCmdZ() {
    CommandWriter writer(m_buffer, m_settings, controlCodeSet(CTRL_NORMAL));
    writer.appendLines(kFrameStart);
    writer.appendOptions(kCmdzForms);
    writer.appendLines(kFrameEnd);
}
