#pragma once

#include <QString>
#include <optional>

#include "setting/PrinterSettings.h"

// The decisions of the command-setting panel, kept apart from its widgets: which inputs an option
// shows, the group caption, loading a stored value into the panel and committing a typed one.

// The caption of the panel's group box before any option was clicked.
inline constexpr char kInitialPanelCaption[] = "Comma&nd Setting for \" \"";

// Which inputs the panel shows for option n.
struct PanelInputs {
    bool valueBox = false;  // value box, unit label, limits text
    int choices = 0;        // the first `choices` choice radios
    bool dateTime = false;  // picker, date/time radios, the time text and its label
};
PanelInputs panelInputs(int n);

// The new caption of the group box: `current` up to and including its first double quote, then
// option n's check-box caption less its first three characters, then a closing quote. Nothing is
// put between the quotes for n = 0, and a two-digit number leaves a blank after the quote.
QString panelCaption(const QString& current, int n);

// Loads option n's stored value into the panel's fields: a choice option's choice into
// m_nChoice; a value option's value in the current unit into m_nEditValue, with its limits
// recomputed. Nothing for a date-time option or none.
void loadOptionValue(PrinterSettings& s, int n);

// Commits m_nEditValue as the value of the current option, typed in the current unit: stored in
// all three units when it lies within the limits of that unit, else nothing is stored and the
// range message is returned. Does nothing for an option without a value box.
std::optional<QString> commitEditValue(PrinterSettings& s);

// A choice radio was clicked: the current option's value becomes m_nChoice. Returns the picture
// the preview should now show, or 0 when it stays as it is.
int commitChoice(PrinterSettings& s);
