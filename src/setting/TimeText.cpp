#include "setting/TimeText.h"

#include <QLocale>

#include "command/LocalTime.h"

namespace {

QString twoDigits(int v) {
    return QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0'));
}

}  // namespace

QString formatLocalTime(const char* pattern, std::int64_t seconds) {
    const std::optional<LocalDateTime> t = localDateTime(seconds);
    if (!t) {
        return QString();
    }
    QString out;
    for (const char* p = pattern; *p; ++p) {
        if (*p != '%' || !p[1]) {
            out += QLatin1Char(*p);
            continue;
        }
        switch (*++p) {
            case 'A':
                out += QLocale::c().dayName(t->weekday, QLocale::LongFormat);
                break;
            case 'm':
                out += twoDigits(t->month);
                break;
            case 'd':
                out += twoDigits(t->day);
                break;
            case 'Y':
                out += QString::number(t->year);
                break;
            case 'y':
                out += twoDigits(t->year % 100);
                break;
            case 'H':
                out += twoDigits(t->hour);
                break;
            case 'I':
                out += twoDigits(t->hour % 12 == 0 ? 12 : t->hour % 12);
                break;
            case 'M':
                out += twoDigits(t->minute);
                break;
            case 'S':
                out += twoDigits(t->second);
                break;
            case 'p':
                out += t->hour < 12 ? QLatin1String("AM") : QLatin1String("PM");
                break;
            default:
                out += QLatin1Char(*p);
                break;
        }
    }
    return out;
}

QString timeSettingText(std::int64_t seconds) {
    return formatLocalTime("%A %m/%d/%Y %p %I:%M:%S", seconds);
}
