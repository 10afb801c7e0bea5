#pragma once

#include <QString>
#include <array>

#include "setting/SettingTypes.h"

// The texts of the firmware page's message panel, and the language choices it offers.
namespace FirmwareMessages {

// "Model : <model> CMDx\r\nPort : <port>\r\n", then the Browse hint when `browseHint`.
QString printerMessage(const QString& modelText, int language, const QString& portText,
                       bool browseHint);

// "Model : <keyboard name>\r\nPort : <port>\r\n", then the Browse hint when `browseHint`.
QString kduMessage(const QString& keyboardName, const QString& portText, bool browseHint);

// `message` with the digit after its first `portWord` ("LPT" or "COM") set to '1' for selection
// 0 and '2' otherwise; unchanged when the word, or a character after it, is not there.
QString withPortDigit(QString message, const QString& portWord, int selection);

// The languages `model` has firmware for, which are the ones the page offers.
std::array<bool, kLanguageCount> offeredLanguages(int model);

// The language selected when `model` is chosen: the first one offered (CMDA when none is).
int defaultLanguage(int model);

}  // namespace FirmwareMessages
