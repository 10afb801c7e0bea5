#pragma once

// The five bytes that the CMDA language lets the operator replace, so that a printer can be driven
// through a channel that swallows control characters. Every CMDA command begins with chStx or
// chEsc and ends with chCr and a line feed; a raw value byte that happens to equal one of the five
// normal control bytes is replaced by its counterpart of the set. A line feed is never replaced.
struct ControlCodeSet {
    char chStx;
    char chSoh;
    char chEsc;
    char chCr;
    char chCaret;

    // `value` as it is sent under this set: 0x01, 0x02, 0x0D, 0x1B and 0x5E become chSoh, chStx,
    // chCr, chEsc and chCaret; every other byte is sent unchanged.
    char substitute(char value) const;
};

// The set chosen by `nControlCode` (CTRL_NORMAL, CTRL_ALT1, CTRL_ALT2). Any other value gives
// the normal set, which changes nothing.
const ControlCodeSet& controlCodeSet(int nControlCode);
