/*
 * Tests that RangeChartOf turns sizing rows into chart bars, labels each bar, marks the bar that
 * matches the current section, diameter and range, and writes a title and a description. The last
 * test also checks that RangeChartSvg and LayoutRangeChart leave the legend out when nothing is
 * highlighted. A bar label joins the sensor name with the section, a pipe name or the diameter in
 * mm, and the range when there is one.
 */
#include "sizing/range_chart.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "sizing/range_chart_svg.h"

namespace tarnvik {
namespace {

using sizing::LayoutRangeChart;
using sizing::RangeBar;
using sizing::RangeChart;
using sizing::RequiredRange;

TEST(RangeChartOf, LabelsRowsAndHighlightsTheCurrentSelection) {
    const std::vector<sizing::RangeRow> rows = {
        {"DN15", "16.1", "L", "N/A", "30.0", "sm3/h"},
        {"DN15", "16.1", "S", "0.4", "90.0", "sm3/h"},
        {"DN25", "27.3", "S", "1.2", "290.0", "sm3/h"},
    };
    // The selection is section, diameter and range, and only the third row matches all three, so
    // only bars[2] is highlighted. RequiredRange carries the required flows 5 and 200 with their
    // texts, and the description quotes those texts with the unit.
    const RangeChart chart = sizing::RangeChartOf("QA40", rows, {"DN25", "27.3", "S"},
                                                  RequiredRange{5.0, 200.0, "5", "200"});
    ASSERT_EQ(chart.bars.size(), 3u);
    EXPECT_EQ(chart.bars[0].label, "QA40 DN15 L");
    // "N/A" is no number, so the bar keeps NaN as its minimum instead of zero, and it keeps the
    // original text for display.
    EXPECT_TRUE(std::isnan(chart.bars[0].minFlow));
    EXPECT_EQ(chart.bars[0].minText, "N/A");
    EXPECT_EQ(chart.bars[1].minFlow, 0.4);
    EXPECT_EQ(chart.bars[2].maxFlow, 290.0);
    EXPECT_FALSE(chart.bars[0].highlighted);
    EXPECT_FALSE(chart.bars[1].highlighted);
    EXPECT_TRUE(chart.bars[2].highlighted);
    EXPECT_EQ(chart.unit, "sm3/h");
    EXPECT_EQ(chart.title, "Measuring ranges of QA40 in sm3/h");
    EXPECT_NE(chart.description.find("DN25, range S"), std::string::npos) << chart.description;
    EXPECT_NE(chart.description.find("5 \xE2\x80\x93 200 sm3/h"), std::string::npos);
    ASSERT_TRUE(chart.required);
}

TEST(RangeChartOf, FreeDiametersAndTypesWithoutRanges) {
    const std::vector<sizing::RangeRow> free = {{"", "52.48", "S", "10.0", "900.0", "m3/h"},
                                                {"", "52.48", "HS", "10.0", "1100.0", "m3/h"},
                                                {"", "102.26", "S", "40.0", "3000.0", "m3/h"}};
    // Rows without a section are labelled by diameter with " mm". The range must also match, so HS
    // picks bars[1] and not the S row of the same diameter. No RequiredRange is given, so required
    // stays empty.
    const RangeChart qa70 = sizing::RangeChartOf("QA70", free, {"", "52.48", "HS"});
    EXPECT_EQ(qa70.bars[0].label, "QA70 52.48 mm S");
    EXPECT_FALSE(qa70.bars[0].highlighted);
    EXPECT_TRUE(qa70.bars[1].highlighted);
    EXPECT_FALSE(qa70.bars[2].highlighted);
    EXPECT_FALSE(qa70.required);

    const std::vector<sizing::RangeRow> sections = {{"DN8", "8.8", "", "0.1", "8.0", "m3/h"},
                                                    {"DN15", "16.1", "", "0.5", "120.0", "m3/h"}};
    // With an empty range, the label ends at the section and the description names only the
    // section.
    const RangeChart qa80 = sizing::RangeChartOf("QA80", sections, {"DN15", "16.1", ""});
    EXPECT_EQ(qa80.bars[1].label, "QA80 DN15");
    EXPECT_TRUE(qa80.bars[1].highlighted);
    EXPECT_NE(qa80.description.find("Highlighted: the current selection, DN15."), std::string::npos)
        << qa80.description;
}

TEST(RangeChartOf, PipesNameTheirRows) {
    const std::vector<sizing::RangeRow> rows = {
        {"", "52.48", "S", "10.0", "900.0", "m3/h", "NPS 2 Sch 40"},
        {"", "52.48", "HS", "10.0", "1100.0", "m3/h", "NPS 2 Sch 40"},
        {"", "80", "S", "20.0", "2000.0", "m3/h"}};
    // A seventh field names a pipe, which replaces the diameter in the label and the description.
    // The third row has no pipe, so it falls back to "80 mm".
    const RangeChart chart = sizing::RangeChartOf("QA70", rows, {"", "52.48", "HS"});
    EXPECT_EQ(chart.bars[0].label, "QA70 NPS 2 Sch 40 S");
    EXPECT_EQ(chart.bars[2].label, "QA70 80 mm S");
    EXPECT_TRUE(chart.bars[1].highlighted);
    EXPECT_NE(chart.description.find("the current selection, NPS 2 Sch 40, range HS."),
              std::string::npos)
        << chart.description;
}

// A table of every range has no current selection: nothing stands out, and
// the legend has no key for what is not there.
TEST(RangeChartOf, NoSelectionHighlightsNothing) {
    const std::vector<sizing::RangeRow> rows = {{"", "", "", "1.0", "9.0", "m3/h"},
                                                {"DN15", "16.1", "", "0.5", "120.0", "m3/h"}};
    const RangeChart chart = sizing::RangeChartOf("QA30", rows, {});
    for (const RangeBar& bar : chart.bars) EXPECT_FALSE(bar.highlighted) << bar.label;
    EXPECT_EQ(chart.description.find("Highlighted"), std::string::npos) << chart.description;
    const std::string svg = sizing::RangeChartSvg(chart);
    EXPECT_EQ(svg.find("Current selection"), std::string::npos);
    EXPECT_EQ(svg.find("highlighted"), std::string::npos);
    // Nothing else to explain either: no legend, and no room kept for one.
    EXPECT_EQ(svg.find("class=\"legend\""), std::string::npos);
    // A chart without a legend keeps no room for one, so it is shorter than the same rows with
    // DN15 selected.
    const sizing::ChartGeometry g = LayoutRangeChart(chart);
    EXPECT_FALSE(g.legend);
    EXPECT_LT(g.height,
              LayoutRangeChart(sizing::RangeChartOf("QA30", rows, {"DN15", "", ""})).height);
}

}  // namespace
}  // namespace tarnvik
