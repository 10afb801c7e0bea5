/*
 * Collects the program's fixed user-visible texts as null-terminated char arrays, grouped by the
 * subsystem that shows them. Being inline constexpr, each constant has a single definition however
 * many files include the header. Callers convert a text at the point of use, as CPrinterSetting
 * does with QString::fromLatin1.
 */
#pragma once

// Fixed texts that have no number in the string table. Kept in one place, by subsystem, so a text
// the operator sees is written once. Spelling is the system's own and must not be "corrected".
namespace Texts {

// Application shell
inline constexpr char kSheetCaption[] = "Setwright";
// Caption of the settings page, which CPrinterSetting passes to SheetPage.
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
// The same words open string-table remarks such as 130 and 162.
inline constexpr char kSupportedVersionPrefix[] = "Later than Ver. ";
inline constexpr char kFirmwareVersionLabel[] = "Firmware Version : ";
// Uses \r\n line breaks and ends in one, unlike kUpdateComplete, which breaks with \n.
inline constexpr char kNoVersionMarker[] =
    "Not matches this Model!!\r\nAre YOU SURE YOU WANT TO UPDATE?\r\n";
inline constexpr char kFirmwareFileUnreadable[] = "The firmware file could not be read:";

// Firmware page
inline constexpr char kBrowseHint[] = "Press Browse to search for the Firmware File\r\n";
inline constexpr char kDependLanguageGuard[] = "DependLanguage() not Support This Model!!";
// A single line with no line break, unlike the completion and failure texts that follow it.
inline constexpr char kUpdateWarning[] =
    "Do not turn off the Machine and do not run other program during upgrading in process";
inline constexpr char kUpdateComplete[] = "F/W Updated Complete!!!\nRestart and Reset the Model!!!";
inline constexpr char kUpdateFailed[] = "F/W Updated False!!!";
inline constexpr char kPrinterModelLabel[] = "Printer Model";
inline constexpr char kLanguageGroup[] = "Language";
inline constexpr char kCommunicationPortLabel[] = "Communication Port";
inline constexpr char kPrinterRadio[] = "Printer";
// The radio caption and the default device name below it differ only by a space.
inline constexpr char kKeyboardRadio[] = "Talon Pad";
inline constexpr char kKeyboardDefaultName[] = "TalonPad";
inline constexpr char kFirmwareSupportLabel[] = "Firmware Support :";
inline constexpr char kSupportVerInitial[] = "Support Ver.";
inline constexpr char kFileLabel[] = "File";
inline constexpr char kFirmwareFileInitial[] = "Firmware File";
inline constexpr char kBrowseButton[] = "Browse";
inline constexpr char kMessageLabel[] = "Message";
inline constexpr char kUpdateButton[] = "Update";
inline constexpr char kAboutButton[] = "About";
inline constexpr char kPrinterMessageModel[] = "Model : ";
// Begins with \r\n so that it starts a new line after the model text; kPrinterMessageModel ends in
// a space that precedes the model name.
inline constexpr char kPrinterMessagePort[] = "\r\nPort : ";
inline constexpr char kKduFirmwareName[] = "KDU.bin";
// The same name as kKduFirmwareName, without the .bin extension.
inline constexpr char kKduFirmwareStem[] = "KDU";

// Firmware download
inline constexpr char kDownloadCaption[] = "Download Firmware";
inline constexpr char kH9Missing[] = "H9 does not exist";
inline constexpr char kLoaderMissing[] = ".ABS File does not exist";
inline constexpr char kH1Missing[] = "H1 does not exist";
inline constexpr char kUpdateCmdMissing[] = "UPDATE.CMD does not exist";
inline constexpr char kLifeFileMissing[] = "Life File does not exist";
inline constexpr char kKduLoaderMissing[] = "Loader.ABS does not exist";
inline constexpr char kKduFirmwareMissing[] = "Firmwar File does not exist";
// Holds %1, on a line of its own, and %2 in the numbered form that QString::arg fills; the two
// blocks of 262144 bytes add up to the stated 524288.
inline constexpr char kSplitImageTooShort[] =
    "The firmware file is too short for this model:\n%1\nIt holds %2 bytes; this model takes two "
    "blocks of 262144 bytes (524288 bytes). Nothing was sent.";

// Progress dialog
inline constexpr char kProgressStart[] = "0 %";
// The two ends of the progress display; both keep a space before the percent sign.
inline constexpr char kProgressEnd[] = "100 %";

}  // namespace Texts
