// Headroom from the maximum flow as shown and the required maximum.
#include "sizing/headroom.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "named_case.h"

namespace tarnvik::sizing {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

struct HeadroomCase {
    const char* name;
    double maxFlow;
    double requiredMax;
    std::optional<double> percent;
};

class Headroom : public testing::TestWithParam<HeadroomCase> {};

TEST_P(Headroom, IsTheShareOfTheRangeAboveTheNeed) {
    const HeadroomCase& c = GetParam();
    const std::optional<double> got = HeadroomPercent(c.maxFlow, c.requiredMax);
    ASSERT_EQ(got.has_value(), c.percent.has_value());
    // The double steps in the order of the formula give these bits exactly.
    if (got) {
        EXPECT_EQ(*got, *c.percent);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Headroom,
    testing::Values(
        HeadroomCase{"quarter_above_the_need", 400.0, 300.0, 25.0},
        HeadroomCase{"need_at_the_maximum", 43.8, 43.8, 0.0},
        // The finder's near miss: 600.1 for a need of 600.
        HeadroomCase{"hair_above_the_need", 600.1, 600.0, (600.1 - 600.0) / 600.1 * 100.0},
        // QA60 DN25 L for 60 Nm3/h: the need is 37 % above the maximum.
        HeadroomCase{"need_above_the_maximum", 43.8, 60.0, (43.8 - 60.0) / 43.8 * 100.0},
        HeadroomCase{"zero_maximum", 0.0, 10.0, std::nullopt},
        HeadroomCase{"negative_maximum", -5.0, 10.0, std::nullopt},
        HeadroomCase{"maximum_not_a_number", kNaN, 10.0, std::nullopt},
        HeadroomCase{"maximum_infinite", kInf, 10.0, std::nullopt},
        HeadroomCase{"need_not_a_number", 100.0, kNaN, std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tarnvik::sizing
