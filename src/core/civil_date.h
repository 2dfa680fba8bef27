// Calendar dates of the proleptic Gregorian calendar from a count of days,
// by integer arithmetic of our own: C libraries differ in the years they
// convert (Windows' gmtime stops at 3000), and a date printed on a sheet
// must be the same everywhere.
#pragma once

#include <cstdint>
#include <string>

namespace tarnvik {

struct CivilDate {
    std::int64_t year = 1970;
    int month = 1;  // 1 to 12
    int day = 1;    // 1 to 31
};

// The date that is days after 1970-01-01 (before it for a negative count),
// for any count a 64-bit second count divided by 86400 gives.
CivilDate CivilDateFromDays(std::int64_t days);

// The UTC date of a time given in seconds since 1970-01-01T00:00:00Z.
CivilDate CivilDateFromUnixSeconds(std::int64_t seconds);

// Whether the date is a day of the calendar: month 1 to 12, a day the
// month has (29 February only in a leap year).
bool IsCalendarDay(const CivilDate& date);

// YYYY-MM-DD (ISO 8601), the same text in every locale; empty for a day
// that does not exist and for a year outside 0 to 9999.
std::string IsoDateText(const CivilDate& date);

}  // namespace tarnvik
