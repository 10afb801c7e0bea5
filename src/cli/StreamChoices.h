#pragma once

#include <QString>
#include <vector>

#include "cli/CliArgs.h"
#include "setting/PrinterSettings.h"

// The choices that make a command stream, shared by `encode` and `send`: model, language,
// installation folder, ticked options with their values, control-code set and test label. They are
// checked exactly as the Printer Setting page checks them.
std::vector<CliOption> streamOptions();

// Help lines of those options.
QString streamOptionsHelp();

// Fills `s` from the options, as the page would hold it after the same choices. False with
// `error` set for anything the page would not accept.
bool readStreamChoices(const CliArgs& args, PrinterSettings& s, QString& error);
