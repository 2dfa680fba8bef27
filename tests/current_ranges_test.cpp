// The ranges of the window's sensor type at the window's settings, the
// window's own choice highlighted in the list exactly as on the chart.
#include "frontend/current_ranges.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "sizing/range_table.h"
#include "window_fixture.h"

namespace tarnvik {
namespace {

using frontend::CurrentRanges;
using frontend::RequiredFlow;
using testing_support::WindowTest;

// Fixture that adds a helper turning the window's current state into the ranges list, so each test
// first sets the window and only then calls Ranges.
class CurrentRangesTest : public WindowTest {
  protected:
    // Reads the calculation context from dlg at call time, so settings made after the call are not
    // seen; the required flow is passed through unchanged.
    CurrentRanges Ranges(const std::optional<RequiredFlow>& required = std::nullopt) {
        return frontend::CurrentRangesOf(ReadCalculationContext(dlg), required);
    }
};

// The list's flags are the chart's highlights, row for bar.
void ExpectListAndChartAgree(const CurrentRanges& r) {
    // ASSERT in a void helper returns only from the helper, but it keeps the loop below from
    // indexing a missing chart.
    ASSERT_TRUE(r.chart);
    // current, rows and bars must have one entry per row so that index i names the same row in all
    // three.
    ASSERT_EQ(r.current.size(), r.rows.size());
    ASSERT_EQ(r.chart->bars.size(), r.rows.size());
    for (std::size_t i = 0; i < r.rows.size(); ++i)
        EXPECT_EQ(r.current[i], r.chart->bars[i].highlighted) << i;
}

TEST_F(CurrentRangesTest, EverySectionAndRangeAtTheWindowsSettingsItsOwnHighlighted) {
    ChooseSensor("QA40");
    ASSERT_TRUE(window().UserChoose(id::kSection, "DN25"));
    Click(id::kUnitKgh);
    const CurrentRanges r = Ranges();
    EXPECT_EQ(r.sensor, "QA40");
    EXPECT_EQ(r.error, "");
    // A standalone table with the same sensor and unit the window was set to must give the same
    // rows in the same order, so only these two options may differ from defaults.
    sizing::TableRequest request;
    request.options = {{"sensor", "QA40"}, {"unit", "kg/h"}};
    const sizing::TableResult table = sizing::RangeTable(request);
    ASSERT_EQ(table.error, "");
    ASSERT_EQ(r.rows.size(), table.rows.size());
    for (std::size_t i = 0; i < r.rows.size(); ++i) {
        EXPECT_EQ(r.rows[i].results, table.rows[i].results) << i;
        // The window's own row is the one whose section is the chosen DN25 and whose range is the
        // range selected in the window.
        const bool own =
            r.rows[i].section == "DN25" && r.rows[i].range == window().SelectedItem(id::kRange);
        EXPECT_EQ(r.current[i], own) << r.rows[i].section << " " << r.rows[i].range;
        // The window's own row shows what the window shows.
        if (own) {
            // The own row's maximum flow text must equal the text of the window's max-flow box
            // character for character.
            EXPECT_EQ(r.rows[i].results[session::result::kMaxFlow], text(id::kMaxFlow));
        }
    }
    // Exactly one row may be flagged, so the section and the range must both match.
    EXPECT_EQ(std::count(r.current.begin(), r.current.end(), true), 1);
    ExpectListAndChartAgree(r);

    // The headings are made from the result alone, and the title and caption both name the sensor.
    const frontend::RangesHeadings h = frontend::RangesHeadingsOf(r);
    EXPECT_EQ(h.title, "Ranges of QA40");
    EXPECT_EQ(h.note, "Every measuring section and range, at the window's settings.");
    EXPECT_EQ(h.caption, "Measuring sections and ranges of QA40");
}

// A typed diameter, such as 80,5 with a decimal comma, is carried into every row read as 80.5, and
// one of those rows is still the window's own.
TEST_F(CurrentRangesTest, ATypedDiameterIsTheRowsOne) {
    ChooseSensor("QA30");
    Type(id::kDiameter, "80,5");
    const CurrentRanges r = Ranges();
    ASSERT_EQ(r.error, "");
    ASSERT_FALSE(r.rows.empty());
    for (const sizing::SizingRow& row : r.rows) EXPECT_EQ(row.diameter, "80.5");
    EXPECT_EQ(std::count(r.current.begin(), r.current.end(), true), 1);
    ExpectListAndChartAgree(r);
}

TEST_F(CurrentRangesTest, AnEmptyDiameterBoxHighlightsNothing) {
    // Neither a section nor a diameter chosen: no row is the window's own,
    // though the rows' diameter is as empty as the window's.
    ChooseSensor("QA30");
    Type(id::kDiameter, "");
    const CurrentRanges r = Ranges();
    ASSERT_EQ(r.error, "");
    ASSERT_FALSE(r.rows.empty());
    EXPECT_EQ(r.rows.front().diameter, "");
    EXPECT_EQ(std::count(r.current.begin(), r.current.end(), true), 0);
    ExpectListAndChartAgree(r);
}

// One chart case: name becomes the test's suffix, required is the flow passed in, marked is
// whether the chart must carry it.
struct RequiredCase {
    const char* name;
    RequiredFlow required;
    bool marked;
};

class RequiredOnTheChart : public CurrentRangesTest,
                           public testing::WithParamInterface<RequiredCase> {};

// The window is set to m3/h; only flows in that unit whose texts both read whole as numbers, at
// the window's reference, are marked.
TEST_P(RequiredOnTheChart, OnlyInTheWindowsUnitAndAsNumbers) {
    ChooseSensor("QA40");
    Click(id::kUnitM3h);
    const CurrentRanges r = Ranges(GetParam().required);
    ASSERT_TRUE(r.chart);
    EXPECT_EQ(r.chart->required.has_value(), GetParam().marked);
    if (GetParam().marked) {
        // A marked required range keeps the texts as given, for example 5 and 400, not reformatted
        // numbers.
        EXPECT_EQ(r.chart->required->lowText, GetParam().required.low);
        EXPECT_EQ(r.chart->required->highText, GetParam().required.high);
    }
}

// The name lambda turns each case name into the test suffix, so names must be unique identifiers;
// "400bar" reads only in part and "five" not at all, and neither is marked.
INSTANTIATE_TEST_SUITE_P(
    Ranges, RequiredOnTheChart,
    testing::Values(RequiredCase{"same_unit", {"5", "400", "m3/h"}, true},
                    RequiredCase{"another_unit", {"5", "400", "kg/h"}, false},
                    // The window's unit, not its unit text ("sm3/h").
                    RequiredCase{"unit_text", {"5", "400", "sm3/h"}, false},
                    RequiredCase{"not_a_number", {"five", "400", "m3/h"}, false},
                    RequiredCase{"read_in_part", {"5", "400bar", "m3/h"}, false},
                    // Flows asked at reference conditions the window is at
                    // are marked; at others they are other flows.
                    RequiredCase{
                        "at_the_windows_reference", {"5", "400", "m3/h", "standard"}, true},
                    RequiredCase{"at_norm_reference", {"5", "400", "m3/h", "norm"}, false},
                    RequiredCase{"at_custom_reference", {"5", "400", "m3/h", "custom"}, false}),
    [](const auto& info) { return std::string(info.param.name); });

// A rejected pressure of -2 bar(g) on QA70 yields the reason instead of rows, flags or chart, even
// with a required flow given; the headings show the reason as the note and still name the sensor.
TEST_F(CurrentRangesTest, InputsThatCannotBeReplayedGiveTheReasonInstead) {
    ChooseSensor("QA70");
    Type(id::kProcessPressure, "-2");
    const CurrentRanges r = Ranges({{"5", "400", "m3/h"}});
    EXPECT_NE(r.error.find("Pressure is not correct!"), std::string::npos) << r.error;
    EXPECT_TRUE(r.rows.empty());
    EXPECT_TRUE(r.current.empty());
    EXPECT_FALSE(r.chart);
    EXPECT_EQ(frontend::RangesHeadingsOf(r).note, r.error);
    EXPECT_EQ(frontend::RangesHeadingsOf(r).title, "Ranges of QA70");
}

}  // namespace
}  // namespace tarnvik
