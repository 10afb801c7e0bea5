/*
 * Holds the command-setting panel's logic without its widgets. It decides which inputs an option
 * shows from the kind table, builds the group caption, and moves values between the record's
 * stored arrays and the panel's edit fields m_nEditValue and m_nChoice. A value typed in is only
 * stored after rangeError accepts it.
 */
#include "setting/OptionPanel.h"

#include "setting/OptionCatalogue.h"
#include "setting/OptionLimits.h"

PanelInputs panelInputs(int n) {
    PanelInputs inputs;
    if (!isValidOption(n)) {
        return inputs;
    }
    switch (inputKind(n)) {
        case InputKind::Value:
            inputs.valueBox = true;
            break;
        case InputKind::Choice:
            inputs.choices = kOptionKinds[n - 1].choices;
            break;
        case InputKind::DateTime:
            inputs.dateTime = true;
            break;
    }
    return inputs;
}

QString panelCaption(const QString& current, int n) {
    // With no quote in `current`, indexOf gives -1 and left(0) is empty, so the caption starts
    // straight with the option text.
    QString caption = current.left(current.indexOf(QLatin1Char('"')) + 1);
    if (isValidOption(n)) {
        // mid(3) drops "1. " from "1. Label Length", leaving "Label Length". A two-digit option
        // keeps a leading blank.
        caption += optionCaption(n).mid(3);
    }
    caption += QLatin1Char('"');
    return caption;
}

void loadOptionValue(PrinterSettings& s, int n) {
    if (!isValidOption(n)) {
        return;
    }
    switch (inputKind(n)) {
        case InputKind::Choice:
            s.m_nChoice = s.m_nValue[PrinterSettings::opt(n)];
            break;
        case InputKind::Value:
            s.m_nEditValue = valueInUnit(s, n, s.m_nUnit);
            // Recomputes the limits after reading the value so that the limits text matches the
            // option now shown.
            UpdateLimits(s, n);
            break;
        case InputKind::DateTime:
            break;
    }
}

std::optional<QString> commitEditValue(PrinterSettings& s) {
    const int n = s.m_nCurOption;
    if (!isValueOption(n)) {
        return std::nullopt;
    }
    // The range check comes first, so a value out of range leaves all three stored units
    // unchanged.
    if (auto message = rangeError(s, n, s.m_nUnit, s.m_nEditValue)) {
        return message;
    }
    applyValueEntry(s, n, s.m_nUnit, s.m_nEditValue);
    return std::nullopt;
}

int commitChoice(PrinterSettings& s) {
    const int n = s.m_nCurOption;
    if (!isValidOption(n) || inputKind(n) != InputKind::Choice) {
        return 0;
    }
    s.m_nValue[PrinterSettings::opt(n)] = s.m_nChoice;
    return choicePreview(n, s.m_nChoice);
}
