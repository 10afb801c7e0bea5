/*
 * Formats a count of seconds since the epoch as local time, using a hand-written subset of
 * strftime conversions. Day names come from the C locale, so the output does not depend on the
 * system language. A time that QDateTime cannot represent gives an empty string.
 */
#include "setting/TimeText.h"

#include <QDateTime>
#include <QLocale>

namespace {

QString twoDigits(int v) {
    return QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0'));
}

}  // namespace

QString formatLocalTime(const char* pattern, std::int64_t seconds) {
    const QDateTime t = QDateTime::fromSecsSinceEpoch(seconds, Qt::LocalTime);
    if (!t.isValid()) {
        return {};
    }
    const QDate d = t.date();
    const QTime h = t.time();
    QString out;
    for (const char* p = pattern; *p; ++p) {
        // A '%' at the very end of the pattern is copied as it is.
        if (*p != '%' || !p[1]) {
            out += QLatin1Char(*p);
            continue;
        }
        switch (*++p) {
            case 'A':
                out += QLocale::c().dayName(d.dayOfWeek(), QLocale::LongFormat);
                break;
            case 'm':
                out += twoDigits(d.month());
                break;
            case 'd':
                out += twoDigits(d.day());
                break;
            case 'Y':
                out += QString::number(d.year());
                break;
            case 'y':
                out += twoDigits(d.year() % 100);
                break;
            case 'H':
                out += twoDigits(h.hour());
                break;
            case 'I':
                // Hours use a 12-hour clock, so hour 0 becomes 12 and hour 13 becomes 01.
                out += twoDigits(h.hour() % 12 == 0 ? 12 : h.hour() % 12);
                break;
            case 'M':
                out += twoDigits(h.minute());
                break;
            case 'S':
                out += twoDigits(h.second());
                break;
            case 'p':
                out += h.hour() < 12 ? QLatin1String("AM") : QLatin1String("PM");
                break;
            // An unknown conversion outputs just the character after '%', so "%%" gives "%".
            default:
                out += QLatin1Char(*p);
                break;
        }
    }
    return out;
}

QString timeSettingText(std::int64_t seconds) {
    // Gives the day name, the date as month/day/four-digit year, AM or PM, then a 12-hour time
    // with seconds.
    return formatLocalTime("%A %m/%d/%Y %p %I:%M:%S", seconds);
}
