/*
 * Converts day counts and Unix seconds into proleptic Gregorian dates and writes them as
 * YYYY-MM-DD. CivilDateFromUnixSeconds floors seconds to whole days and hands them to
 * CivilDateFromDays. IsoDateText checks the date with IsCalendarDay before writing zero-padded
 * fields through AppendDigits.
 */
#include "core/civil_date.h"

namespace tarnvik {

namespace {

// Floor division, so that the days before 1970 fall into the right era.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
    // C++ division truncates toward zero, so it is stepped down by one when the signs differ and a
    // remainder is left: FloorDiv(-1, 86400) gives -1 (1969-12-31), not 0.
    const std::int64_t q = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

// Collects digits least significant first, then writes them in reverse after padding zeros, so
// month 3 becomes "03"; callers pass only non-negative values.
void AppendDigits(std::string& out, std::int64_t value, int width) {
    char digits[24];
    int n = 0;
    do {
        digits[n++] = static_cast<char>('0' + value % 10);
        value /= 10;
    } while (value > 0);
    for (int i = n; i < width; ++i) out += '0';
    while (n > 0) out += digits[--n];
}

}  // namespace

// Eras of 400 years (146097 days) starting on 0000-03-01, so that the leap
// day ends each year of the era (Howard Hinnant's civil_from_days).
CivilDate CivilDateFromDays(std::int64_t days) {
    // For days 0: z 719468, era 4, dayOfEra 135080, yearOfEra 369, dayOfYear 306, monthFromMarch
    // 10, giving day 1, month 1, year 369 + 1600 + 1 = 1970.
    const std::int64_t z = days + 719468;  // days since 0000-03-01
    const std::int64_t era = FloorDiv(z, 146097);
    const std::int64_t dayOfEra = z - era * 146097;  // 0 to 146096
    const std::int64_t yearOfEra =
        (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;  // 0 to 399
    const std::int64_t dayOfYear =
        dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);  // 0 to 365
    const std::int64_t monthFromMarch = (5 * dayOfYear + 2) / 153;       // 0 to 11
    CivilDate date;
    date.day = static_cast<int>(dayOfYear - (153 * monthFromMarch + 2) / 5 + 1);
    date.month = static_cast<int>(monthFromMarch < 10 ? monthFromMarch + 3 : monthFromMarch - 9);
    // The year runs from March, so January and February belong to the following calendar year.
    date.year = yearOfEra + era * 400 + (date.month <= 2 ? 1 : 0);
    return date;
}

CivilDate CivilDateFromUnixSeconds(std::int64_t seconds) {
    return CivilDateFromDays(FloorDiv(seconds, 86400));
}

bool IsCalendarDay(const CivilDate& date) {
    if (date.month < 1 || date.month > 12 || date.day < 1) return false;
    const bool leap = (date.year % 4 == 0 && date.year % 100 != 0) || date.year % 400 == 0;
    constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return date.day <= (date.month == 2 && leap ? 29 : kDays[date.month - 1]);
}

std::string IsoDateText(const CivilDate& date) {
    if (date.year < 0 || date.year > 9999 || !IsCalendarDay(date)) return {};
    std::string text;
    AppendDigits(text, date.year, 4);
    text += '-';
    AppendDigits(text, date.month, 2);
    text += '-';
    AppendDigits(text, date.day, 2);
    return text;
}

}  // namespace tarnvik
