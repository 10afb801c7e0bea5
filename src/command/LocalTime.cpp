#include "command/LocalTime.h"

#include <ctime>

std::optional<LocalDateTime> localDateTime(std::int64_t seconds) {
    const std::time_t t = static_cast<std::time_t>(seconds);
    std::tm tm{};
    if (t != seconds || localtime_r(&t, &tm) == nullptr) {
        return std::nullopt;
    }
    return LocalDateTime{tm.tm_year + 1900,
                         tm.tm_mon + 1,
                         tm.tm_mday,
                         tm.tm_hour,
                         tm.tm_min,
                         tm.tm_sec,
                         tm.tm_wday == 0 ? 7 : tm.tm_wday};
}

std::optional<std::int64_t> secondsFromLocal(const LocalDateTime& local) {
    std::tm tm{};
    tm.tm_year = local.year - 1900;
    tm.tm_mon = local.month - 1;
    tm.tm_mday = local.day;
    tm.tm_hour = local.hour;
    tm.tm_min = local.minute;
    tm.tm_sec = local.second;
    tm.tm_isdst = -1;
    const std::time_t t = std::mktime(&tm);
    // mktime moves fields that name no moment (30 February, a skipped hour) to a real one; only a
    // moment that reads back as given was really meant.
    const std::optional<LocalDateTime> back = localDateTime(t);
    if (!back || back->year != local.year || back->month != local.month || back->day != local.day ||
        back->hour != local.hour || back->minute != local.minute || back->second != local.second) {
        return std::nullopt;
    }
    return std::int64_t(t);
}
