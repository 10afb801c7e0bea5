/*
 * Builds the message panel's texts from fixed prefixes, the model or keyboard name and the port,
 * adding the Browse hint on request. It also works out which languages the panel offers from the
 * firmware table. The two message builders share withHint, and defaultLanguage depends on
 * offeredLanguages, which asks firmwareRow about each language.
 */
#include "firmware/FirmwareMessages.h"

#include "firmware/FirmwareTable.h"
#include "res/Texts.h"

namespace FirmwareMessages {

namespace {

QString withHint(QString message, bool browseHint) {
    if (browseHint) {
        message += QString::fromLatin1(Texts::kBrowseHint);
    }
    return message;
}

}  // namespace

QString printerMessage(const QString& modelText, int language, const QString& portText,
                       bool browseHint) {
    QString message = QString::fromLatin1(Texts::kPrinterMessageModel) + modelText;
    // A language outside the range adds no name, so the model line ends right after modelText.
    if (language >= 0 && language < kLanguageCount) {
        message += QLatin1Char(' ') + QString::fromLatin1(kLanguageNames[language]);
    }
    message += QString::fromLatin1(Texts::kPrinterMessagePort) + portText + QStringLiteral("\r\n");
    return withHint(message, browseHint);
}

QString kduMessage(const QString& keyboardName, const QString& portText, bool browseHint) {
    return withHint(QString::fromLatin1(Texts::kPrinterMessageModel) + keyboardName +
                        QString::fromLatin1(Texts::kPrinterMessagePort) + portText +
                        QStringLiteral("\r\n"),
                    browseHint);
}

QString withPortDigit(QString message, const QString& portWord, int selection) {
    const qsizetype at = message.indexOf(portWord);
    // When the word is missing, at is -1 and digit is meaningless, but the check on at keeps it
    // unused. Example: "LPT1" at 0 gives digit 3, which becomes '2' for selection 1.
    const qsizetype digit = at + portWord.size();
    if (at >= 0 && digit < message.size()) {
        message[digit] = selection == 0 ? QLatin1Char('1') : QLatin1Char('2');
    }
    return message;
}

std::array<bool, kLanguageCount> offeredLanguages(int model) {
    std::array<bool, kLanguageCount> offered{};
    for (int language = 0; language < kLanguageCount; ++language) {
        offered[language] = firmwareRow(model, language) != nullptr;
    }
    return offered;
}

int defaultLanguage(int model) {
    const std::array<bool, kLanguageCount> offered = offeredLanguages(model);
    for (int language = 0; language < kLanguageCount; ++language) {
        if (offered[language]) {
            return language;
        }
    }
    // A model with no row in any language still gets CMDA, even though CMDA is not offered then.
    return LANG_CMDA;
}

}  // namespace FirmwareMessages
