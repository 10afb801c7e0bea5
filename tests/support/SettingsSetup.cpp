/*
 * Builds a PrinterSettings record from a model name, a language and a one-line setup. Tokens are
 * applied in order, so a later token for the same option overwrites an earlier one. The first
 * unreadable token stops the build with a message.
 */
#include "support/SettingsSetup.h"

#include <QRegularExpression>

#include "command/LocalTime.h"
#include "model/SettingsFile.h"

bool settingsFor(const QString& model, int language, const QString& setup, PrinterSettings& out,
                 QString& error) {
    out = makePrinterSettings(SettingsFileContents{});
    out.m_nModel = modelFromText(model);
    out.m_nLanguage = language;
    // Model and language are stored before this check, so a failed call still leaves them set in
    // out.
    if (out.m_nModel < 0) {
        error = QStringLiteral("unknown model ") + model;
        return false;
    }
    static const QRegularExpression option(QStringLiteral("^(\\d+)=(-?\\d+)(in10|mm|dot)?$"));
    const QStringList tokens = setup.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (const QString& token : tokens) {
        if (token == QLatin1String("test")) {
            out.m_bTestCommand = true;
        } else if (token.startsWith(QLatin1String("ctrl="))) {
            out.m_nControlCode = token.mid(5).toInt();
        } else if (token.startsWith(QLatin1String("17="))) {
            const std::optional<std::int64_t> seconds = parseLocalDateTime(token.mid(3));
            if (!seconds) {
                error = QStringLiteral("no such local time: ") + token;
                return false;
            }
            out.m_timeSetting = *seconds;
            out.m_bOption[PrinterSettings::opt(OPT_TIME_SETTING)] = true;
        } else if (const auto m = option.match(token); m.hasMatch()) {
            const int n = m.captured(1).toInt();
            const int v = m.captured(2).toInt();
            const QString unit = m.captured(3);
            if (!isValidOption(n)) {
                error = QStringLiteral("no option ") + token;
                return false;
            }
            // Without a unit, the number goes straight into the 0.1 inch slot with no mm or dots
            // derived, as a choice index needs. The unit in10 falls through to UNIT_INCH10.
            if (unit.isEmpty()) {
                out.m_nValue[PrinterSettings::opt(n)] = v;
            } else {
                applyValueEntry(out, n,
                                unit == QLatin1String("mm")    ? UNIT_MM
                                : unit == QLatin1String("dot") ? UNIT_DOT
                                                               : UNIT_INCH10,
                                v);
            }
            out.m_bOption[PrinterSettings::opt(n)] = true;
        } else {
            error = QStringLiteral("cannot read ") + token;
            return false;
        }
    }
    return true;
}
