// Dates from day and second counts by the library's own arithmetic: the
// same on every platform, for every year a sheet can carry, where C
// libraries stop early (Windows' gmtime at the year 3000).
#include "core/civil_date.h"

#include <gtest/gtest.h>

#include <string>

namespace tarnvik {
namespace {

struct DateCase {
    const char* name;
    std::int64_t seconds;
    const char* date;
};

void PrintTo(const DateCase& c, std::ostream* os) {
    *os << c.name;
}

class CivilDateOfSeconds : public testing::TestWithParam<DateCase> {};

TEST_P(CivilDateOfSeconds, IsTheUtcDate) {
    EXPECT_EQ(IsoDateText(CivilDateFromUnixSeconds(GetParam().seconds)), GetParam().date);
}

INSTANTIATE_TEST_SUITE_P(
    Moments, CivilDateOfSeconds,
    testing::Values(DateCase{"epoch", 0, "1970-01-01"},
                    DateCase{"last_second_of_1969", -1, "1969-12-31"},
                    DateCase{"leap_day_2024", 1709164800, "2024-02-29"},
                    DateCase{"after_leap_day_2024", 1709251200, "2024-03-01"},
                    DateCase{"century_2000_is_leap", 951782400, "2000-02-29"},
                    DateCase{"century_2100_is_not", 4107542400, "2100-03-01"},
                    DateCase{"year_3000_where_windows_stops", 32503680000, "3000-01-01"},
                    DateCase{"year_3001", 32535216000, "3001-01-01"},
                    DateCase{"last_second_of_9999", 253402300799, "9999-12-31"},
                    DateCase{"year_1", -62135596800, "0001-01-01"}),
    [](const auto& info) { return std::string(info.param.name); });

// Every day of four centuries, against a plain count of days per month.
TEST(CivilDate, FollowsTheCalendarDayByDay) {
    CivilDate expected{1970, 1, 1};
    const auto daysIn = [](std::int64_t y, int m) {
        constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
        const bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
        return m == 2 && leap ? 29 : kDays[m - 1];
    };
    for (std::int64_t day = 0; day < 146097; ++day) {
        const CivilDate d = CivilDateFromDays(day);
        ASSERT_EQ(IsoDateText(d), IsoDateText(expected)) << "day " << day;
        if (++expected.day > daysIn(expected.year, expected.month)) {
            expected.day = 1;
            if (++expected.month > 12) {
                expected.month = 1;
                ++expected.year;
            }
        }
    }
}

}  // namespace
}  // namespace tarnvik
