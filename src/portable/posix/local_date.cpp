/*
 * Reads the clock and splits it into a local calendar date; there is no date when either step
 * fails.
 */
#include "portable/local_date.h"

#include <ctime>

namespace tarnvik::portable {

std::optional<CivilDate> LocalDateToday() {
    const std::time_t now = std::time(nullptr);
    std::tm t{};
    if (now == static_cast<std::time_t>(-1) || !localtime_r(&now, &t)) return std::nullopt;
    return CivilDate{t.tm_year + std::int64_t{1900}, t.tm_mon + 1, t.tm_mday};
}

}  // namespace tarnvik::portable
