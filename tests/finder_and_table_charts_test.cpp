// Charts of the sizing answers, made from real range tables and finder
// answers: one bar per row in the answer's order, at the flows its window
// showed.
#include "sizing/finder_and_table_charts.h"

#include <gtest/gtest.h>

#include "sizing/range_chart_svg.h"
#include "sizing/range_table.h"

namespace tarnvik {
namespace {

using sizing::FindResult;
using sizing::RangeChart;
using sizing::RequiredRange;
using namespace session::result;

// Each bar must match its row in order: texts from the row's results, the numeric maximum flow, a
// label that starts with the sensor and a space, and no highlight.
void ExpectBarsAreRows(const RangeChart& chart, const std::vector<sizing::FoundRow>& rows) {
    ASSERT_EQ(chart.bars.size(), rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(chart.bars[i].minText, rows[i].row.results[kMinFlow]) << i;
        EXPECT_EQ(chart.bars[i].maxText, rows[i].row.results[kMaxFlow]) << i;
        EXPECT_EQ(chart.bars[i].maxFlow, rows[i].maxFlow) << i;
        // rfind from position 0 returns 0 only when the label begins with the prefix.
        EXPECT_EQ(chart.bars[i].label.rfind(rows[i].row.sensor + " ", 0), 0u) << i;
        EXPECT_FALSE(chart.bars[i].highlighted) << i;
    }
}

// The 52.48 mm row has a pipe name and the 80 mm row none, so the first label names the pipe and
// the last names the diameter in mm.
TEST(RangeTableChart, OneBarPerRowInTheTablesOrder) {
    const sizing::TableResult table =
        sizing::RangeTable({.options = {{"sensor", "QA70"}, {"unit", "kg/h"}},
                            .diameters = {"52.48", "80"},
                            .pipes = {"NPS 2 Sch 40", ""},
                            .optionPrefix = ""});
    ASSERT_EQ(table.error, "");
    const RangeChart chart = sizing::RangeTableChart(table.rows);
    ASSERT_EQ(chart.bars.size(), table.rows.size());
    EXPECT_EQ(chart.bars.front().label, "QA70 NPS 2 Sch 40 S");
    EXPECT_EQ(chart.bars.back().label, "QA70 80 mm HS");
    for (std::size_t i = 0; i < table.rows.size(); ++i) {
        EXPECT_EQ(chart.bars[i].minText, table.rows[i].results[kMinFlow]) << i;
        EXPECT_EQ(chart.bars[i].maxText, table.rows[i].results[kMaxFlow]) << i;
        EXPECT_FALSE(chart.bars[i].highlighted) << i;
    }
    EXPECT_EQ(chart.unit, "kg/h");
    EXPECT_EQ(chart.title, "Measuring ranges of QA70 in kg/h");

    // Passing the current selection as three texts highlights bar 2 alone; the count check rules
    // out a second highlight.
    const RangeChart current = sizing::RangeTableChart(table.rows, {"", "80", "S"});
    EXPECT_TRUE(current.bars[2].highlighted);
    EXPECT_EQ(std::count_if(current.bars.begin(), current.bars.end(),
                            [](const auto& b) { return b.highlighted; }),
              1);
}

// Builds a finder request with option prefix "--", moving each argument in; diameters default to
// none.
FindResult Find(std::string low, std::string high, std::vector<session::OptionText> options,
                std::vector<std::string> diameters = {}) {
    return sizing::FindSensors({.minFlow = std::move(low),
                                .maxFlow = std::move(high),
                                .options = std::move(options),
                                .diameters = std::move(diameters),
                                .optionPrefix = "--"});
}

// The required range carries both the numbers and their texts; the chart's unit is the fits' shown
// text sm3/h rather than the asked m3/h.
TEST(FinderChart, DrawsTheFitsBestFirstAgainstTheRequiredRange) {
    const FindResult found = Find("5", "400", {{"unit", "m3/h"}});
    ASSERT_FALSE(found.fits.empty());
    const RangeChart chart = sizing::FinderChart(found, {5.0, 400.0, "5", "400"}, "m3/h");
    ExpectBarsAreRows(chart, found.fits);
    ASSERT_TRUE(chart.required);
    EXPECT_EQ(chart.required->highText, "400");
    EXPECT_EQ(chart.unit, "sm3/h");  // every fit shows it
    // The title names the unit text with its reference, as the axis does.
    EXPECT_EQ(chart.title, "Sensors for 5 \xE2\x80\x93 400 sm3/h, best fit first");
    EXPECT_NE(chart.description.find("Left out: QA30, QA50, QA70, QA90 (free diameter"),
              std::string::npos)
        << chart.description;
}

// No sensor measures 1 to 90000 at 80 mm, so the nearest rows are drawn and the title says so.
TEST(FinderChart, WithoutAFitDrawsTheNearest) {
    const FindResult found = Find("1", "90000", {{"unit", "m3/h"}}, {"80"});
    ASSERT_TRUE(found.fits.empty());
    const RangeChart chart = sizing::FinderChart(found, {1.0, 90000.0, "1", "90000"}, "m3/h");
    ExpectBarsAreRows(chart, found.nearest);
    EXPECT_EQ(chart.title.rfind("Nothing measures 1 \xE2\x80\x93 90000", 0), 0u) << chart.title;
}

// The tight fits, with less headroom than the request's threshold, are
// the bars marked tight, and the legend's words name that threshold.
TEST(FinderChart, MarksTheTightFitsWithTheThresholdAsked) {
    // The same 12.5 % threshold goes into the finder request and into FinderChart; the bars copy
    // each fit's tight flag, and the number reappears in the legend and description.
    FindResult found = sizing::FindSensors({.minFlow = "50",
                                            .maxFlow = "600",
                                            .options = {{"unit", "m3/h"}, {"reference", "norm"}},
                                            .diameters = {"53.1"},
                                            .optionPrefix = "--",
                                            .minHeadroomPercent = 12.5});
    ASSERT_TRUE(found.error.empty()) << found.error;
    const RangeChart chart = sizing::FinderChart(found, {50.0, 600.0, "50", "600"}, "m3/h", 12.5);
    ExpectBarsAreRows(chart, found.fits);
    std::size_t tight = 0;
    for (std::size_t i = 0; i < found.fits.size(); ++i) {
        EXPECT_EQ(chart.bars[i].tight, found.fits[i].tight) << chart.bars[i].label;
        // Adding the bool counts the tight fits.
        tight += found.fits[i].tight;
    }
    // The case is only useful with both tight and non-tight fits present.
    ASSERT_GT(tight, 0u) << "the case needs a tight fit";
    ASSERT_LT(tight, found.fits.size()) << "and one that is not";
    EXPECT_EQ(chart.tightMeaning, "Tight: less than 12.5 % headroom");
    // The words give the bars' order: the tight ones come last.
    EXPECT_EQ(chart.title,
              "Sensors for 50 \xE2\x80\x93 600 Nm3/h, best fit first, tight fits last");
    EXPECT_NE(chart.description.find("measures 50 \xE2\x80\x93 600 Nm3/h, best fit first, tight "
                                     "fits last, on a logarithmic axis."),
              std::string::npos)
        << chart.description;
    EXPECT_NE(
        chart.description.find("Dashed outline: a tight fit, with less than 12.5 % headroom."),
        std::string::npos)
        << chart.description;
    // Tight bars are drawn with the extra tight class, and the legend text appears as an SVG text
    // element.
    const std::string svg = sizing::RangeChartSvg(chart);
    EXPECT_NE(svg.find("class=\"bar tight\""), std::string::npos);
    EXPECT_NE(svg.find(">Tight: less than 12.5 % headroom</text>"), std::string::npos);

    // Nearest rows are no fits: none is tight.
    const FindResult nothing = Find("1", "90000", {{"unit", "m3/h"}}, {"80"});
    // Nearest rows are not fits, so none of their bars is tight.
    for (const auto& bar : sizing::FinderChart(nothing, {1.0, 90000.0, "1", "90000"}, "m3/h").bars)
        EXPECT_FALSE(bar.tight) << bar.label;
}

// QA20-V shows "l/min" where the others show "sl/min": the axis then
// names the unit the flows were asked in.
TEST(FinderChart, UnitTextsThatDifferGiveTheAskedUnit) {
    // A required range of a single flow, 300 to 300, in l/min.
    const FindResult found = Find("300", "300", {{"unit", "l/min"}});
    const RangeChart chart = sizing::FinderChart(found, {300.0, 300.0, "300", "300"}, "l/min");
    ExpectBarsAreRows(chart, found.fits);
    EXPECT_EQ(chart.unit, "l/min");
}

}  // namespace
}  // namespace tarnvik
