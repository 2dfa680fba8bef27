/*
 * Lays out a RangeChart and draws it as an SVG document. LayoutRangeChart gathers the positive
 * flows of the drawn bars and the required range, picks a whole-decade logarithmic axis, sizes the
 * label and value columns from estimated text widths, and places each bar in its row.
 * RangeChartSvg calls it and then writes layers in a fixed order: background and title, row
 * shading, grid, hatched band, bars, band edges, labels, axis text and legend. Later elements
 * paint over earlier ones, so this order decides what hides what. ChartGeometry::X is the one
 * flow-to-x mapping that both use.
 */
#include "sizing/range_chart_svg.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstddef>
#include <limits>

#include "core/decimal_logarithm.h"
#include "core/exact_decimal.h"
#include "core/numbers.h"
#include "sizing/markup.h"

namespace tarnvik::sizing {

namespace {

// Page layout, px.
constexpr double kWidth = 760.0;
constexpr double kMargin = 12.0;
constexpr double kTitleBaseline = 24.0;
constexpr double kPlotTopPlain = 40.0;
constexpr double kRequiredCaption = 16.0;  // room above the plot for the band's caption
// Rows are closer when there are many, so a tall chart shrinks less when a
// page scales it to fit.
constexpr double kRowHeight = 22.0;
constexpr double kBarHeight = 12.0;
// With more than 20 bars, the dense row and bar heights below are used instead.
constexpr std::size_t kManyRows = 20;
constexpr double kDenseRowHeight = 17.0;
constexpr double kDenseBarHeight = 10.0;
constexpr double kOpenMarker = 8.0;  // the arrowhead of a bar without a minimum
constexpr double kAxisLabels = 18.0;
constexpr double kAxisCaption = 18.0;
constexpr double kLegend = 30.0;
// The axis spans at most 8 decades below its top decade; smaller minimums are drawn from the left
// end with an arrowhead.
constexpr int kMaxDecades = 8;
// Labels are cut to 34 characters both when the label column is sized and when the label is drawn,
// so the two agree.
constexpr std::size_t kMaxLabelChars = 34;

// Average advance of a character of the generic sans-serif faces at 12 px,
// bold included; enough to size the text columns without font metrics.
constexpr double kCharWidth = 7.4;

// Fills and outlines. Apart in lightness, so a greyscale print keeps them
// apart: the highlighted fill is dark, the others light.
constexpr const char* kHighlightFill = "#1f3f73";
constexpr const char* kHighlightStroke = "#000000";
constexpr const char* kOtherFill = "#b4c7e2";
constexpr const char* kOtherStroke = "#3c4f6b";
constexpr const char* kRowShade = "#f2f4f7";
constexpr const char* kDecadeLine = "#8c8c8c";
constexpr const char* kMinorLine = "#d9d9d9";
constexpr const char* kHatchId = "tarnvik-required-hatch";
// A tight fit's outline: dashed and heavier, so it shows in greyscale too.
constexpr const char* kTightDashes = " stroke-dasharray=\"4 2\"";
constexpr double kTightStrokeWidth = 1.5;

// Rejects NaN, infinities, zero and negatives; NaN is how a shown "N/A" arrives here.
bool Positive(double v) {
    return std::isfinite(v) && v > 0.0;
}

std::size_t Utf8Length(std::string_view text) {
    std::size_t n = 0;
    // Counts every byte that is not a UTF-8 continuation byte (10xxxxxx), so "–" counts as one
    // character, not three.
    for (unsigned char c : text) n += (c & 0xC0) != 0x80;
    return n;
}

// At most max characters, cut at a character boundary, "…" marking a cut.
std::string Shortened(std::string_view text, std::size_t max) {
    if (Utf8Length(text) <= max) return std::string(text);
    std::size_t chars = 0;
    std::size_t i = 0;
    for (; i < text.size(); ++i) {
        // chars counts lead bytes before this one, so the loop stops on the lead byte of character
        // number max. With max 34, 33 characters are kept and "…" makes the 34th.
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80 && chars++ == max - 1) break;
    }
    return std::string(text.substr(0, i)) + "\xE2\x80\xA6";
}

double TextWidth(std::string_view text) {
    // An estimate only: "QA40 DN25 S" has 11 characters and gives 81.4 px.
    return static_cast<double>(Utf8Length(text)) * kCharWidth;
}

std::string ValueText(const RangeBar& bar) {
    // An empty text shows as "N/A", so a value never reads as a bare dash.
    return RangeText(bar.minText.empty() ? "N/A" : bar.minText,
                     bar.maxText.empty() ? "N/A" : bar.maxText);
}

std::string ValuesHeading(std::string_view unit) {
    return "Min. \xE2\x80\x93 max. (" + std::string(unit) + ")";
}

// A power of ten written out as text: no rounding, so 1e-4 reads
// "0.0001" where three fixed decimals would give "0.000".
std::string DecadeLabel(int exponent) {
    std::string label;
    // Beyond six places the written-out form grows long, so 10^7 reads "1e7". Inside that range,
    // exponent -3 gives "0." plus two zeros plus "1", i.e. "0.001", and exponent 2 gives "100".
    if (exponent < -6 || exponent > 6) {
        label = "1e";
        label += std::to_string(exponent);
    } else if (exponent < 0) {
        label = "0.";
        label.append(static_cast<std::size_t>(-exponent - 1), '0');
        label += '1';
    } else {
        label = "1";
        label.append(static_cast<std::size_t>(exponent), '0');
    }
    return label;
}

std::string StrokeWidth(double w) {
    // One decimal is enough for the widths used here: 1.0, 1.5 and 2.5.
    return FormatFixed(w, 1);
}

void Arrowhead(MarkupWriter& svg, double x, double y, double h, const char* fill,
               const char* stroke, double strokeWidth) {
    // The triangle's point is at x, halfway down the bar, and its base is 8 px to the right,
    // spanning the bar's height. It points left, towards the axis' end.
    const std::string points = CoordinateText(x) + "," + CoordinateText(y + h / 2) + " " +
                               CoordinateText(x + kOpenMarker) + "," + CoordinateText(y) + " " +
                               CoordinateText(x + kOpenMarker) + "," + CoordinateText(y + h);
    svg.Empty("polygon", "points=\"" + points + "\" fill=\"" + fill + "\" stroke=\"" + stroke +
                             "\" stroke-width=\"" + StrokeWidth(strokeWidth) + "\"");
}

}  // namespace

double ChartGeometry::X(double flow) const {
    // The fraction is clamped to 0..1, so flows outside the axis stick to its ends. Example: an
    // axis from 10^-1 to 10^2 puts a flow of 10 at (1 + 1) / 3, two thirds of the way across.
    if (!Positive(flow)) return plotLeft;
    const double fraction = (Log10(flow) - firstDecade) / (lastDecade - firstDecade);
    return plotLeft + std::clamp(fraction, 0.0, 1.0) * (plotRight - plotLeft);
}

ChartGeometry LayoutRangeChart(const RangeChart& chart) {
    ChartGeometry g;
    g.width = kWidth;

    // Starting at infinity and zero means that, with no positive flow anywhere, high stays 0 and
    // the default axis from 10^0 to 10^1 is kept.
    double low = std::numeric_limits<double>::infinity();
    double high = 0.0;
    auto take = [&](double v) {
        if (!Positive(v)) return;
        low = std::min(low, v);
        high = std::max(high, v);
    };
    for (const RangeBar& b : chart.bars) {
        if (!Positive(b.maxFlow)) continue;  // a bar that is not drawn sets no scale
        take(b.minFlow);
        take(b.maxFlow);
    }
    if (chart.required) {
        take(chart.required->low);
        take(chart.required->high);
    }
    if (high > 0.0) {
        g.lastDecade = DecadeAtOrAbove(high);
        g.firstDecade = DecadeAtOrBelow(low);
        // When both ends land in the same decade, one more decade is added on top, so X never
        // divides by zero.
        if (g.lastDecade == g.firstDecade) ++g.lastDecade;
        // For example, a top decade of 5 keeps the first decade at -3 or above. A minimum of
        // 0.0001 then sits left of the axis, which marks it as clipped.
        g.firstDecade = std::max(g.firstDecade, g.lastDecade - kMaxDecades);
    }

    double labelWidth = 0.0;
    double valueWidth = TextWidth(ValuesHeading(chart.unit));
    for (const RangeBar& b : chart.bars) {
        labelWidth = std::max(labelWidth, TextWidth(Shortened(b.label, kMaxLabelChars)));
        valueWidth = std::max(valueWidth, TextWidth(ValueText(b)));
    }
    // The margins are added and then held within 80..250 px and 90..220 px, so the plot keeps at
    // least 760 − 250 − 220 = 290 px.
    labelWidth = std::clamp(labelWidth + 2 * kMargin, 80.0, 250.0);
    valueWidth = std::clamp(valueWidth + 2 * kMargin, 90.0, 220.0);
    g.plotLeft = labelWidth;
    g.plotRight = kWidth - valueWidth;
    // Extra room above the plot is reserved only when the band's caption will be written there.
    g.plotTop = kPlotTopPlain + (chart.required ? kRequiredCaption : 0.0);
    const bool dense = chart.bars.size() > kManyRows;
    g.rowHeight = dense ? kDenseRowHeight : kRowHeight;
    const double barHeight = dense ? kDenseBarHeight : kBarHeight;
    g.plotBottom =
        g.plotTop + g.rowHeight * static_cast<double>(std::max<std::size_t>(1, chart.bars.size()));

    const double minimumOfAxis = PowerOfTen(g.firstDecade);
    for (std::size_t i = 0; i < chart.bars.size(); ++i) {
        const RangeBar& b = chart.bars[i];
        BarGeometry bar;
        // Each bar is centred in its row: a 22 px row and a 12 px bar leave 5 px above and below.
        bar.y = g.plotTop + g.rowHeight * static_cast<double>(i) + (g.rowHeight - barHeight) / 2;
        bar.height = barHeight;
        bar.drawn = Positive(b.maxFlow);
        if (bar.drawn) {
            bar.openStart = !Positive(b.minFlow);
            // A positive minimum below 10^firstDecade is clamped by X to the left end, just like a
            // missing one, so both cases get the arrowhead.
            bar.clippedStart = !bar.openStart && b.minFlow < minimumOfAxis;
            bar.x0 = g.X(b.minFlow);
            bar.x1 = g.X(b.maxFlow);
            if (bar.x1 < bar.x0) std::swap(bar.x0, bar.x1);  // a minimum above the maximum
        }
        g.bars.push_back(bar);
    }
    // The band needs only a positive upper end; a lower end that is not positive maps to the
    // plot's left edge.
    if (chart.required && Positive(chart.required->high)) {
        g.requiredX0 = g.X(chart.required->low);
        g.requiredX1 = g.X(chart.required->high);
        if (*g.requiredX1 < *g.requiredX0) std::swap(*g.requiredX0, *g.requiredX1);
    }
    // These are the same four tests the legend uses to decide which items it draws. The 30 px
    // legend strip is reserved exactly when at least one item will appear.
    g.legend = g.requiredX0.has_value() ||
               std::any_of(chart.bars.begin(), chart.bars.end(),
                           [](const RangeBar& b) { return b.tight; }) ||
               std::any_of(chart.bars.begin(), chart.bars.end(),
                           [](const RangeBar& b) { return b.highlighted; }) ||
               std::any_of(g.bars.begin(), g.bars.end(), [](const BarGeometry& b) {
                   return b.drawn && (b.openStart || b.clippedStart);
               });
    g.height = g.plotBottom + kAxisLabels + kAxisCaption + (g.legend ? kLegend : 0.0) + kMargin;
    return g;
}

std::string RangeChartSvg(const RangeChart& chart) {
    const ChartGeometry g = LayoutRangeChart(chart);
    MarkupWriter svg;
    // The XML declaration lets the string stand alone as an .svg file.
    svg.Raw("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n");
    svg.Open("svg", "xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"" +
                        CoordinateText(g.width) + "\" height=\"" + CoordinateText(g.height) +
                        "\" viewBox=\"0 0 " + CoordinateText(g.width) + " " +
                        CoordinateText(g.height) +
                        "\" font-family=\"sans-serif\" font-size=\"12\"");
    svg.Raw("\n");
    // The title and description come first, as the image's accessible name and text.
    svg.Element("title", "", chart.title);
    svg.Element("desc", "", chart.description);

    svg.Open("defs", "");
    svg.Raw("\n");
    // Vertical lines every 6 px, rotated 45° in user space, give the hatch. The band and the
    // legend swatch share this one pattern.
    svg.Open("pattern", Attribute("id", kHatchId) +
                            " patternUnits=\"userSpaceOnUse\" width=\"6\" height=\"6\" "
                            "patternTransform=\"rotate(45)\"");
    svg.Empty("line",
              "x1=\"0\" y1=\"0\" x2=\"0\" y2=\"6\" stroke=\"#555555\" stroke-width=\"1.5\"");
    svg.Close("pattern");
    svg.Close("defs");

    // The white background keeps the chart readable on any page colour.
    svg.Empty("rect", RectAttributes(0, 0, g.width, g.height) + " fill=\"#ffffff\"");
    svg.Element(
        "text",
        PositionAttributes(kMargin, kTitleBaseline) + " font-size=\"15\" font-weight=\"bold\"",
        chart.title);

    // Row shading, every other row, from the labels to the values.
    svg.Open("g", "class=\"rows\" fill=\"" + std::string(kRowShade) + "\"");
    svg.Raw("\n");
    // Every other row is shaded, starting with the first, across the full width less half a margin
    // on each side.
    for (std::size_t i = 0; i < chart.bars.size(); i += 2)
        svg.Empty("rect",
                  RectAttributes(kMargin / 2, g.plotTop + g.rowHeight * static_cast<double>(i),
                                 g.width - kMargin, g.rowHeight));
    svg.Close("g");

    // Grid: every decade, and 2 to 9 times it.
    svg.Open("g", "class=\"grid\"");
    svg.Raw("\n");
    // Minor lines at 2..9 times each decade, skipping the top decade, because the axis ends at its
    // power of ten.
    for (int e = g.firstDecade; e < g.lastDecade; ++e) {
        for (int k = 2; k <= 9; ++k) {
            const double x = g.X(k * PowerOfTen(e));
            svg.Empty("line", LineAttributes(x, g.plotTop, x, g.plotBottom) + " stroke=\"" +
                                  kMinorLine + "\" stroke-width=\"0.7\"");
        }
    }
    // Decade lines reach 4 px below the plot as ticks for the axis labels.
    for (int e = g.firstDecade; e <= g.lastDecade; ++e) {
        const double x = g.X(PowerOfTen(e));
        svg.Empty("line", LineAttributes(x, g.plotTop, x, g.plotBottom + 4) + " stroke=\"" +
                              kDecadeLine + "\" stroke-width=\"1\"");
    }
    svg.Empty("line", LineAttributes(g.plotLeft, g.plotBottom, g.plotRight, g.plotBottom) +
                          " stroke=\"#000000\" stroke-width=\"1\"");
    svg.Close("g");

    // The required range behind the bars: a hatched band.
    if (g.requiredX0) {
        // The band is drawn before the bars, so the bars cover it; only its edges are repeated on
        // top later.
        svg.Empty("rect",
                  "class=\"required-band\" " +
                      RectAttributes(*g.requiredX0, g.plotTop, *g.requiredX1 - *g.requiredX0,
                                     g.plotBottom - g.plotTop) +
                      " fill=\"url(#" + kHatchId + ")\" fill-opacity=\"0.6\"");
    }

    svg.Open("g", "class=\"bars\"");
    svg.Raw("\n");
    for (std::size_t i = 0; i < chart.bars.size(); ++i) {
        const RangeBar& b = chart.bars[i];
        const BarGeometry& bar = g.bars[i];
        if (!bar.drawn) continue;
        const char* fill = b.highlighted ? kHighlightFill : kOtherFill;
        const char* stroke = b.highlighted ? kHighlightStroke : kOtherStroke;
        // A highlighted bar keeps its 2.5 px outline even when it is tight, though it still gets
        // the dashes.
        const double width = b.highlighted ? 2.5 : (b.tight ? kTightStrokeWidth : 1.0);
        std::string classes = b.highlighted ? "bar highlighted" : "bar";
        if (b.tight) classes += " tight";
        svg.Open("g", "class=\"" + classes + "\"");
        // Shown as a tooltip, e.g. "QA40 DN25 S: 0.52 – 8 sm3/h".
        std::string title = b.label + ": " + ValueText(b) + " " + chart.unit;
        if (b.tight) title += " (" + chart.tightMeaning + ")";
        svg.Element("title", "", title);
        const bool marked = bar.openStart || bar.clippedStart;
        // A marked bar's rectangle starts where the arrowhead's base ends. The min with x1 keeps
        // the width from going negative when the bar is shorter than 8 px.
        const double start = marked ? std::min(bar.x0 + kOpenMarker, bar.x1) : bar.x0;
        svg.Empty("rect", RectAttributes(start, bar.y, bar.x1 - start, bar.height) + " fill=\"" +
                              fill + "\" stroke=\"" + stroke + "\" stroke-width=\"" +
                              StrokeWidth(width) + "\"" + (b.tight ? kTightDashes : ""));
        if (marked) Arrowhead(svg, bar.x0, bar.y, bar.height, fill, stroke, width);
        svg.Close("g");
    }
    svg.Close("g");

    // The band's dashed edges above the bars, so no bar hides them.
    if (g.requiredX0) {
        // The edges start 4 px above the plot, reaching up towards the caption.
        svg.Open("g",
                 "class=\"required-edges\" stroke=\"#000000\" stroke-width=\"1.5\" "
                 "stroke-dasharray=\"6 3\"");
        svg.Raw("\n");
        svg.Empty("line",
                  LineAttributes(*g.requiredX0, g.plotTop - 4, *g.requiredX0, g.plotBottom));
        svg.Empty("line",
                  LineAttributes(*g.requiredX1, g.plotTop - 4, *g.requiredX1, g.plotBottom));
        svg.Close("g");
        const RequiredRange& r = *chart.required;
        // The caption is centred over the band in the room kept by kRequiredCaption.
        svg.Element("text",
                    PositionAttributes((*g.requiredX0 + *g.requiredX1) / 2, g.plotTop - 7) +
                        " text-anchor=\"middle\" font-style=\"italic\"",
                    "Required " + RangeText(r.lowText, r.highText) + " " + chart.unit);
    }

    // Labels left of the plot, values right of it.
    svg.Open("g", "class=\"labels\"");
    svg.Raw("\n");
    for (std::size_t i = 0; i < chart.bars.size(); ++i) {
        const RangeBar& b = chart.bars[i];
        // Mid-row plus 4 px puts the baseline of 12 px text roughly at the bar's centre.
        const double baseline =
            g.plotTop + g.rowHeight * static_cast<double>(i) + g.rowHeight / 2 + 4;
        const std::string weight = b.highlighted ? " font-weight=\"bold\"" : "";
        // Labels are right-aligned to end half a margin left of the plot.
        svg.Element("text",
                    PositionAttributes(g.plotLeft - kMargin / 2, baseline) +
                        " text-anchor=\"end\"" + weight,
                    Shortened(b.label, kMaxLabelChars));
        svg.Element("text", PositionAttributes(g.plotRight + kMargin / 2, baseline) + weight,
                    ValueText(b));
        // A row without a bar gets a note inside the plot, so the empty row is not mistaken for
        // missing data.
        if (!g.bars[i].drawn)
            svg.Element("text",
                        PositionAttributes(g.plotLeft + kMargin / 2, baseline) +
                            " font-style=\"italic\" fill=\"#555555\"",
                        "no flow range");
    }
    svg.Close("g");

    // The axis: decades labelled in the unit.
    svg.Open("g", "class=\"axis\" text-anchor=\"middle\"");
    svg.Raw("\n");
    for (int e = g.firstDecade; e <= g.lastDecade; ++e)
        svg.Element("text", PositionAttributes(g.X(PowerOfTen(e)), g.plotBottom + kAxisLabels - 2),
                    DecadeLabel(e));
    svg.Element("text",
                PositionAttributes((g.plotLeft + g.plotRight) / 2,
                                   g.plotBottom + kAxisLabels + kAxisCaption - 2),
                "Flow (" + chart.unit + "), logarithmic scale");
    // The value column's heading sits at the same height as the band's caption.
    svg.Element(
        "text",
        PositionAttributes(g.plotRight + kMargin / 2, g.plotTop - 7) + " text-anchor=\"start\"",
        ValuesHeading(chart.unit));
    svg.Close("g");

    // Legend: what the fills, the band and the arrowhead mean.
    if (!g.legend) {
        svg.Close("svg");
        return svg.Take();
    }
    svg.Open("g", "class=\"legend\"");
    svg.Raw("\n");
    double x = kMargin;
    const double y = g.plotBottom + kAxisLabels + kAxisCaption + 8;
    // Each item's text starts 28 px right of its 22 px swatch, and the next swatch starts 20 px
    // after the estimated end of the text.
    auto item = [&](std::string_view text) {
        svg.Element("text", PositionAttributes(x + 28, y + 10), text);
        x += 28 + TextWidth(text) + 20;
    };
    // Without a highlighted bar every bar is simply a range: no key needed.
    const bool anyHighlighted = std::any_of(chart.bars.begin(), chart.bars.end(),
                                            [](const RangeBar& b) { return b.highlighted; });
    if (anyHighlighted) {
        // The swatches use the same fills, outlines and widths as the bars they explain.
        svg.Empty("rect", RectAttributes(x, y, 22, kBarHeight) + " fill=\"" + kHighlightFill +
                              "\" stroke=\"" + kHighlightStroke + "\" stroke-width=\"2.5\"");
        item("Current selection");
        svg.Empty("rect", RectAttributes(x, y, 22, kBarHeight) + " fill=\"" + kOtherFill +
                              "\" stroke=\"" + kOtherStroke + "\" stroke-width=\"1.0\"");
        item("Others");
    }
    if (g.requiredX0) {
        // The swatch is 4 px taller and raised by 2 px, like the band, whose dashed edges reach
        // above the bars.
        svg.Empty("rect",
                  RectAttributes(x, y - 2, 22, kBarHeight + 4) + " fill=\"url(#" + kHatchId +
                      ")\" stroke=\"#000000\" stroke-width=\"1.5\" stroke-dasharray=\"6 3\"");
        item("Required range");
    }
    if (std::any_of(chart.bars.begin(), chart.bars.end(),
                    [](const RangeBar& b) { return b.tight; })) {
        svg.Empty("rect", RectAttributes(x, y, 22, kBarHeight) + " fill=\"" + kOtherFill +
                              "\" stroke=\"" + kOtherStroke + "\" stroke-width=\"" +
                              StrokeWidth(kTightStrokeWidth) + "\"" + kTightDashes);
        item(chart.tightMeaning);
    }
    const bool anyOpen = std::any_of(g.bars.begin(), g.bars.end(), [](const BarGeometry& b) {
        return b.drawn && (b.openStart || b.clippedStart);
    });
    if (anyOpen) {
        // The arrowhead spans x + 7 to x + 15, inside the 22 px swatch column before the text.
        Arrowhead(svg, x + 7, y, kBarHeight, kOtherFill, kOtherStroke, 1.0);
        item("No minimum (N/A) or below the axis");
    }
    svg.Close("g");

    svg.Close("svg");
    return svg.Take();
}

}  // namespace tarnvik::sizing
