#pragma once

#include <QString>
#include <array>

#include "firmware/FirmwareTable.h"
#include "model/PrinterModel.h"

// The firmware page's own copy of what the settings file says. All strings are empty and all flags
// false when the file could not be read.
struct FirmwareSettings {
    bool iniFound = false;                         // m_bIniFound: the file was opened and read
    bool pLogo = false;                            // m_bPLogo: a non-empty "PLOGO=" value
    bool kLogo = false;                            // m_bKLogo: a non-empty "KLOGO=" value
    std::array<QString, kModelCount> modelNames;   // m_strFwModelName, by PrinterModel
    std::array<QString, kFirmwareRowCount> stems;  // m_strFirmStem, by firmware-table row
    QString printerName;                           // "Printer=": caption of radio 1104
    QString keyboardName;                          // "Keyboard=": caption of radio 1105
    QString information;                           // "[Information]" section: About text

    // The firmware-file stem of (`model`, `language`); empty without a row or a value.
    QString stem(int model, int language) const;
};

// Reads Setwright.ini in installation folder `mainPath`. A file that cannot be opened or read
// gives the empty record, without a message.
FirmwareSettings ReadFirmwareSettings(const QString& mainPath);
