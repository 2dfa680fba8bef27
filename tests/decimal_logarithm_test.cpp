// The common logarithm and decades of the chart axes: exact at the powers
// of ten, close to the C library's log10 elsewhere, and the same bits on
// every platform because only IEEE operations make it.
#include "core/decimal_logarithm.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>
#include <random>

#include "core/exact_decimal.h"

namespace tarnvik {
namespace {

TEST(Log10, IsExactForEveryNormalPowerOfTen) {
    for (int e = -307; e <= 308; ++e) EXPECT_EQ(Log10(PowerOfTen(e)), e) << "10^" << e;
}

TEST(Log10, SpecialValues) {
    EXPECT_EQ(Log10(0.0), -HUGE_VAL);
    EXPECT_EQ(Log10(-0.0), -HUGE_VAL);
    EXPECT_TRUE(std::isnan(Log10(-1.0)));
    EXPECT_TRUE(std::isnan(Log10(std::numeric_limits<double>::quiet_NaN())));
    EXPECT_EQ(Log10(HUGE_VAL), HUGE_VAL);
}

// Within one unit in the last place of the C library's log10, over the
// whole range, the subnormals included.
TEST(Log10, AgreesWithTheCLibraryWithinAnUlp) {
    std::mt19937_64 random(11);
    std::uniform_real_distribution<double> exponent(-1074.0, 1024.0);
    int worst = 0;
    double worstAt = 0.0;
    for (int i = 0; i < 200000; ++i) {
        const double x = std::exp2(exponent(random));
        if (x == 0.0 || std::isinf(x)) continue;
        const double ours = Log10(x);
        const double theirs = std::log10(x);
        const double ulp = std::nextafter(std::fabs(theirs), HUGE_VAL) - std::fabs(theirs);
        const int off = static_cast<int>(std::fabs(ours - theirs) / ulp + 0.5);
        if (off > worst) {
            worst = off;
            worstAt = x;
        }
    }
    EXPECT_LE(worst, 1) << "at " << worstAt;
}

struct DecadeCase {
    const char* name;
    double x;
    int below;
    int above;
};

void PrintTo(const DecadeCase& c, std::ostream* os) {
    *os << c.name;
}

class Decades : public testing::TestWithParam<DecadeCase> {};

TEST_P(Decades, EncloseTheNumber) {
    EXPECT_EQ(DecadeAtOrBelow(GetParam().x), GetParam().below);
    EXPECT_EQ(DecadeAtOrAbove(GetParam().x), GetParam().above);
}

INSTANTIATE_TEST_SUITE_P(
    Numbers, Decades,
    testing::Values(DecadeCase{"power", 1000.0, 3, 3},
                    DecadeCase{"just_below_a_power", 999.9999999999999, 2, 3},
                    DecadeCase{"just_above_a_power", 1000.0000000000001, 3, 4},
                    DecadeCase{"between", 5.3, 0, 1}, DecadeCase{"below_one", 0.05, -2, -1},
                    DecadeCase{"inexact_power", 1e23, 23, 23},
                    DecadeCase{"largest", DBL_MAX, 308, 309},
                    DecadeCase{"smallest_subnormal", 0x0.0000000000001p-1022, -324, -323}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tarnvik
