#pragma once

#include <QString>
#include <cstdint>

// Formats `seconds` (since the epoch) in local time with the time-format patterns %A (weekday
// name), %m, %d, %Y, %y, %H, %I, %M, %S, %p (AM or PM) and %%. Names are English whatever the
// desktop's language, as printers and their operators expect them.
QString formatLocalTime(const char* pattern, std::int64_t seconds);

// The text beside the picker that names the date and time option 17 sends:
// "Tuesday 12/15/2026 PM 08:39:46".
QString timeSettingText(std::int64_t seconds);
