/*
 * Holds two constant tables for printer firmware. The first has rows keyed by model and language
 * that name the loader, the stem key, the life file and the identity. The second has per-model
 * entries for the supported-version text, the final stage and "H1". Lookups in both map
 * MODEL_TD513 to MODEL_TD521 and reject indices out of range. GetIdenFile copies a row and its
 * stem from FirmwareSettings; the other queries read the per-model table, which has values even
 * for pairs with no row.
 */
#include "firmware/FirmwareTable.h"

#include <algorithm>

#include "app/MainPath.h"
#include "app/Prompter.h"
#include "firmware/FirmwareSettings.h"
#include "model/PrinterModel.h"
#include "res/Texts.h"
#include "setting/SettingTypes.h"

namespace {

// Row order fixes each row's index, which is also the index of its stem in FirmwareSettings::stems
// and the order ReadFirmwareSettings reads the stem keys in, so inserting or moving a row shifts
// both.
constexpr std::array<FirmwareRow, kFirmwareRowCount> kRows{{
    // model, language, loader, in Firmware folder, stem key, life file, identity
    {MODEL_TD511, LANG_CMDA, "511J3.ABS", false, "FWIM07-511021=", "511ALIFE.bin", "M1A0-1.31"},
    {MODEL_TD511, LANG_CMDB, "511J3.ABS", false, "FWIM07-511022=", "511BLIFE.bin", "M1B0-1.31"},
    {MODEL_TD512, LANG_CMDB, "512J3.ABS", false, "FWIM07-512022=", "512BLIFE.bin", "M2B0-1.41"},
    {MODEL_TD521, LANG_CMDA, "N2dj3.ABS", false, "FWIM07-521021=", "N2DLIFE.bin", "N2A2-3.00"},
    {MODEL_TD521, LANG_CMDB, "521.ABS", true, "FWIM07-521022=", "", "N2B2-2.23"},
    {MODEL_TD521ZL, LANG_CMDZ, "N2ZJ3.ABS", false, "FWIM07-52102-0033=", "N2ZLIFE.bin",
     "N2Z0-1.11"},
    {MODEL_TD531, LANG_CMDA, "531.ABS", true, "FWIM07-531021=", "", "N3A1-2.13"},
    {MODEL_TD531, LANG_CMDB, "531.ABS", true, "FWIM07-531022=", "", "N3B1-2.13"},
    {MODEL_HV7100, LANG_CMDA, "V1dj3.ABS", false, "FWIM07-710021=", "V1DLIFE.bin", "V1A0-2.31"},
    {MODEL_HV7100, LANG_CMDB, "7100.ABS", true, "FWIM07-710022=", "", "V1B0-2.00"},
    {MODEL_HV7200, LANG_CMDA, "V2dj3.ABS", false, "FWIM07-720021=", "V2DLIFE.bin", "V2A0-5.00"},
    {MODEL_HV7200, LANG_CMDB, "7200.ABS", true, "FWIM07-720022=", "", "V2B0-1.36"},
    {MODEL_HV7200, LANG_CMDZ, "V2ZJ3.ABS", false, "FWIM07-720023=", "V2ZLIFE.bin", "V2Z0-1.04"},
    {MODEL_HV7200ZL, LANG_CMDZ, "V2ZJ3.ABS", false, "FWIM07-72002-0023=", "V2ZLIFE.bin",
     "V2Z0-1.04"},
    {MODEL_HV7300, LANG_CMDA, "7300.ABS", true, "FWIM07-730021=", "", "V3A0-4.00"},
    {MODEL_HV7300, LANG_CMDB, "7300.ABS", true, "FWIM07-730022=", "", "V3B0-3.10"},
    {MODEL_WB8600, LANG_CMDA, "W2dj3.ABS", false, "FWIM07-860021=", "W2DLIFE.bin", "W6A0-2.00"},
    {MODEL_KR440, LANG_CMDA, "Q4dj3.ABS", false, "FWIM07-K4402-0001=", "Q4DLIFE.bin", "Q2A0-2.00"},
    {MODEL_KR440, LANG_CMDB, "K440.ABS", true, "FWIM07-K4402-0002=", "", "Q2B0-1.00"},
    {MODEL_KR660, LANG_CMDA, "K660.ABS", true, "FWIM07-K6602-0001=", "", "Q3A0-1.00"},
    {MODEL_KR660, LANG_CMDB, "K660.ABS", true, "FWIM07-K6602-0002=", "", "Q3B0-1.00"},
}};

// What the download and the page know per model, whatever the table rows say: the supported
// version each language needs (empty: none), the final stage of each language, and whether "H1"
// is sent. MODEL_TD513 is looked up as MODEL_TD521.
struct ModelFirmware {
    int model;
    std::array<std::string_view, kLanguageCount> supported;  // CMDA, CMDB, CMDZ
    std::array<FirmwareStage, kLanguageCount> stage;         // CMDA, CMDB, CMDZ
    bool h1;
};

constexpr FirmwareStage L = STAGE_LIFE;
constexpr FirmwareStage W = STAGE_WHOLE;
constexpr FirmwareStage S = STAGE_SPLIT;

// Twelve entries, none for MODEL_TD513, hence kModelCount - 1. A model with no entry gets nullptr
// from modelFirmware, and so no version, no stage and no "H1".
constexpr std::array<ModelFirmware, kModelCount - 1> kModels{{
    {MODEL_TD511, {"M1A0-1.31", "M1B0-1.31", ""}, {L, L, L}, true},
    {MODEL_TD512, {"", "M2B0-1.41", ""}, {L, L, L}, true},
    {MODEL_TD521, {"N2A2-3.00", "N2B2-2.23", ""}, {L, S, S}, true},
    {MODEL_TD521ZL, {"", "", "N2Z0-1.11"}, {L, W, L}, false},
    {MODEL_TD531, {"N3A1-2.13", "N3B1-2.13", ""}, {W, W, W}, false},
    // The CMDB entry reads "V1A0" although the firmware identity of the pair is "V1B0-2.00";
    // it is the text operators have always been shown.
    {MODEL_HV7100, {"V1A0-2.31", "V1A0-2.00", ""}, {L, S, S}, true},
    {MODEL_HV7200, {"V2A0-5.00", "V2B0-1.36", "V2Z0-1.04"}, {L, W, L}, false},
    {MODEL_HV7200ZL, {"", "", "V2Z0-1.04"}, {L, W, L}, false},
    {MODEL_HV7300, {"V3A0-4.00", "V3B0-3.10", ""}, {W, W, W}, false},
    {MODEL_WB8600, {"W6A0-2.00", "", ""}, {L, W, L}, false},
    {MODEL_KR440, {"Q2A0-2.00", "Q2B0-1.00", ""}, {L, W, L}, false},
    // CMDZ has a supported version but no firmware-table row.
    {MODEL_KR660, {"Q3A0-1.00", "Q3B0-1.00", "Q3B0-1.00"}, {W, W, W}, false},
}};

// MODEL_TD513 takes the firmware of MODEL_TD521.
int firmwareModel(int model) {
    return model == MODEL_TD513 ? MODEL_TD521 : model;
}

// Validity is checked on the caller's model before the MODEL_TD513 mapping, then a linear search
// runs; for example, MODEL_TD513 returns the MODEL_TD521 entry.
const ModelFirmware* modelFirmware(int model) {
    if (!isValidModel(model)) {
        return nullptr;
    }
    const int key = firmwareModel(model);
    const auto it = std::find_if(kModels.begin(), kModels.end(),
                                 [key](const ModelFirmware& m) { return m.model == key; });
    return it == kModels.end() ? nullptr : &*it;
}

bool isValidLanguage(int language) {
    return language >= 0 && language < kLanguageCount;
}

}  // namespace

const std::array<FirmwareRow, kFirmwareRowCount>& firmwareTable() {
    return kRows;
}

// A linear scan returns the first row with the mapped model and the language; for example,
// (MODEL_TD513, LANG_CMDB) finds the MODEL_TD521 CMDB row at index 4.
int firmwareRowIndex(int model, int language) {
    if (!isValidModel(model) || !isValidLanguage(language)) {
        return -1;
    }
    const int key = firmwareModel(model);
    for (int i = 0; i < kFirmwareRowCount; ++i) {
        if (kRows[i].model == key && kRows[i].language == language) {
            return i;
        }
    }
    return -1;
}

const FirmwareRow* firmwareRow(int model, int language) {
    const int index = firmwareRowIndex(model, language);
    return index < 0 ? nullptr : &kRows[index];
}

QString loaderPath(const FirmwareRow& row, const QString& mainPath) {
    const QString name = fromView(row.loader);
    if (!row.loaderInFirmwareDir) {
        return name;
    }
    return MainPath::join(mainPath, {QStringLiteral("Firmware"), name});
}

bool GetIdenFile(const FirmwareSettings& settings, const QString& mainPath, int model, int language,
                 FirmwareFiles& files, QString& stem) {
    // The guard message is shown only for an invalid model; an invalid language, or a pair with no
    // row, returns false silently.
    if (!isValidModel(model)) {
        prompter().showMessage(QString::fromLatin1(Texts::kGetIdenFileGuard));
        return false;
    }
    const int index = firmwareRowIndex(model, language);
    if (index < 0) {
        return false;
    }
    const FirmwareRow& row = kRows[index];
    files.loader = loaderPath(row, mainPath);
    stem = settings.stems[index];
    // Example: stem "ABC" gives "ABC.bin", while an empty stem gives an empty name rather than
    // ".bin".
    files.firmFile = stem.isEmpty() ? QString() : stem + QStringLiteral(".bin");
    if (!row.lifeFile.empty()) {
        files.lifeFile = fromView(row.lifeFile);
    }
    // supportVer comes from the row's identity, which can differ from supportedVersion(): for
    // MODEL_HV7100 CMDB the row gives "V1B0-2.00" while kModels gives "V1A0-2.00".
    files.supportVer = fromView(row.identity);
    return true;
}

QString supportedVersion(int model, int language) {
    const ModelFirmware* m = modelFirmware(model);
    // Both failures give an empty string, which supportedVersionText turns into the prefix alone.
    if (m == nullptr || !isValidLanguage(language)) {
        return {};
    }
    return fromView(m->supported[language]);
}

QString supportedVersionText(int model, int language) {
    return QString::fromLatin1(Texts::kSupportedVersionPrefix) + supportedVersion(model, language);
}

// Any model with a kModels entry has a stage for every language, even with no row; for example,
// (MODEL_TD512, LANG_CMDA) gives STAGE_LIFE.
std::optional<FirmwareStage> finalStage(int model, int language) {
    const ModelFirmware* m = modelFirmware(model);
    if (m == nullptr || !isValidLanguage(language)) {
        return std::nullopt;
    }
    return m->stage[language];
}

// A model with no entry gives false; MODEL_TD513 takes true from MODEL_TD521.
bool runsH1Stage(int model) {
    const ModelFirmware* m = modelFirmware(model);
    return m != nullptr && m->h1;
}

const char* stageName(FirmwareStage stage) {
    switch (stage) {
        case STAGE_LIFE:
            return "life";
        case STAGE_WHOLE:
            return "whole";
        case STAGE_SPLIT:
            return "split";
    }
    // Reached only for a value outside the three enumerators, which gives an empty string.
    return "";
}
