#pragma once

#include <QString>
#include <cstdint>
#include <optional>

// The seconds since the epoch of a local date and time written "YYYY-MM-DDTHH:MM:SS", as the
// printer's clock is set from it. Nothing when the text is not in that form or names no moment:
// 30 February, 24:00, or a time skipped by a change to daylight-saving time.
std::optional<std::int64_t> parseLocalDateTime(const QString& text);
