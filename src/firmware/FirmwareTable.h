#pragma once

#include <QString>
#include <array>
#include <optional>
#include <string_view>

#include "firmware/FirmwareTypes.h"

struct FirmwareSettings;

// One row of the firmware table: what a printer download of one model and language sends and
// which firmware identity belongs to the pair. MODEL_TD513 has no rows of its own; it uses the
// rows of MODEL_TD521.
struct FirmwareRow {
    int model;                  // PrinterModel
    int language;               // Language
    std::string_view loader;    // loader image file name
    bool loaderInFirmwareDir;   // true: below the installation folder's Firmware folder;
                                // false: a bare name, opened in the working directory
    std::string_view stemKey;   // settings-file key whose value is the firmware-file stem
    std::string_view lifeFile;  // empty: the download sends no life file
    std::string_view identity;  // firmware identity of the pair
};

inline constexpr int kFirmwareRowCount = 21;

// Every row, in settings-file key order. The index of a row is also the index of its stem in
// FirmwareSettings::stems.
const std::array<FirmwareRow, kFirmwareRowCount>& firmwareTable();

// The row index of (`model`, `language`), or -1 when the pair has no row (also for an index
// outside its range).
int firmwareRowIndex(int model, int language);

// The row of (`model`, `language`), or nullptr.
const FirmwareRow* firmwareRow(int model, int language);

// Full name of the row's loader: for a loader of the Firmware folder, `mainPath` followed by
// "Firmware" and the file name, each after the native separator; otherwise the bare file name.
QString loaderPath(const FirmwareRow& row, const QString& mainPath);

// What GetIdenFile fills in for the page.
struct FirmwareFiles {
    QString loader;      // m_strLoaderFile
    QString firmFile;    // m_strFirmFile: the proposed file name, the stem + ".bin", or empty
    QString lifeFile;    // m_strLifeFile
    QString supportVer;  // m_strSupportVer
};

// Looks up (`model`, `language`) and writes the row into `files` and `stem`: loader path, stem,
// the stem + ".bin" as firmware file (empty stem: empty name), the life file when the row has one
// (a row without one leaves `files.lifeFile` as it was) and the identity as supportVer. A pair
// without a row returns false and changes nothing. A model outside 0..12 shows the guard message
// and returns false, changing nothing.
bool GetIdenFile(const FirmwareSettings& settings, const QString& mainPath, int model, int language,
                 FirmwareFiles& files, QString& stem);

// The supported-version text label 1137 shows: "Later than Ver. " followed by the pair's entry,
// or "Later than Ver. " alone when the pair has none or the indices are out of range.
QString supportedVersionText(int model, int language);

// The pair's supported-version entry without the leading words; empty when it has none.
QString supportedVersion(int model, int language);

// How the printer download of (`model`, `language`) sends its final files. Every pair of valid
// indices has a mode, with or without a firmware-table row; nothing outside the range.
std::optional<FirmwareStage> finalStage(int model, int language);

// Whether the printer download of `model` sends "H1" after the loader.
bool runsH1Stage(int model);

// "life", "whole" or "split".
const char* stageName(FirmwareStage stage);
