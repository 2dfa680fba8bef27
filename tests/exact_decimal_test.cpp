// Decimals the one-operation path cannot read, read exactly with big
// integers: long digit strings, far exponents, ties and the subnormals.
// The expected values are the compiler's own readings of the same
// literals, which are exact, so they are the same on every platform.
#include "core/exact_decimal.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstring>
#include <string>

#include "core/numbers.h"

namespace tarnvik {
namespace {

// Compares bit patterns rather than values, so -0.0 and 0.0 differ and the negative underflow case
// is checked for its sign.
std::uint64_t Bits(double d) {
    std::uint64_t b = 0;
    std::memcpy(&b, &d, sizeof b);
    return b;
}

// One exact-read case: its name, the decimal text and the double the compiler reads from the same
// literal.
struct DecimalCase {
    const char* name;
    std::string text;
    double value;
};

// Prints only the name, so a failure does not print texts such as the 900-digit one.
void PrintTo(const DecimalCase& c, std::ostream* os) {
    *os << c.name;
}

class ReadExactly : public testing::TestWithParam<DecimalCase> {};

// The reader takes the digits after any minus sign as a begin and end pointer, with the sign
// passed separately; the streamed value shows what it gave on failure.
TEST_P(ReadExactly, GivesTheCorrectlyRoundedDouble) {
    const std::string& t = GetParam().text;
    // Each case text is non-empty, so t[0] is always a character.
    const bool negative = t[0] == '-';
    const char* p = t.data() + (negative ? 1 : 0);
    EXPECT_EQ(Bits(ReadDecimalExactly(p, t.data() + t.size(), negative)), Bits(GetParam().value))
        << ReadDecimalExactly(p, t.data() + t.size(), negative);
    // ParseNumber takes this path for these texts, and must agree.
    EXPECT_EQ(Bits(ParseNumber(t)), Bits(GetParam().value));
}

// 2^53 + 1 lies halfway between two doubles; one more digit anywhere
// after it, however far, decides the rounding.
const std::string kHalfway = "9007199254740993";
// 9007199254740993, a point, 900 zeros and a final 1: only that last digit lifts the value above
// the tie, so it rounds up to 9007199254740994.
const std::string kHalfwayAndAHair = kHalfway + "." + std::string(900, '0') + "1";

// The last two cases show reading stops at the first character that does not continue the number:
// at the letter x, and at an e+ that has no digits.
INSTANTIATE_TEST_SUITE_P(
    Texts, ReadExactly,
    testing::Values(
        DecimalCase{"twenty_digits", "12345678901234567890", 12345678901234567890.0},
        DecimalCase{"long_fraction", "0.1000000000000000055511151231257827021181583404541015625",
                    0.1000000000000000055511151231257827021181583404541015625},
        DecimalCase{"tie_to_even_down", kHalfway, 9007199254740992.0},
        DecimalCase{"tie_to_even_up", "9007199254740995", 9007199254740996.0},
        DecimalCase{"just_above_the_tie", "9007199254740993.00000000000000000001",
                    9007199254740994.0},
        DecimalCase{"above_the_tie_past_800_digits", kHalfwayAndAHair, 9007199254740994.0},
        DecimalCase{"far_exponent", "1e23", 1e23},
        DecimalCase{"far_negative_exponent", "1e-23", 1e-23},
        DecimalCase{"many_digits_and_exponent", "123456789012345678901234567890e-40",
                    123456789012345678901234567890e-40},
        DecimalCase{"largest_double", "1.7976931348623157e308", DBL_MAX},
        DecimalCase{"just_below_overflow", "1.797693134862315807e308", DBL_MAX},
        DecimalCase{"overflow", "1.7976931348623159e308", HUGE_VAL},
        DecimalCase{"far_overflow", "1e400", HUGE_VAL},
        DecimalCase{"negative_overflow", "-1e400", -HUGE_VAL},
        DecimalCase{"smallest_normal", "2.2250738585072014e-308", DBL_MIN},
        DecimalCase{"smallest_subnormal", "4.9406564584124654e-324", 0x0.0000000000001p-1022},
        DecimalCase{"below_half_the_smallest", "2.4703282292062327e-324", 0.0},
        DecimalCase{"above_half_the_smallest", "2.4703282292062328e-324", 0x0.0000000000001p-1022},
        DecimalCase{"subnormal_rounded", "1.23456789012345678901e-315",
                    1.23456789012345678901e-315},
        DecimalCase{"far_underflow", "1e-400", 0.0},
        DecimalCase{"negative_underflow", "-1e-400", -0.0},
        DecimalCase{"leading_zeros", "0000000000000000000000012345678901234567890.5e-3",
                    12345678901234567890.5e-3},
        DecimalCase{"zeros_after_the_point", "0.00000000000000000000000000123456789012345678901",
                    0.00000000000000000000000000123456789012345678901},
        DecimalCase{"all_zeros", "0.000000000000000000000000000e999", 0.0},
        DecimalCase{"ends_at_a_letter", "12345678901234567890x9", 12345678901234567890.0},
        DecimalCase{"exponent_without_digits", "12345678901234567890e+", 12345678901234567890.0}),
    [](const auto& info) { return std::string(info.param.name); });

// One power case: its name, the exponent and the correctly rounded double the compiler reads for
// that power.
struct PowerCase {
    const char* name;
    int exponent;
    double value;
};

void PrintTo(const PowerCase& c, std::ostream* os) {
    *os << c.name;
}

class Powers : public testing::TestWithParam<PowerCase> {};

// PowerOfTen goes to infinity at 309 and to zero at -324, and 1e-323 lands on twice the smallest
// subnormal, about 9.88e-324.
TEST_P(Powers, AreCorrectlyRounded) {
    EXPECT_EQ(Bits(PowerOfTen(GetParam().exponent)), Bits(GetParam().value));
}

INSTANTIATE_TEST_SUITE_P(Exponents, Powers,
                         testing::Values(PowerCase{"one", 0, 1.0}, PowerCase{"exact_22", 22, 1e22},
                                         PowerCase{"inexact_23", 23, 1e23},
                                         PowerCase{"tenth", -1, 0.1},
                                         PowerCase{"minus_23", -23, 1e-23},
                                         PowerCase{"largest", 308, 1e308},
                                         PowerCase{"infinite", 309, HUGE_VAL},
                                         PowerCase{"smallest_normal_decade", -307, 1e-307},
                                         PowerCase{"subnormal", -320, 1e-320},
                                         PowerCase{"two_smallest_subnormals", -323, 1e-323},
                                         PowerCase{"zero", -324, 0.0}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tarnvik
