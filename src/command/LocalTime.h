#pragma once

#include <cstdint>
#include <optional>

// A moment in the local time zone (the process's TZ), as the printer's clock is set.
struct LocalDateTime {
    int year;     // four digits
    int month;    // 1..12
    int day;      // 1..31
    int hour;     // 0..23
    int minute;   // 0..59
    int second;   // 0..59 (60 in a leap second)
    int weekday;  // 1 Monday .. 7 Sunday

    friend bool operator==(const LocalDateTime&, const LocalDateTime&) = default;
};

// `seconds` since the epoch in local time; nothing for a moment beyond the calendar's range.
std::optional<LocalDateTime> localDateTime(std::int64_t seconds);

// The seconds since the epoch of a local date and time (the weekday is ignored). Nothing when the
// fields name no such moment: 30 February, 25:00, or a time skipped by a daylight-saving change.
std::optional<std::int64_t> secondsFromLocal(const LocalDateTime& local);
