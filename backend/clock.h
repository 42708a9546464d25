#pragma once

#include <cstdint>
#include <string>

namespace backend {

// Unix time in milliseconds.
std::int64_t now_ms();

// UTC date and time of `ms` as "YYYY-MM-DDTHH:MM:SS.mmmZ".
std::string iso_utc(std::int64_t ms);

}  // namespace backend
