/*
 * Tests the range-chart layout and its SVG writer: LayoutRangeChart places each bar's minimum and
 * maximum flow on a logarithmic axis that spans whole decades, and RangeChartSvg turns that same
 * layout into one standalone SVG document. Layout tests compare the geometry with Expected, which
 * applies the definition of a log axis. SVG tests search the output text for fragments, with Count
 * counting repeats. Bar and Sample build the input charts.
 */
#include "sizing/range_chart_svg.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "core/numbers.h"
#include "named_case.h"

namespace tarnvik {
namespace {

using sizing::ChartGeometry;
using sizing::LayoutRangeChart;
using sizing::RangeBar;
using sizing::RangeChart;
using sizing::RequiredRange;

// A missing flow; the cases below read it as no minimum or no maximum at that end.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Fields in order: label, minimum, maximum, the texts for the low and high ends, and the highlight
// flag; a NaN minimum gets "N/A" as its low text.
RangeBar Bar(const char* label, double low, double high, bool highlighted = false) {
    return {label, low, high, std::isnan(low) ? "N/A" : "low", "high", highlighted};
}

// Where a flow lands by the definition of a logarithmic axis.
double Expected(const ChartGeometry& g, double flow) {
    // With firstDecade -1 and lastDecade 4, a flow of 10 has log 1 and lands (1 + 1) / 5 = 0.4 of
    // the plot width right of plotLeft.
    return g.plotLeft + (std::log10(flow) - g.firstDecade) / (g.lastDecade - g.firstDecade) *
                            (g.plotRight - g.plotLeft);
}

TEST(RangeChartLayout, BarsFollowTheLogarithmOfTheirFlows) {
    RangeChart chart;
    // The lowest flow 0.52 has log about -0.28, rounded down to -1; the highest, 2409.6, has log
    // about 3.38, rounded up to 4.
    chart.bars = {Bar("a", 0.52, 130.0), Bar("b", 1.23, 306.9, true), Bar("c", 9.64, 2409.6)};
    const ChartGeometry g = LayoutRangeChart(chart);
    EXPECT_EQ(g.firstDecade, -1);
    EXPECT_EQ(g.lastDecade, 4);
    ASSERT_EQ(g.bars.size(), 3u);
    for (std::size_t i = 0; i < chart.bars.size(); ++i) {
        EXPECT_TRUE(g.bars[i].drawn);
        EXPECT_NEAR(g.bars[i].x0, Expected(g, chart.bars[i].minFlow), 1e-9) << i;
        EXPECT_NEAR(g.bars[i].x1, Expected(g, chart.bars[i].maxFlow), 1e-9) << i;
    }
    // Equal ratios are equal lengths: 130/0.52 is 250, and so is 306.9/1.2276.
    EXPECT_NEAR(g.bars[0].x1 - g.bars[0].x0, Expected(g, 306.9) - Expected(g, 306.9 / 250.0), 1e-9);
    // One row below the other, bars inside their rows.
    EXPECT_LT(g.bars[0].y + g.bars[0].height, g.bars[1].y);
    // Every bar stays between plotTop and plotBottom, from the first row down to the last.
    EXPECT_GE(g.bars[0].y, g.plotTop);
    EXPECT_LE(g.bars[2].y + g.bars[2].height, g.plotBottom);
}

// Every decade on the axis is labelled with its exact value, the small
// ones included (fixed decimals would print 1e-4 as "0.000").
TEST(RangeChartSvg, LabelsEveryDecadeExactly) {
    RangeChart chart;
    chart.unit = "kg/h";
    // log10 of 0.00012 is about -3.92, which rounds down to -4; log10 of 40 is about 1.6, which
    // rounds up to 2.
    chart.bars = {Bar("a", 0.00012, 0.5), Bar("b", 0.002, 40.0)};
    const ChartGeometry g = LayoutRangeChart(chart);
    ASSERT_EQ(g.firstDecade, -4);
    ASSERT_EQ(g.lastDecade, 2);
    const std::string svg = sizing::RangeChartSvg(chart);
    for (const char* label : {">0.0001<", ">0.001<", ">0.01<", ">0.1<", ">1<", ">10<", ">100<"})
        EXPECT_NE(svg.find(label), std::string::npos) << label;
    // The smallest label must not come out as a fixed three-decimal zero.
    EXPECT_EQ(svg.find(">0.000<"), std::string::npos);
}

// first and last are the expected decade exponents; a required range, when given, takes part in
// the span too.
struct SpanCase {
    const char* name;
    std::vector<RangeBar> bars;
    std::optional<RequiredRange> required;
    int first;
    int last;
};

class DecadeSpan : public ::testing::TestWithParam<SpanCase> {};

TEST_P(DecadeSpan, CoversTheFlowsInWholeDecades) {
    RangeChart chart;
    chart.bars = GetParam().bars;
    chart.required = GetParam().required;
    const ChartGeometry g = LayoutRangeChart(chart);
    EXPECT_EQ(g.firstDecade, GetParam().first);
    EXPECT_EQ(g.lastDecade, GetParam().last);
}

// Flows within one decade still get one whole decade. A 12-decade spread is cut to eight by
// keeping the top, so -6..6 becomes -2..6 and -300..300 becomes 292..300. NaN or zero ends add
// nothing to the scale, and with nothing to draw the axis falls back to 0..1.
INSTANTIATE_TEST_SUITE_P(
    RangeChartLayout, DecadeSpan,
    ::testing::Values(
        SpanCase{"ExactDecadesStayEnds", {Bar("a", 1.0, 1000.0)}, {}, 0, 3},
        SpanCase{"WithinOneDecade", {Bar("a", 2.0, 5.0)}, {}, 0, 1},
        SpanCase{"SmallFlows", {Bar("a", 0.0042, 0.9)}, {}, -3, 0},
        SpanCase{"RequiredWidensTheAxis",
                 {Bar("a", 2.0, 50.0)},
                 RequiredRange{0.5, 20000.0, "0.5", "20000"},
                 -1,
                 5},
        SpanCase{"NoMinimumSetsNoScale", {Bar("a", kNaN, 50.0), Bar("b", 20.0, 400.0)}, {}, 1, 3},
        SpanCase{"UndrawnBarSetsNoScale", {Bar("a", 0.001, kNaN), Bar("b", 20.0, 400.0)}, {}, 1, 3},
        SpanCase{"NothingToDraw", {Bar("a", kNaN, kNaN), Bar("b", 0.0, 0.0)}, {}, 0, 1},
        SpanCase{"NoBarsAtAll", {}, {}, 0, 1},
        SpanCase{"AtMostEightDecades", {Bar("a", 1e-6, 1e6)}, {}, -2, 6},
        SpanCase{"HugeAndTinyStayFinite", {Bar("a", 1e-300, 1e300)}, {}, 292, 300}),
    [](const auto& info) { return std::string(info.param.name); });

// Minimums that are missing, zero or negative all start at plotLeft and are marked open. With
// flows up to 1e6 and at most eight decades, the axis cannot reach 1e-9, so that start is clipped
// instead.
TEST(RangeChartLayout, OpenAndClippedStartsBeginAtTheAxisEnd) {
    RangeChart chart;
    chart.bars = {Bar("no minimum", kNaN, 100.0), Bar("zero minimum", 0.0, 100.0),
                  Bar("negative", -5.0, 100.0),   Bar("clipped", 1e-9, 10.0),
                  Bar("no maximum", 1.0, kNaN),   Bar("reversed", 50.0, 5.0)};
    chart.bars.push_back(Bar("sets the scale", 1e-1, 1e6));
    const ChartGeometry g = LayoutRangeChart(chart);
    for (int i : {0, 1, 2}) {
        EXPECT_TRUE(g.bars[i].drawn) << i;
        EXPECT_TRUE(g.bars[i].openStart) << i;
        EXPECT_EQ(g.bars[i].x0, g.plotLeft) << i;
        EXPECT_NEAR(g.bars[i].x1, Expected(g, 100.0), 1e-9) << i;
    }
    EXPECT_TRUE(g.bars[3].clippedStart);
    EXPECT_FALSE(g.bars[3].openStart);
    EXPECT_EQ(g.bars[3].x0, g.plotLeft);
    EXPECT_FALSE(g.bars[4].drawn);
    // Reversed flows are drawn from the smaller value to the larger one.
    EXPECT_NEAR(g.bars[5].x0, Expected(g, 5.0), 1e-9);
    EXPECT_NEAR(g.bars[5].x1, Expected(g, 50.0), 1e-9);
    // The bar that sets the scale starts on the axis itself, so it is neither open nor clipped.
    EXPECT_FALSE(g.bars[6].openStart || g.bars[6].clippedStart);
}

TEST(RangeChartLayout, RequiredRangeIsMarkedAtItsFlows) {
    RangeChart chart;
    chart.bars = {Bar("a", 1.0, 500.0)};
    chart.required = RequiredRange{5.0, 200.0, "5", "200"};
    const ChartGeometry g = LayoutRangeChart(chart);
    // Both edges are optional and must be present once chart.required is set.
    ASSERT_TRUE(g.requiredX0 && g.requiredX1);
    EXPECT_NEAR(*g.requiredX0, Expected(g, 5.0), 1e-9);
    EXPECT_NEAR(*g.requiredX1, Expected(g, 200.0), 1e-9);
    // The same bars with every other field empty, so no required range; the plot then starts
    // higher.
    EXPECT_GT(g.plotTop, LayoutRangeChart(RangeChart{{}, {}, {}, chart.bars, {}}).plotTop)
        << "room above the plot for the band's caption";
}

// --- The SVG --------------------------------------------------------------

RangeChart Sample() {
    RangeChart chart;
    chart.title = "Measuring ranges of QA40";
    chart.description = "Minimum to maximum flow";
    chart.unit = "sm3/h";
    chart.bars = {Bar("QA40 DN15 L", kNaN, 30.0), Bar("QA40 DN25 S", 1.2, 290.0, true),
                  Bar("QA40 DN80 S", 10.0, 2501.1)};
    chart.required = RequiredRange{5.0, 200.0, "5", "200"};
    return chart;
}

// Searches again one past each hit, so overlapping matches are counted too.
std::size_t Count(const std::string& text, std::string_view part) {
    std::size_t n = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++n;
    return n;
}

TEST(RangeChartSvg, IsAnSvg11DocumentWithTitleAndDescFirst) {
    const std::string svg = sizing::RangeChartSvg(Sample());
    // rfind from position 0 returns 0 only when the text begins with the prefix.
    EXPECT_EQ(svg.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg ", 0), 0u);
    const std::size_t open = svg.find("<svg ");
    // The root's own attributes end at its first '>', so the checks that follow cannot match text
    // further on.
    const std::size_t close = svg.find('>', open);
    const std::string root = svg.substr(open, close - open);
    EXPECT_NE(root.find("xmlns=\"http://www.w3.org/2000/svg\""), std::string::npos);
    EXPECT_NE(root.find("version=\"1.1\""), std::string::npos);
    EXPECT_NE(root.find("font-family=\"sans-serif\""), std::string::npos);
    // The title must come right after the root tag, ahead of any drawing.
    EXPECT_EQ(svg.substr(close + 1, 40).find("\n<title>Measuring ranges of QA40</title>"), 0u);
    EXPECT_NE(svg.find("</title>\n<desc>Minimum to maximum flow</desc>"), std::string::npos);
    EXPECT_EQ(svg.substr(svg.size() - 7), "</svg>\n");
}

TEST(RangeChartSvg, RefersToNothingOutsideItself) {
    const std::string svg = sizing::RangeChartSvg(Sample());
    for (const char* outside : {"href", "<image", "<script", "<style", "@import", "font-face"})
        EXPECT_EQ(svg.find(outside), std::string::npos) << outside;
    // Every url( reference must point at the hatch pattern.
    EXPECT_EQ(Count(svg, "url("), Count(svg, "url(#tarnvik-required-hatch)"));
    // The font is set once, on the root, and nowhere else.
    EXPECT_EQ(Count(svg, "font-family="), 1u);
}

TEST(RangeChartSvg, HighlightAndRequiredRangeDifferWithoutColour) {
    const std::string svg = sizing::RangeChartSvg(Sample());
    // Highlighted: a dark fill, an outline 2.5 times as heavy, a bold label.
    EXPECT_NE(svg.find("<g class=\"bar highlighted\">"), std::string::npos);
    // The highlighted bar's style; the next check looks for the plain style with its lighter
    // outline.
    EXPECT_NE(svg.find("fill=\"#1f3f73\" stroke=\"#000000\" stroke-width=\"2.5\""),
              std::string::npos);
    EXPECT_NE(svg.find("fill=\"#b4c7e2\" stroke=\"#3c4f6b\" stroke-width=\"1.0\""),
              std::string::npos);
    EXPECT_NE(svg.find("font-weight=\"bold\">QA40 DN25 S</text>"), std::string::npos);
    // Required: a hatching pattern and dashed edges.
    EXPECT_NE(svg.find("<pattern id=\"tarnvik-required-hatch\""), std::string::npos);
    EXPECT_NE(svg.find("class=\"required-band\""), std::string::npos);
    EXPECT_NE(svg.find("class=\"required-edges\" stroke=\"#000000\" stroke-width=\"1.5\" "
                       "stroke-dasharray=\"6 3\""),
              std::string::npos);
    // The bar without a minimum has its arrowhead; the legend says why.
    EXPECT_EQ(Count(svg, "<polygon"), 2u);
    // The legend text that explains the arrowhead.
    EXPECT_NE(svg.find("No minimum (N/A)"), std::string::npos);
}

TEST(RangeChartSvg, WritesTheLayoutsCoordinates) {
    const RangeChart chart = Sample();
    const std::string svg = sizing::RangeChartSvg(chart);
    const ChartGeometry g = LayoutRangeChart(chart);
    const auto& bar = g.bars[1];
    // One decimal, with a trailing ".0" dropped: 12.0 gives "12" and 12.34 gives "12.3".
    auto num = [](double v) {
        std::string t = FormatFixed(v, 1);
        return t.size() > 2 && t.ends_with(".0") ? t.substr(0, t.size() - 2) : t;
    };
    // x, y and width must appear in this order in the highlighted bar's rect.
    EXPECT_NE(svg.find("<rect x=\"" + num(bar.x0) + "\" y=\"" + num(bar.y) + "\" width=\"" +
                       num(bar.x1 - bar.x0) + "\""),
              std::string::npos)
        << svg;
}

TEST(RangeChartSvg, EscapesEveryText) {
    RangeChart chart;
    chart.title = "<b>Title</b> & \"quotes\"";
    chart.description = "desc with ]]> and '";
    chart.unit = "m3/h <unit>";
    // The label and both end texts carry characters that need escaping.
    chart.bars = {{"A & B <c>", 1.0, 10.0, "1 & 2", "<10>", true}};
    chart.required = RequiredRange{2.0, 5.0, "lo\"w", "hi'gh"};
    const std::string svg = sizing::RangeChartSvg(chart);
    // None of these may appear verbatim, quotes and apostrophes included.
    for (const char* raw :
         {"<b>", "A & B", "<c>", "<unit>", "<10>", "1 & 2", "]]>", "lo\"w", "hi'gh"})
        EXPECT_EQ(svg.find(raw), std::string::npos) << raw;
    // An apostrophe becomes &#39; and a double quote &quot;, and "]]>" keeps its brackets but has
    // its '>' escaped.
    for (const char* escaped :
         {"&lt;b&gt;Title&lt;/b&gt; &amp; &quot;quotes&quot;", "A &amp; B &lt;c&gt;",
          "m3/h &lt;unit&gt;", "]]&gt; and &#39;", "lo&quot;w", "hi&#39;gh"})
        EXPECT_NE(svg.find(escaped), std::string::npos) << escaped;
}

}  // namespace
}  // namespace tarnvik
