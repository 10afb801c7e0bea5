#pragma once

#include "setting/PrinterSettings.h"

// Which options each model offers in each language, and whether the control-code radios are
// enabled. One table for the page, the encoders' callers and the command-line companion.

// True when `model` offers option `n` (1..20) in `language`. False for any index out of range.
bool isOptionAvailable(int model, int language, int n);

// True when the model understands the language at all (offers at least one option in it).
bool isLanguageSupported(int model, int language);

// True when the three control-code radios are enabled for this model and language (only ever
// with CMDA).
bool controlCodesEnabled(int model, int language);

// True in the three cells where option 1 stays enabled but is unticked all the same.
bool clearsLabelLength(int model, int language);

// The record side of applying availability: the control-code set back to Normal, and every
// option the current model and language do not offer (plus option 1 in the three extra cells)
// unticked. Does nothing else for a model outside 0..12.
void applyAvailability(PrinterSettings& s);
