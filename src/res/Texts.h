#pragma once

// Fixed texts that have no number in the string table. Kept in one place, by subsystem, so a text
// the operator sees is written once. Spelling is the system's own and must not be "corrected".
namespace Texts {

// Application shell
inline constexpr char kSheetCaption[] = "Setwright";
inline constexpr char kPrinterSettingPage[] = "Printer Setting";
inline constexpr char kFirmwarePage[] = "F/W DownLoad";
inline constexpr char kExitButton[] = "Exit";
inline constexpr char kHelpButton[] = "Help";
inline constexpr char kAboutCaption[] = "About Setwright";
inline constexpr char kAboutInitialMessage[] = "Message";

// Model catalogue
inline constexpr char kGetDpiGuard[] = "On_GetDpi() not Support This Model!!";

// Printer Setting page
inline constexpr char kEnterInteger[] = "Please enter an integer.";
inline constexpr char kSelchangeGuard[] = "OnSelchangeListPrinter() not Support This Model";

// Send

// Firmware identification
inline constexpr char kGetIdenFileGuard[] = "GetIdenFile() not Support This Model!!";
inline constexpr char kShowPrnMessageGuard[] = "ShowPrnMessage() not Support This Model!!";
inline constexpr char kSupportedVersionPrefix[] = "Later than Ver. ";
inline constexpr char kFirmwareVersionLabel[] = "Firmware Version : ";
inline constexpr char kNoVersionMarker[] =
    "Not matches this Model!!\r\nAre YOU SURE YOU WANT TO UPDATE?\r\n";
inline constexpr char kFirmwareFileUnreadable[] = "The firmware file could not be read:";

// Firmware page

// Firmware download

// Progress dialog
inline constexpr char kProgressStart[] = "0 %";
inline constexpr char kProgressEnd[] = "100 %";

}  // namespace Texts
