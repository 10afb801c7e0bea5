#pragma once

#include <cstdint>
#include <functional>

// The time source: seconds since the epoch, 64 bits. Tests replace it to get a fixed date.
namespace Clock {

std::int64_t now();

// For tests: `source` answers now() from here on; an empty function restores the system clock.
void setSourceForTests(std::function<std::int64_t()> source);

}  // namespace Clock
