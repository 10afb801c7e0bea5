/*
 * Builds the line settings for a serial open: each URI option replaces its argument, and otherwise
 * the argument is checked, so the first bad argument without an option returns an error and no
 * settings.
 */
#include "port/LineSettings.h"

QString SerialLineSettings::toString() const {
    // Indexed by the SerialParity value, so the order must stay None, Even, Odd.
    static const char parityLetters[] = {'N', 'E', 'O'};
    // For 19200 baud, 7 data bits, even parity and 2 stop bits this gives "19200 7E2".
    QString text = QStringLiteral("%1 %2%3%4")
                       .arg(baudRate)
                       .arg(dataBits)
                       .arg(QLatin1Char(parityLetters[int(parity)]))
                       .arg(stopBits);
    if (flow == SerialFlow::Soft) {
        text += QLatin1String(" soft");
    } else if (flow == SerialFlow::Hard) {
        text += QLatin1String(" hard");
    }
    return text;
}

std::optional<qint32> baudRateForCode(int baudCode) {
    if (baudCode < 1 || baudCode > int(kBaudRates.size())) {
        return std::nullopt;
    }
    // Codes are 1-based: code 1 reads the first entry of kBaudRates.
    return kBaudRates[std::size_t(baudCode - 1)];
}

LineSettingsResult serialLineSettings(int baudCode, int dataBits, int parity, int stopBits,
                                      const SerialOptions& options) {
    SerialLineSettings line;

    // An option bypasses the check of its argument, so a bad baud code next to a baud option still
    // succeeds.
    if (options.baud) {
        line.baudRate = *options.baud;
    } else if (const std::optional<qint32> rate = baudRateForCode(baudCode)) {
        line.baudRate = *rate;
    } else {
        return {std::nullopt, QStringLiteral("baud code %1 is not 1 to 15").arg(baudCode)};
    }

    if (options.dataBits) {
        line.dataBits = *options.dataBits;
    } else if (dataBits == 0 || dataBits == 7 || dataBits == 8) {
        line.dataBits = dataBits == 0 ? 8 : dataBits;
    } else {
        return {std::nullopt, QStringLiteral("%1 data bits is not 7 or 8").arg(dataBits)};
    }

    if (options.parity) {
        line.parity = *options.parity;
    } else if (parity >= 0 && parity <= 2) {
        // The cast relies on the codes 0, 1, 2 matching the enum order None, Even, Odd.
        line.parity = SerialParity(parity);
    } else {
        return {std::nullopt,
                QStringLiteral("parity %1 is not 0 (none), 1 (even) or 2 (odd)").arg(parity)};
    }

    if (options.stopBits) {
        line.stopBits = *options.stopBits;
    } else if (stopBits >= 0 && stopBits <= 2) {
        line.stopBits = stopBits == 0 ? 1 : stopBits;
    } else {
        return {std::nullopt, QStringLiteral("%1 stop bits is not 1 or 2").arg(stopBits)};
    }

    line.flow = options.flow.value_or(SerialFlow::None);
    return {line, {}};
}
