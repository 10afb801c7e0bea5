/*
 * Holds the built-in table of the thirteen printer models and answers lookups on it: display name,
 * resolution, and the model that a text names. Each lookup indexes the table directly by model
 * number, which a compile-time check ties to the table order. Numbers outside 0..12 are treated as
 * no model.
 */
#include "model/PrinterModel.h"

#include "app/Prompter.h"
#include "res/Texts.h"

namespace {

constexpr std::array<ModelInfo, kModelCount> kModels{{
    {MODEL_TD511, "TD511", "MD07-51102=", "TD-511", 203},
    {MODEL_TD512, "TD512", "MD07-51202=", "TD-512", 203},
    {MODEL_TD513, "TD513", "MD07-51302=", "TD-513", 203},
    {MODEL_TD521, "TD521", "MD07-52102=", "TD-521", 203},
    {MODEL_TD521ZL, "TD521ZL", "MD07-52102-003=", "TD-521ZL", 203},
    {MODEL_TD531, "TD531", "MD07-53102=", "TD-531", 300},
    {MODEL_HV7100, "HV7100", "MD07-71002=", "HV-7100 (HV-7100+)", 203},
    {MODEL_HV7200, "HV7200", "MD07-72002=", "HV-7200 (HV-7200+)", 203},
    {MODEL_HV7200ZL, "HV7200ZL", "MD07-72002-002=", "HV-7200ZL", 203},
    {MODEL_HV7300, "HV7300", "MD07-73002=", "HV-7300 (HV-7300+)", 300},
    {MODEL_WB8600, "WB8600", "MD07-86002=", "WB-8600", 203},
    {MODEL_KR440, "KR440", "MD07-K4402-000=", "KR-440", 203},
    {MODEL_KR660, "KR660", "MD07-K6602-000=", "KR-660", 300},
}};

// Fails the build if a row is moved, because row i must describe model i: builtInModelName and
// On_GetDpi index kModels by the model number.
constexpr bool tableIsInIndexOrder() {
    for (int i = 0; i < kModelCount; ++i) {
        if (kModels[i].model != i) {
            return false;
        }
    }
    return true;
}
static_assert(tableIsInIndexOrder());

}  // namespace

const std::array<ModelInfo, kModelCount>& modelTable() {
    return kModels;
}

QString builtInModelName(int model) {
    return isValidModel(model) ? fromView(kModels[model].builtInName) : QString();
}

int On_GetDpi(int model) {
    if (!isValidModel(model)) {
        prompter().showMessage(QString::fromLatin1(Texts::kGetDpiGuard));
        return 0;
    }
    return kModels[model].dpi;
}

int modelFromText(const QString& text) {
    bool isNumber = false;
    // A number is taken as an index, so "5" gives MODEL_TD531 and "13" gives -1 without the names
    // being tried.
    const int index = text.toInt(&isNumber);
    if (isNumber) {
        return isValidModel(index) ? index : -1;
    }
    for (const ModelInfo& m : kModels) {
        if (text.compare(fromView(m.enumerator), Qt::CaseInsensitive) == 0) {
            return m.model;
        }
    }
    return -1;
}
