#pragma once

#include <QString>

#include "setting/PrinterSettings.h"

// A settings record described in one line, so a table row can say what is ticked:
//   "1=40in10 2=7mm 3=-1dot" ticks value options with a value entered in 0.1 inch, mm or dots
//   (stored by the value entry rule, the other units derived);
//   "13=3" ticks a choice option with its 0-based choice;
//   "17=2003-02-21T13:45:56" ticks the time setting with a local date and time;
//   "test" ticks the test label; "ctrl=1" chooses the control-code set.
// The model (enumerator without MODEL_) and language are set first. Returns false with `error`
// set for a token it cannot read.
bool settingsFor(const QString& model, int language, const QString& setup, PrinterSettings& out,
                 QString& error);
