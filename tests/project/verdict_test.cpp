// The verdict's bounds on results as the window shows them.
#include "project/verdict.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "named_case.h"

namespace tarnvik::project {
namespace {

using tarnvik::PrintTo;

// Results holding only the minimum and maximum flows and their units, as text the way the window
// shows them; every other result is left empty.
session::Results Shown(const char* minFlow, const char* maxFlow, const char* unit = "Nm3/h") {
    session::Results r{};
    r[session::result::kMinFlow] = minFlow;
    r[session::result::kMaxFlow] = maxFlow;
    r[session::result::kMinFlowUnit] = unit;
    r[session::result::kMaxFlowUnit] = unit;
    return r;
}

struct VerdictCase {
    const char* name;
    // Shown text that the verdict reads, so "N/A" is a possible value.
    const char* minFlow;  // as shown
    const char* maxFlow;
    std::optional<std::string> requiredMin;
    std::optional<std::string> requiredMax;
    Fit fit;
    std::string words;
    // Compared through HeadroomText; empty when no required maximum is given.
    std::optional<std::string> headroom;  // HeadroomText
    // Compared through LowEndText; empty when no required minimum is given or the shown minimum is
    // N/A.
    std::optional<std::string> lowEnd;    // LowEndText
};

class VerdictBounds : public testing::TestWithParam<VerdictCase> {};

TEST_P(VerdictBounds, JudgesTheShownFlows) {
    const VerdictCase& c = GetParam();
    RequiredRange range;
    // The range texts must be accepted first; their faults are tested in RequiredRangeTexts.
    ASSERT_EQ(ReadRequiredRange(c.requiredMin, c.requiredMax, range), "");
    // Worked through the cases: for inside, the headroom is (290.0 - 200) / 290.0 = 31.0 % and the
    // low end is 5 / 1.2 = 4.17; for the_hurried_pick, 60 is (60 - 43.8) / 43.8 = 36.99 % above,
    // which reads as 37 %, with headroom -37.0 and low end 5 / 0.4 = 12.50; for minimum_only, 1 is
    // 16.7 % below 1.2, which reads as 17 %, with low end 0.83.
    const Verdict v = JudgeResults(Shown(c.minFlow, c.maxFlow), range);
    EXPECT_EQ(v.fit, c.fit);
    // Words are empty when nothing is asked; otherwise they begin with the fit, and a miss lists
    // the maximum before the minimum, joined by a semicolon.
    EXPECT_EQ(v.Words(), c.words);
    EXPECT_EQ(v.headroom ? std::optional(HeadroomText(*v.headroom)) : std::nullopt, c.headroom);
    EXPECT_EQ(v.lowEnd ? std::optional(LowEndText(*v.lowEnd)) : std::nullopt, c.lowEnd);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, VerdictBounds,
    testing::Values(
        VerdictCase{"inside", "1.2", "290.0", "5", "200", Fit::Fits, "fits", "31.0", "4.17"},
        // Equal to a shown bound is still inside: the screen shows them equal.
        VerdictCase{"on_both_bounds", "1.2", "290.0", "1.2", "290.0", Fit::Fits, "fits", "0.0",
                    "1.00"},
        VerdictCase{"the_hurried_pick", "0.4", "43.8", "5", "60", Fit::DoesNotFit,
                    "does not fit: required maximum 60 Nm3/h is 37 % above the sensor's "
                    "43.8 Nm3/h",
                    "-37.0", "12.50"},
        VerdictCase{"too_large", "10.0", "2501.1", "5", "400", Fit::DoesNotFit,
                    "does not fit: required minimum 5 Nm3/h is 50 % below the sensor's "
                    "10.0 Nm3/h",
                    "84.0", "0.50"},
        VerdictCase{"both_bounds_missed", "10.0", "100.0", "5", "150", Fit::DoesNotFit,
                    "does not fit: required maximum 150 Nm3/h is 50 % above the sensor's "
                    "100.0 Nm3/h; required minimum 5 Nm3/h is 50 % below the sensor's "
                    "10.0 Nm3/h",
                    "-50.0", "0.50"},
        // A miss too small to show as a whole percent still says so.
        VerdictCase{"hair_above", "1.2", "290.0", std::nullopt, "290.1", Fit::DoesNotFit,
                    "does not fit: required maximum 290.1 Nm3/h is less than 1 % above the "
                    "sensor's 290.0 Nm3/h",
                    "-0.0", std::nullopt},
        VerdictCase{"minimum_not_shown", "N/A", "290.0", "0.1", "100", Fit::Fits,
                    "fits (the minimum flow is N/A: the required minimum is not checked)", "65.5",
                    std::nullopt},
        VerdictCase{"maximum_only", "1.2", "290.0", std::nullopt, "290", Fit::Fits, "fits", "0.0",
                    std::nullopt},
        VerdictCase{"minimum_only", "1.2", "290.0", "1", std::nullopt, Fit::DoesNotFit,
                    "does not fit: required minimum 1 Nm3/h is 17 % below the sensor's "
                    "1.2 Nm3/h",
                    std::nullopt, "0.83"},
        VerdictCase{"no_range", "1.2", "290.0", std::nullopt, std::nullopt, Fit::NotAsked, "",
                    std::nullopt, std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

// A rejected verdict carries its reason and no figures at all.
TEST(Verdict, RejectedInputsHaveNoFiguresAndSayWhy) {
    const Verdict v = RejectedVerdict("Pressure is not correct!");
    EXPECT_EQ(v.fit, Fit::Rejected);
    EXPECT_FALSE(v.headroom);
    EXPECT_FALSE(v.lowEnd);
    EXPECT_EQ(v.Words(), "rejected: Pressure is not correct!");
}

// Halfway values go to the even whole number, so 12.5 gives 12 and 13.5 gives 14; anything that
// rounds to 0, such as 0.5, reads as less than 1 %.
TEST(Verdict, PercentagesRoundToTheNearestWholePercentHalfToEven) {
    EXPECT_EQ(PercentWords(36.99), "37 %");
    EXPECT_EQ(PercentWords(12.5), "12 %");
    EXPECT_EQ(PercentWords(13.5), "14 %");
    EXPECT_EQ(PercentWords(0.49), "less than 1 %");
    EXPECT_EQ(PercentWords(0.5), "less than 1 %");
    EXPECT_EQ(PercentWords(0.51), "1 %");
}

struct RangeTextCase {
    const char* name;
    // Given as in a project, where nullopt means no bound is asked for.
    std::optional<std::string> min;
    std::optional<std::string> max;
    std::string error;
};

class RequiredRangeTexts : public testing::TestWithParam<RangeTextCase> {};

// The error names the key and quotes the text as it was given.
TEST_P(RequiredRangeTexts, AreRefusedWithTheirKey) {
    const RangeTextCase& c = GetParam();
    RequiredRange range;
    EXPECT_EQ(ReadRequiredRange(c.min, c.max, range), c.error);
}

// Only plain decimal numbers are taken: a comma, a unit or an empty text is refused, while "0" and
// the exponent form "1e3" are accepted; a minimum above the maximum is refused with both values
// unquoted.
INSTANTIATE_TEST_SUITE_P(
    Cases, RequiredRangeTexts,
    testing::Values(
        RangeTextCase{"decimal_comma", "1,5", std::nullopt,
                      "required-min \"1,5\" is not a plain decimal number (such as 60 or 0.5)"},
        RangeTextCase{"unit_in_the_text", std::nullopt, "60 m3/h",
                      "required-max \"60 m3/h\" is not a plain decimal number (such as 60 or "
                      "0.5)"},
        RangeTextCase{"negative", "-1", std::nullopt, "required-min \"-1\" is negative"},
        RangeTextCase{"minimum_above_maximum", "70", "60",
                      "required-min 70 is above required-max 60"},
        RangeTextCase{"empty", std::nullopt, "",
                      "required-max \"\" is not a plain decimal number (such as 60 or 0.5)"},
        RangeTextCase{"sound", "0", "1e3", ""}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tarnvik::project
