#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <optional>

#include "model/PrinterModel.h"
#include "setting/SettingTypes.h"

// The rows of the four selection dialogs, how a chosen row maps back to a value, and the texts
// the page shows for the results.

using ModelNames = std::array<QString, kModelCount>;

// Select Printer's rows: with the settings file read, the non-empty names in model order; without
// it, the thirteen built-in names, so that the row number is the model index.
QStringList printerRows(bool iniRead, const ModelNames& names);

// The row Select Printer selects when it opens: with the settings file, the first row equal to
// `currentName` (-1 when none is); without it, the row of `model`.
int printerInitialRow(bool iniRead, const ModelNames& names, const QString& currentName, int model);

// The model of a selected row: with the settings file, the first model whose name equals
// `rowText` (none when no model has that name); without it, the row number.
std::optional<int> printerModelForRow(bool iniRead, const ModelNames& names, int row,
                                      const QString& rowText);

// "CMDA", "CMDB", "CMDZ" and "LPT1" ... "FILE": the rows of Select Language and Select Where, and
// the page's language and interface labels.
QStringList languageRows();
QStringList interfaceRows();
QString languageName(int language);
QString interfaceName(int interface);
bool isSerialInterface(int interface);

// Serial Port Setting: the port name it shows ("COM1" for PORT_COM1, else "COM2") and the fixed
// rows of its four combo boxes.
QString serialPortName(int interface);
QStringList baudRows();
QStringList dataBitsRows();
QStringList parityRows();
QStringList stopBitsRows();

// The protocol text beside the interface, "9600, N, 8, 1, p".
QString protocolText(const SerialSetting& serial);
