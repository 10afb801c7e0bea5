#pragma once

#include <QString>

// Help contexts. A page asks for help with the framework's context for its dialog (a fixed base
// plus the dialog number); with the firmware page in front the context is 5 lower, so both pages
// open at the Printer Setting page's topic.
namespace HelpContext {

inline constexpr int kResourceBase = 0x20000;
inline constexpr int kPrinterSettingDialog = 102;
inline constexpr int kFirmwareDialog = 107;

// The framework's context for a page whose dialog number is `dialog`.
constexpr int forDialog(int dialog) {
    return kResourceBase + dialog;
}

// The context help opens at, for the sheet's active page index and the context asked for.
constexpr int dispatch(int activePage, int context) {
    return activePage != 0 ? context - 5 : context;
}

// The URL of the manual's section for `context`: the dialog number names the section.
QString manualUrl(int context);

}  // namespace HelpContext
