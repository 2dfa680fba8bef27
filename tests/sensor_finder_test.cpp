// The sensor finder as the page calls it: errors come back as data, the
// numbers are the shown texts read back, and option names in messages
// follow the caller's prefix.
#include "sizing/sensor_finder.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "named_case.h"
#include "sizing/headroom.h"

namespace tarnvik {
namespace {

using sizing::FindRequest;
using sizing::FindResult;
using sizing::FindSensors;
using sizing::FoundRow;
namespace result = session::result;

// The empty prefix makes messages name options bare, as in "min-flow". Without diameters, the
// free-diameter types cannot be sized and end up in leftOut.
FindRequest Request(std::string minFlow, std::string maxFlow,
                    std::vector<session::OptionText> options,
                    std::vector<std::string> diameters = {}) {
    return {.minFlow = std::move(minFlow),
            .maxFlow = std::move(maxFlow),
            .options = std::move(options),
            .diameters = std::move(diameters),
            .optionPrefix = ""};
}

struct BadRequest {
    const char* name;
    FindRequest request;
    std::string error;
};

class FindErrors : public testing::TestWithParam<BadRequest> {};

TEST_P(FindErrors, ComeBackAsTheOnlyData) {
    const FindResult r = FindSensors(GetParam().request);
    EXPECT_EQ(r.error, GetParam().error);
    // Any error leaves all four result lists empty, so a caller can check the error alone.
    EXPECT_TRUE(r.fits.empty() && r.nearest.empty() && r.leftOut.empty() && r.notUsed.empty());
}

// The bounds reject a decimal comma. The window_rejects case passes a diameter so that every type
// reaches a window, and the window's own message comes back after the option and its text.
INSTANTIATE_TEST_SUITE_P(
    Requests, FindErrors,
    testing::Values(
        BadRequest{"bound_not_a_number", Request("1,5", "10", {{"unit", "m3/h"}}),
                   "min-flow \"1,5\" is not a number"},
        BadRequest{"bounds_swapped", Request("50", "10", {{"unit", "m3/h"}}),
                   "min-flow 50 is above max-flow 10"},
        BadRequest{"no_unit", Request("1", "10", {}),
                   "unit is required: X and Y are flows in that unit"},
        BadRequest{"unknown_option", Request("1", "10", {{"colour", "red"}}),
                   "unknown option \"colour\""},
        BadRequest{"sensor_is_searched", Request("1", "10", {{"sensor", "QA70"}}),
                   "sensor is not taken here"},
        BadRequest{"diameter_is_a_list", Request("1", "10", {{"diameter", "50"}}),
                   "diameter is not taken here"},
        BadRequest{"option_twice", Request("1", "10", {{"unit", "m3/h"}, {"unit", "kg/h"}}),
                   "unit is given twice"},
        BadRequest{"unknown_gas", Request("1", "10", {{"unit", "m3/h"}, {"gas", "Steam"}}),
                   "gas \"Steam\" is unknown; known: Air, N2, Ar, CO2, He, H2, CH4, Propane, "
                   "Butane, O2, N2O, Nat. gas, Others"},
        BadRequest{"window_rejects",
                   Request("1", "10", {{"unit", "m3/h"}, {"process-pressure", "-2"}}, {"50"}),
                   "process-pressure \"-2\": Pressure is not correct!"}),
    [](const auto& info) { return std::string(info.param.name); });

// The numbers must be the row's shown texts parsed back, not unrounded values, so that sorting and
// comparison agree with what the page displays.
void ExpectNumbersAreTheShownTexts(const FoundRow& f) {
    EXPECT_EQ(f.minFlow, sizing::ShownNumber(f.row.results[result::kMinFlow]));
    EXPECT_EQ(f.maxFlow, sizing::ShownNumber(f.row.results[result::kMaxFlow]));
}

TEST(FindSensors, FitsCoverTheRangeSmallestMaximumFirst) {
    // The diameter 50 lets the free-diameter types take part, which is why leftOut must be empty.
    const FindResult r = FindSensors(Request("5", "400", {{"unit", "m3/h"}}, {"50"}));
    ASSERT_EQ(r.error, "");
    ASSERT_FALSE(r.fits.empty());
    EXPECT_TRUE(r.nearest.empty());
    EXPECT_TRUE(r.leftOut.empty());  // the free-diameter types take part
    for (std::size_t i = 0; i < r.fits.size(); ++i) {
        const FoundRow& f = r.fits[i];
        SCOPED_TRACE(f.row.sensor + " " + f.row.section + " " + f.row.range);
        ExpectNumbersAreTheShownTexts(f);
        EXPECT_LE(f.minFlow, 5);
        EXPECT_GE(f.maxFlow, 400);
        EXPECT_EQ(f.misses, "");
        // Ascending maximum is required only within a run of equal tight flags.
        if (i > 0 && r.fits[i - 1].tight == f.tight) {
            EXPECT_LE(r.fits[i - 1].maxFlow, f.maxFlow);
        }
    }
}

// The required maximum close under some maxima: QA60 DN50 S shows 600.1
// for a required 600, 0.02 % headroom.
FindRequest NearTheTop(double minHeadroom) {
    FindRequest request = Request("50", "600", {{"unit", "m3/h"}}, {"50"});
    request.minHeadroomPercent = minHeadroom;
    return request;
}

TEST(FindSensors, TightFitsComeAfterTheOthersEachGroupInItsOrder) {
    const FindResult r = FindSensors(NearTheTop(sizing::kTightHeadroomPercent));
    ASSERT_EQ(r.error, "");
    const auto tightAt =
        std::find_if(r.fits.begin(), r.fits.end(), [](const FoundRow& f) { return f.tight; });
    // A begin iterator shows that no fit is non-tight, and an end iterator shows that no fit is
    // tight. The test needs both kinds.
    ASSERT_NE(tightAt, r.fits.begin());
    ASSERT_NE(tightAt, r.fits.end());
    for (auto f = r.fits.begin(); f != r.fits.end(); ++f) {
        SCOPED_TRACE(f->row.sensor + " " + f->row.section + " " + f->row.range);
        ASSERT_TRUE(f->headroom.has_value());
        EXPECT_EQ(*f->headroom, *sizing::HeadroomPercent(f->maxFlow, 600));
        EXPECT_EQ(f->tight, *f->headroom < sizing::kTightHeadroomPercent);
        // Iterator order makes every fit from the first tight one onward tight, so the list is one
        // non-tight run followed by one tight run.
        EXPECT_EQ(f->tight, f >= tightAt);  // one run of each
        ASSERT_TRUE(f->requiredShare.has_value());
        // The required maximum's place within the sensor's span, in percent. For example, min 10
        // and max 1000 give (600 - 10) / 990 * 100 ≈ 59.6.
        EXPECT_DOUBLE_EQ(*f->requiredShare, (600 - f->minFlow) / (f->maxFlow - f->minFlow) * 100);
        if (f != r.fits.begin() && (f - 1)->tight == f->tight) {
            EXPECT_LE((f - 1)->maxFlow, f->maxFlow);
        }
    }
    // QA60 DN50 S, with its 600.1, is no longer the best fit but a tight one.
    const auto qa60 = std::find_if(r.fits.begin(), r.fits.end(), [](const FoundRow& f) {
        return f.row.sensor == "QA60" && f.row.section == "DN50" && f.row.range == "S";
    });
    ASSERT_NE(qa60, r.fits.end());
    EXPECT_TRUE(qa60->tight);
    EXPECT_LT(*qa60->headroom, 0.1);
}

TEST(FindSensors, WithoutAThresholdTheOrderIsBestFitFirst) {
    const FindResult tight = FindSensors(NearTheTop(sizing::kTightHeadroomPercent));
    // Fits never show a maximum below the required 600, so their headroom is never negative. A
    // threshold of 0 therefore marks nothing tight and drops nothing, hence the equal sizes.
    const FindResult plain = FindSensors(NearTheTop(0));
    ASSERT_EQ(plain.fits.size(), tight.fits.size());
    for (std::size_t i = 0; i < plain.fits.size(); ++i) {
        EXPECT_FALSE(plain.fits[i].tight);
        if (i > 0) {
            EXPECT_LE(plain.fits[i - 1].maxFlow, plain.fits[i].maxFlow);
        }
    }
}

TEST(FindSensors, OnlyTheTypesAskedFor) {
    FindRequest request = Request("5", "400", {{"unit", "m3/h"}}, {"50"});
    // The results carry the catalogue's own spelling, so QA40 comes back in upper case.
    request.sensors = {"qa40", "QA30"};  // in any case, as the type list names them
    const FindResult r = FindSensors(request);
    ASSERT_EQ(r.error, "");
    ASSERT_FALSE(r.fits.empty());
    for (const FoundRow& f : r.fits) EXPECT_TRUE(f.row.sensor == "QA40" || f.row.sensor == "QA30");

    request.sensors = {"QA41"};
    // Only the start is compared, because the rest of the message lists the known types.
    EXPECT_EQ(FindSensors(request).error.substr(0, 29), "sensor \"QA41\" is unknown; kno");
}

TEST(FindSensors, NothingFitsGivesTheNearestThreeAndNotes) {
    // No diameter is given, so the free-diameter types are left out. A process pressure is given,
    // so it is reported for the types that do not use it.
    const FindResult r =
        FindSensors(Request("1", "90000", {{"unit", "m3/h"}, {"process-pressure", "7"}}));
    ASSERT_EQ(r.error, "");
    EXPECT_TRUE(r.fits.empty());
    ASSERT_EQ(r.nearest.size(), 3u);
    for (const FoundRow& f : r.nearest) {
        ExpectNumbersAreTheShownTexts(f);
        // Both misses appear, so each of the nearest three lies above the required minimum and
        // below the required maximum.
        EXPECT_EQ(f.misses, "min. flow " + f.row.results[result::kMinFlow] + " > 1, max. flow " +
                                f.row.results[result::kMaxFlow] + " < 90000");
    }
    // The notes name options as the caller does.
    ASSERT_EQ(r.leftOut.size(), 1u);
    // The note names "diameter" and "pipe" without a prefix because optionPrefix is empty.
    EXPECT_EQ(r.leftOut[0].text, "free diameter: give diameter or pipe to include");
    EXPECT_EQ(r.leftOut[0].sensors, (std::vector<std::string>{"QA30", "QA50", "QA70", "QA90"}));
    ASSERT_EQ(r.notUsed.size(), 1u);
    EXPECT_EQ(r.notUsed[0].text, "process-pressure");
    // leftOut and notUsed together name all ten types, each list in catalogue index order.
    EXPECT_EQ(r.notUsed[0].sensors,
              (std::vector<std::string>{"QA10", "QA20", "QA40", "QA60", "QA80", "QA20-V"}));
}

}  // namespace
}  // namespace tarnvik
