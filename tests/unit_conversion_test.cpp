// Units typed into a box, converted into the box's own unit.
#include "session/unit_conversion.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/float_text.h"
#include "core/numbers.h"
#include "named_case.h"

namespace tarnvik {
namespace {

using session::FindInputBox;
using session::OfferConversion;

// One conversion a box must offer. The key picks the box and text is what the user typed;
// converted and exact were worked out apart from the code under test, so each row checks it
// against independent arithmetic.
struct ConversionCase {
    const char* name;
    const char* key;  // the box
    // Raw strings let a case hold a quote mark, as the inch mark in 2".
    const char* text;
    // The shortest text that reads as the float nearest to the exact
    // value, worked out apart with exact rationals.
    const char* converted;
    // The exact value as a fraction, and its nearest float.
    const char* exact;
    // Given as a hexadecimal double literal, so the float is stated bit for bit rather than
    // through decimal rounding.
    double exactFloat;
};

// Splits at the one slash every exact in the table holds and divides numerator by denominator.
// Each part stays below 2^53, so both fit a double exactly and only the division rounds, giving
// the double nearest the fraction.
double FractionValue(const std::string& fraction) {
    const std::size_t slash = fraction.find('/');
    return ParseNumber(fraction.substr(0, slash)) / ParseNumber(fraction.substr(slash + 1));
}

class UnitConversionTest : public ::testing::TestWithParam<ConversionCase> {};

TEST_P(UnitConversionTest, TheShortestTextOfTheExactValue) {
    const ConversionCase& c = GetParam();
    // Every key in the tables names a box, so the found box is dereferenced without a check.
    const auto offer = OfferConversion(*FindInputBox(std::string_view(c.key)), c.text);
    ASSERT_TRUE(offer.has_value());
    // For example, 0 psig into the absolute box is 0 + 1.01325 = 1.01325 bar, and 95 F is (95 −
    // 32) × 5/9 = 35 °C.
    EXPECT_EQ(offer->converted, c.converted);
    // The conversion in double is the exact value but for the rounding of
    // its operands (300 K - 273.15 loses digits of 273.15)...
    const double exact = FractionValue(c.exact);
    // The bound grows with the operands, not just the result. For 300 K the exact value is 26.85
    // and the bound is (26.85 + 300) × 4e-16 ≈ 1.3e-13, which covers the rounding of 273.15; a
    // bound scaled by 26.85 alone would not.
    EXPECT_NEAR(offer->value, exact, (std::fabs(exact) + 300.0) * 4e-16);
    // ...and its float is the exact value's float, which the box reads
    // back from the text it is offered to type.
    EXPECT_EQ(static_cast<float>(offer->value), static_cast<float>(c.exactFloat));
    // For example, 100 psig offers "6.8947573": the table's texts were found by trying 0 to 12
    // decimals, so no shorter text reads back to this float.
    EXPECT_EQ(static_cast<float>(ParseNumber(offer->converted)), static_cast<float>(c.exactFloat));
}

// Generated from exact rationals: psi = 0.45359237 × 9.80665 / 0.0254² Pa,
// the standard atmosphere 1.01325 bar, °F = (F − 32) × 5/9, K − 273.15,
// 1 in = 25.4 mm; the shortest text by trying 0 to 12 decimals.
INSTANTIATE_TEST_SUITE_P(
    Units, UnitConversionTest,
    ::testing::Values(
        ConversionCase{"PsigIntoGauge", "process-pressure", R"(100 psig)", "6.8947573",
                       "8896443230521/1290320000000", 0x1.b943b40000000p+2},
        ConversionCase{"PsiGaugeIntoGauge", "process-pressure", R"(7.5psi(g))", "0.5171068",
                       "26689329691563/51612800000000", 0x1.08c2380000000p-1},
        ConversionCase{"PsiaIntoGauge", "process-pressure", R"(100 psia)", "5.8815073",
                       "7589026490521/1290320000000", 0x1.786a9e0000000p+2},
        ConversionCase{"PsiAbsoluteIntoAbsolute", "inlet-pressure", R"(14.7 psi(a))", "1.0135293",
                       "1307777154886587/1290320000000000", 0x1.0376a80000000p+0},
        ConversionCase{"PsigIntoAbsolute", "inlet-pressure", R"(0 psig)", "1.01325", "4053/4000",
                       0x1.03645a0000000p+0},
        ConversionCase{"UnnamedPsiIntoGauge", "process-pressure", R"(100 psi)", "6.8947573",
                       "8896443230521/1290320000000", 0x1.b943b40000000p+2},
        ConversionCase{"KpaIntoGauge", "process-pressure", R"(350 kPa)", "3.5", "7/2",
                       0x1.c000000000000p+1},
        ConversionCase{"MpaIntoGauge", "process-pressure", R"(0.7 MPa)", "7", "7/1",
                       0x1.c000000000000p+2},
        ConversionCase{"BarAbsoluteIntoGauge", "process-pressure", R"(8 bar(a))", "6.98675",
                       "27947/4000", 0x1.bf26ea0000000p+2},
        ConversionCase{"BaraIntoGauge", "process-pressure", R"(8bara)", "6.98675", "27947/4000",
                       0x1.bf26ea0000000p+2},
        ConversionCase{"BarGaugeIntoAbsolute", "inlet-pressure", R"(7 bar(g))", "8.01325",
                       "32053/4000", 0x1.006c8c0000000p+3},
        ConversionCase{"BarGaugeIntoGauge", "process-pressure", R"(7.5 barg)", "7.5", "15/2",
                       0x1.e000000000000p+2},
        ConversionCase{"DegreesFahrenheit", "process-temperature", R"(95 °F)", "35", "35/1",
                       0x1.1800000000000p+5},
        ConversionCase{"Fahrenheit", "process-temperature", R"(95F)", "35", "35/1",
                       0x1.1800000000000p+5},
        ConversionCase{"FahrenheitBelowZero", "inlet-temperature", R"(-40 F)", "-40", "-40/1",
                       -0x1.4000000000000p+5},
        ConversionCase{"FahrenheitFraction", "reference-temperature", R"(68.5F)", "20.277778",
                       "365/18", 0x1.4471c80000000p+4},
        ConversionCase{"Kelvin", "process-temperature", R"(300 K)", "26.85", "537/20",
                       0x1.ad999a0000000p+4},
        ConversionCase{"Inch", "diameter", R"(2.067in)", "52.5018", "262509/5000",
                       0x1.a403b00000000p+5},
        ConversionCase{"InchWithComma", "diameter", R"(2,067 inch)", "52.5018", "262509/5000",
                       0x1.a403b00000000p+5},
        ConversionCase{"InchMark", "diameter", R"(2")", "50.8", "254/5", 0x1.9666660000000p+5},
        ConversionCase{"Inches", "diameter", R"(1.5 inches)", "38.1", "381/10",
                       0x1.30cccc0000000p+5}),
    [](const auto& info) { return std::string(info.param.name); });

// A text the box must not turn into an offer; the case name gives the kind of text, such as a unit
// of another quantity or a number that is not finite.
struct NoOfferCase {
    const char* name;
    const char* key;
    const char* text;
};

class NoConversionTest : public ::testing::TestWithParam<NoOfferCase> {};

TEST_P(NoConversionTest, OffersNothing) {
    const NoOfferCase& c = GetParam();
    // Only the absence of an offer is checked, not which rule refused it.
    EXPECT_FALSE(OfferConversion(*FindInputBox(std::string_view(c.key)), c.text).has_value());
}

INSTANTIATE_TEST_SUITE_P(
    Texts, NoConversionTest,
    ::testing::Values(NoOfferCase{"ReadWhole", "process-pressure", "7"},
                      NoOfferCase{"NoNumber", "process-pressure", "psig"},
                      NoOfferCase{"NotAUnit", "process-pressure", "7,5"},
                      NoOfferCase{"TemperatureIntoPressure", "process-pressure", "95F"},
                      NoOfferCase{"PressureIntoTemperature", "process-temperature", "7 bar"},
                      NoOfferCase{"Millipascal", "process-pressure", "7 mPa"},
                      NoOfferCase{"UnknownReference", "process-pressure", "7 psi(x)"},
                      NoOfferCase{"InchIntoHumidity", "process-humidity", "2in"},
                      NoOfferCase{"NoUnitsForTheGasConstant", "gas-constant", "287 J/kgK"},
                      NoOfferCase{"NoUnitsForTheReferencePressure", "reference-pressure", "1 bar"},
                      NoOfferCase{"InfiniteNumber", "process-pressure", "inf psig"},
                      NoOfferCase{"TooLargeToType", "diameter", "1e30in"}),
    [](const auto& info) { return std::string(info.param.name); });

// Checks the words of an offer. A change of reference names the atmosphere used, for example 100
// psi is 6.8947573 bar and 6.8947573 − 1.01325 = 5.8815073 bar(g). A unit with no reference says
// which reference it was taken as, and a temperature converted to a temperature carries no note.
TEST(UnitConversionWords, TheOfferSaysHowGaugeAndAbsoluteMeet) {
    const auto gauge = OfferConversion(*FindInputBox("process-pressure"), "100 psia");
    ASSERT_TRUE(gauge.has_value());
    EXPECT_EQ(gauge->sentence,
              "100 psia is 5.8815073 bar(g) (with the standard atmosphere 1.01325 bar between "
              "gauge and absolute)");
    EXPECT_EQ(gauge->action, "Type 5.8815073 bar(g)");
    const auto unnamed = OfferConversion(*FindInputBox("process-pressure"), "350 kPa");
    ASSERT_TRUE(unnamed.has_value());
    EXPECT_EQ(unnamed->sentence, "350 kPa is 3.5 bar(g) (kPa taken as gauge, as the box)");
    const auto same = OfferConversion(*FindInputBox("process-temperature"), "95F");
    ASSERT_TRUE(same.has_value());
    // The typed "95F" comes back with a space, as "95 F", in the sentence.
    EXPECT_EQ(same->sentence, "95 F is 35 °C");
    EXPECT_EQ(same->note, "");
}

struct ShortestCase {
    const char* name;
    double value;
    const char* text;  // "" for none
};

class ShortestFloatTextTest : public ::testing::TestWithParam<ShortestCase> {};

TEST_P(ShortestFloatTextTest, FewestDecimalsThatReadBack) {
    const ShortestCase& c = GetParam();
    const auto text = ShortestFloatText(c.value);
    // An empty expected text marks a value that must get no text; testing the first character is
    // enough to tell it apart.
    if (*c.text == '\0') {
        // The text after << is only built when the check fails, that is when text holds a value,
        // so the dereference is reached only then.
        EXPECT_FALSE(text.has_value()) << *text;
        return;
    }
    ASSERT_TRUE(text.has_value());
    EXPECT_EQ(*text, c.text);
    // For example, 123456789.0 as a float is 123456792, yet "123456789" reads back to that same
    // float, so it needs no decimals.
    EXPECT_EQ(static_cast<float>(ParseNumber(*text)), static_cast<float>(c.value));
}

// 1e-13 rounds to zero at twelve decimals, and zero reads back as a different float than 1e-13
// does, so no text fits. 1e39 lies beyond the largest float, and infinity and NaN have no decimal
// text at all.
INSTANTIATE_TEST_SUITE_P(
    Values, ShortestFloatTextTest,
    ::testing::Values(
        ShortestCase{"Zero", 0.0, "0"}, ShortestCase{"NegativeZero", -0.0, "0"},
        ShortestCase{"Integer", 35.0, "35"}, ShortestCase{"Tenth", 0.1, "0.1"},
        ShortestCase{"NegativeFraction", -1.5, "-1.5"}, ShortestCase{"BelowOne", 0.0004, "0.0004"},
        ShortestCase{"LargeIntegerFloat", 123456789.0, "123456789"},
        ShortestCase{"TooLarge", 1e15, ""}, ShortestCase{"TooSmallForTwelveDecimals", 1e-13, ""},
        ShortestCase{"Infinity", HUGE_VAL, ""}, ShortestCase{"BeyondTheFloats", 1e39, ""},
        ShortestCase{"NaN", std::nan(""), ""}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tarnvik
