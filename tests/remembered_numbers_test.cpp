// What the recalculation keeps from its last run must answer exactly as a
// fresh reading or formatting would, whatever came before.
#include "core/remembered_numbers.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "core/numbers.h"

namespace tarnvik {
namespace {

std::uint64_t Bits(double value) {
    return std::bit_cast<std::uint64_t>(value);
}

// Texts in an order where each differs from the one before in a way a
// careless key would miss: sign, length, a NUL byte, blanks, case.
TEST(RememberedReadings, EachTextReadsAsParseNumberReadsIt) {
    const std::vector<std::string> texts = {
        "",
        "0",
        "-0",
        "0",
        "7",
        "7.0",
        "7",
        std::string("7\0"
                    "5",
                    3),
        "7",
        " 7",
        "nan",
        "-nan",
        "NAN",
        "inf",
        "1e39",
        "1e-400",
        "12,5",
        "12.5",
        "x",
        "0x1p3",
        "-1.5",
        "-1.5e-310",
        "",
        "7",
    };
    RememberedReadings<2> readings;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const std::string& text = texts[i];
        SCOPED_TRACE("text #" + std::to_string(i));
        EXPECT_EQ(Bits(readings.Read(0, text)), Bits(ParseNumber(text)));
        // The other slot keeps its own text.
        EXPECT_EQ(Bits(readings.Read(1, "2.5")), Bits(2.5));
    }
}

struct FormatCase {
    const char* name;
    float value;
    int decimals;
};

std::string Format(float value, int decimals) {
    if (!std::isfinite(value)) return "N/A";
    return FormatFixed(value, decimals);
}

// Values that compare equal but format differently (0 and -0), values that
// compare unequal to themselves (NaN), and the same value at other
// decimals, each after the one before in the same slot.
TEST(RememberedResultTexts, EachValueFormatsAsAFreshFormatting) {
    const FormatCase cases[] = {
        {"zero", 0.0f, 1},
        {"negative_zero", -0.0f, 1},
        {"zero_again", 0.0f, 1},
        {"zero_three_decimals", 0.0f, 3},
        {"nan", std::numeric_limits<float>::quiet_NaN(), 1},
        {"nan_again", std::numeric_limits<float>::quiet_NaN(), 1},
        {"tie", 1013.25f, 1},
        {"tie_two_decimals", 1013.25f, 2},
        {"infinity", std::numeric_limits<float>::infinity(), 1},
        {"tiny", 1e-30f, 3},
        {"tiny_negative", -1e-30f, 3},
    };
    RememberedResultTexts<1> texts;
    for (const FormatCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(texts.Text(0, c.value, c.decimals, Format), Format(c.value, c.decimals));
    }
}

}  // namespace
}  // namespace tarnvik
