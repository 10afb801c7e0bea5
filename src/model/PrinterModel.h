#pragma once

#include <QString>
#include <array>
#include <string_view>

// The thirteen printer models, by index. The index is what the settings record stores and what
// every table (availability, limits, firmware files) is keyed by; lists show models in this order.
enum PrinterModel : int {
    MODEL_TD511,
    MODEL_TD512,
    MODEL_TD513,
    MODEL_TD521,
    MODEL_TD521ZL,
    MODEL_TD531,
    MODEL_HV7100,
    MODEL_HV7200,
    MODEL_HV7200ZL,
    MODEL_HV7300,
    MODEL_WB8600,
    MODEL_KR440,
    MODEL_KR660,
};

inline constexpr int kModelCount = 13;

struct ModelInfo {
    PrinterModel model;
    std::string_view enumerator;  // without "MODEL_", e.g. "TD511"
    std::string_view iniKey;      // settings-file key, with its "="
    std::string_view builtInName;
    int dpi;
};

// A text of the built-in tables (8-bit, as stored) as a QString.
inline QString fromView(std::string_view text) {
    return QString::fromLatin1(text.data(), qsizetype(text.size()));
}

// The model table, indexed by PrinterModel.
const std::array<ModelInfo, kModelCount>& modelTable();

// True for 0..12.
constexpr bool isValidModel(int model) {
    return model >= 0 && model < kModelCount;
}

// The built-in display name of `model`; empty outside 0..12.
QString builtInModelName(int model);

// Resolution of `model` in dots per inch (203 or 300). Outside 0..12 it shows the guard message
// and returns 0.
int On_GetDpi(int model);

// The model whose enumerator (without "MODEL_", case-insensitive) or index is `text`; -1 if none.
int modelFromText(const QString& text);
