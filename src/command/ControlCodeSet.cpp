/*
 * Holds the three control-code sets and maps a byte of the normal set to its counterpart in a
 * chosen set.
 */
#include "command/ControlCodeSet.h"

#include <array>

#include "setting/SettingTypes.h"

namespace {

constexpr std::array<ControlCodeSet, 3> kSets{{
    {'\x02', '\x01', '\x1b', '\x0d', '^'},  // Normal
    {'!', '\x01', '[', '\\', '^'},          // Alternate I
    {'~', '^', '\x1b', '\x0d', '@'},        // Alternate II
}};

}  // namespace

// Only the five normal-set codes are mapped; every other byte passes through unchanged.
char ControlCodeSet::substitute(char value) const {
    switch (value) {
        case '\x01':
            return chSoh;
        case '\x02':
            return chStx;
        case '\x0d':
            return chCr;
        case '\x1b':
            return chEsc;
        case '^':
            return chCaret;
        default:
            return value;
    }
}

const ControlCodeSet& controlCodeSet(int nControlCode) {
    // Any index outside the three sets falls back to the normal set.
    return nControlCode >= CTRL_NORMAL && nControlCode <= CTRL_ALT2 ? kSets[nControlCode]
                                                                    : kSets[CTRL_NORMAL];
}
