/*
 * Answers, from one fixed table, which options a printer model offers under each command language
 * and whether its control-code radios are enabled, and applies those answers to a PrinterSettings
 * record. Every table query first checks the model and language through inTable, so an index out
 * of range yields false instead of reading past kRows.
 */
#include "setting/Availability.h"

#include <cstdint>
#include <initializer_list>

namespace {

// Builds a bit mask with bit n-1 set for each option number n; for example, options({1, 3, 4})
// sets bits 0, 2 and 3, which gives 13. Being constexpr, it lets the whole table be computed at
// compile time.
constexpr std::uint32_t options(std::initializer_list<int> list) {
    std::uint32_t mask = 0;
    for (int n : list) {
        mask |= 1u << (n - 1);
    }
    return mask;
}

// A zero in byLanguage means the model offers no option in that language, and isLanguageSupported
// reads that as the language being unsupported.
struct ModelRow {
    std::uint32_t byLanguage[kLanguageCount];  // CMDA, CMDB, CMDZ
    bool controlCodesWithCmda;
};

// Indexed by model number in the order of the row labels; the second row's first column is 0, so
// that model does not support the first language.
constexpr ModelRow kRows[kModelCount] = {
    /* TD511    */ {
        {options({1, 3, 4, 5, 8, 9, 11, 13, 17}), options({1, 3, 5, 7, 8, 12, 13, 17}), 0}, true},
    /* TD512    */ {{0, options({1, 3, 5, 7, 8, 12, 13, 17}), 0}, false},
    /* TD513    */
    {{options({1, 2, 3, 4, 7, 8, 9, 13, 17}), options({1, 3, 7, 8, 12, 13, 17}), 0}, false},
    /* TD521    */
    {{options({1, 2, 3, 4, 6, 7, 8, 9, 11, 13, 14, 17}), options({1, 3, 7, 8, 12, 13, 14, 17}), 0},
     true},
    /* TD521ZL  */ {{0, 0, options({1, 3, 7, 8, 13, 14})}, false},
    /* TD531    */
    {{options({1, 2, 3, 4, 6, 8, 9, 11, 13, 17}), options({3, 7, 8, 13, 17}), 0}, true},
    /* HV7100   */
    {{options({1, 2, 3, 4, 6, 8, 9, 11, 13, 15, 17}), options({3, 7, 8, 12, 13, 15, 17}), 0}, true},
    /* HV7200   */
    {{options({1, 3, 4, 7, 8, 9, 10, 15, 17}), options({3, 7, 8, 10, 15, 17}),
      options({1, 3, 7, 8, 10, 13, 14})},
     false},
    /* HV7200ZL */ {{0, 0, options({1, 3, 7, 8, 10, 13, 14})}, false},
    /* HV7300   */
    {{options({1, 3, 4, 7, 8, 9, 10, 11, 15, 17}), options({3, 7, 8, 10, 15, 16, 17}), 0}, true},
    /* WB8600   */ {{options({1, 3, 4, 8, 9, 11, 17}), 0, 0}, true},
    /* KR440    */
    {{options({1, 2, 3, 4, 7, 8, 10, 11, 17, 20}), options({3, 7, 8, 10, 13, 17, 18, 19}), 0},
     true},
    /* KR660    */
    {{options({1, 2, 3, 4, 7, 8, 10, 11, 17, 20}), options({3, 7, 8, 10, 13, 17, 18, 19}), 0},
     true},
};

bool inTable(int model, int language) {
    return isValidModel(model) && language >= 0 && language < kLanguageCount;
}

}  // namespace

// Option n tests bit n-1, the same bit that options() sets, once isValidOption has kept the shift
// in range.
bool isOptionAvailable(int model, int language, int n) {
    return inTable(model, language) && isValidOption(n) &&
           (kRows[model].byLanguage[language] & (1u << (n - 1))) != 0;
}

bool isLanguageSupported(int model, int language) {
    return inTable(model, language) && kRows[model].byLanguage[language] != 0;
}

bool controlCodesEnabled(int model, int language) {
    // Needs both CMDA and the row's flag; the second row's flag is false, so that model never
    // enables the radios.
    return inTable(model, language) && language == LANG_CMDA && kRows[model].controlCodesWithCmda;
}

bool clearsLabelLength(int model, int language) {
    // Compares fixed pairs only, so it needs no range check.
    return (model == MODEL_HV7100 && language == LANG_CMDA) ||
           (model == MODEL_HV7200 && (language == LANG_CMDA || language == LANG_CMDZ));
}

void applyAvailability(PrinterSettings& s) {
    // Runs before the model check, so even a record with an unknown model leaves with the Normal
    // control code.
    s.m_nControlCode = CTRL_NORMAL;
    if (!isValidModel(s.m_nModel)) {
        return;
    }
    for (int n = 1; n <= kOptionCount; ++n) {
        if (!isOptionAvailable(s.m_nModel, s.m_nLanguage, n)) {
            // Both the option flag and its check-box copy are cleared, so neither keeps the tick.
            s.m_bOption[PrinterSettings::opt(n)] = false;
            s.m_bOptionCheck[PrinterSettings::opt(n)] = false;
        }
    }
    // Applied after the loop because option 1 stays available in these cells, so the loop does not
    // clear it.
    if (clearsLabelLength(s.m_nModel, s.m_nLanguage)) {
        s.m_bOption[PrinterSettings::opt(OPT_LABEL_LENGTH)] = false;
        s.m_bOptionCheck[PrinterSettings::opt(OPT_LABEL_LENGTH)] = false;
    }
}
