/*
 * Builds the rows of the printer, language, interface and serial dialogs and maps a selected row
 * back to a value. Printer rows depend on whether the settings file was read. With it, empty names
 * are skipped, so a row is matched back to its model by its text rather than by its row number.
 */
#include "setting/SelectionLists.h"

namespace {

// Accepts any range of const char* names, such as the language and interface name arrays.
QStringList fromLatin1(const auto& names) {
    QStringList rows;
    for (const char* name : names) {
        rows << QString::fromLatin1(name);
    }
    return rows;
}

}  // namespace

QStringList printerRows(bool iniRead, const ModelNames& names) {
    QStringList rows;
    for (int model = 0; model < kModelCount; ++model) {
        if (!iniRead) {
            rows << builtInModelName(model);
        } else if (!names[model].isEmpty()) {
            rows << names[model];
        }
    }
    return rows;
}

int printerInitialRow(bool iniRead, const ModelNames& names, const QString& currentName,
                      int model) {
    if (!iniRead) {
        return isValidModel(model) ? model : -1;
    }
    // QStringList::indexOf returns -1 when `currentName` is not among the rows.
    return int(printerRows(iniRead, names).indexOf(currentName));
}

std::optional<int> printerModelForRow(bool iniRead, const ModelNames& names, int row,
                                      const QString& rowText) {
    if (!iniRead) {
        return isValidModel(row) ? std::optional<int>(row) : std::nullopt;
    }
    for (int model = 0; model < kModelCount; ++model) {
        // If two models share a name, the lower model index is returned.
        if (names[model] == rowText) {
            return model;
        }
    }
    return std::nullopt;
}

QStringList languageRows() {
    return fromLatin1(kLanguageNames);
}

QStringList interfaceRows() {
    return fromLatin1(kInterfaceNames);
}

QString languageName(int language) {
    // QStringList::value returns an empty string for an index outside the list.
    return languageRows().value(language);
}

QString interfaceName(int interface) {
    return interfaceRows().value(interface);
}

bool isSerialInterface(int interface) {
    return interface == PORT_COM1 || interface == PORT_COM2;
}

QString serialPortName(int interface) {
    // Any interface other than PORT_COM1, including non-serial ones, is shown as "COM2".
    return interface == PORT_COM1 ? QStringLiteral("COM1") : QStringLiteral("COM2");
}

QStringList baudRows() {
    QStringList rows;
    for (int baud : kBaudRates) {
        rows << QString::number(baud);
    }
    return rows;
}

QStringList dataBitsRows() {
    return {QStringLiteral("7"), QStringLiteral("8")};
}

QStringList parityRows() {
    // "Evev" is how the operators have always seen it.
    return {QStringLiteral("None"), QStringLiteral("Evev"), QStringLiteral("Odd")};
}

QStringList stopBitsRows() {
    return {QStringLiteral("1"), QStringLiteral("2")};
}

QString protocolText(const SerialSetting& serial) {
    static constexpr char kParity[] = {'N', 'E', 'O'};
    // An out-of-range baud index is shown as 0, and an out-of-range parity as '?'. Data bits and
    // stop bits show their first choice only for index 0 and the second for anything else. The
    // defaults {6, 1, 0, 0} give "9600, N, 8, 1, p".
    const int baud =
        (serial.nBaud >= 0 && serial.nBaud < int(kBaudRates.size())) ? kBaudRates[serial.nBaud] : 0;
    const QChar parity = (serial.nParity >= 0 && serial.nParity < 3)
                             ? QLatin1Char(kParity[serial.nParity])
                             : QLatin1Char('?');
    return QStringLiteral("%1, %2, %3, %4, p")
        .arg(baud)
        .arg(parity)
        .arg(serial.nDataBits == 0 ? 7 : 8)
        .arg(serial.nStopBits == 0 ? 1 : 2);
}
