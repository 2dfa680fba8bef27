/*
 * Turns the rows of a range table, as the window showed them, into chart data. Each row becomes a
 * bar labelled by sensor, place and range, with its flow texts parsed where they are numbers.
 * RangeChartOf then highlights the rows that match the window's selection and takes the unit from
 * the rows. It also writes a title, plus a description naming the highlighted choice and any
 * required range.
 */
#include "sizing/range_chart.h"

#include <limits>

#include "core/numbers.h"

namespace tarnvik::sizing {

std::string RangeText(std::string_view low, std::string_view high) {
    return std::string(low) + " \xE2\x80\x93 " + std::string(high);  // en dash
}

namespace {

// The place of a row as its label and the description name it.
std::string PlaceOf(const RangeRow& row) {
    // Section comes before pipe and pipe before diameter, so a row with all three is named by its
    // section alone, e.g. "DN25".
    if (!row.section.empty()) return row.section;
    if (!row.pipe.empty()) return row.pipe;
    return row.diameter + " mm";
}

// The window shows a number or "N/A"; only a number is a flow.
double ShownFlow(const std::string& text) {
    // Only the first character decides. "N/A" or an empty text gives NaN, which RangeBar treats as
    // no minimum or as no bar. A text starting with a digit, point or sign goes to ParseNumber.
    const bool number = !text.empty() && ((text[0] >= '0' && text[0] <= '9') || text[0] == '.' ||
                                          text[0] == '-' || text[0] == '+');
    return number ? ParseNumber(text) : std::numeric_limits<double>::quiet_NaN();
}

}  // namespace

RangeBar RangeBarOf(std::string_view sensor, const RangeRow& row) {
    RangeBar bar;
    bar.label =
        std::string(sensor) + " " + PlaceOf(row) + (row.range.empty() ? "" : " " + row.range);
    bar.minFlow = ShownFlow(row.minFlow);
    bar.maxFlow = ShownFlow(row.maxFlow);
    bar.minText = row.minFlow;
    bar.maxText = row.maxFlow;
    return bar;
}

RangeChart RangeChartOf(std::string_view sensor, std::span<const RangeRow> rows,
                        const RangeSelection& current, std::optional<RequiredRange> required) {
    RangeChart chart;
    std::string chosen;
    const bool anySelected = !current.section.empty() || !current.diameter.empty();
    for (const RangeRow& row : rows) {
        RangeBar bar = RangeBarOf(sensor, row);
        // A row with a section matches by section, and a row without one by its diameter text as
        // shown. anySelected stops an empty selection from matching rows whose section and
        // diameter are also empty.
        const bool samePlace =
            anySelected && (row.section.empty() ? row.diameter == current.diameter
                                                : row.section == current.section);
        bar.highlighted = samePlace && row.range == current.range;
        // Only the first highlighted row names the choice, e.g. "DN25, range S"; later matches are
        // highlighted but not named.
        if (bar.highlighted && chosen.empty())
            chosen = PlaceOf(row) + (row.range.empty() ? "" : ", range " + row.range);
        // The first non-empty unit is kept for the whole chart; later rows' units are not compared
        // with it.
        if (chart.unit.empty()) chart.unit = row.unit;
        chart.bars.push_back(std::move(bar));
    }
    // The title names the axis's unit text with its reference (sm3/h,
    // Nm3/h), so that no one reads standard flows as norm flows.
    chart.title = "Measuring ranges of " + std::string(sensor);
    if (!chart.unit.empty()) chart.title += " in " + chart.unit;
    chart.description = "Minimum to maximum flow of " + std::string(sensor) +
                        " for each measuring section and range, in " + chart.unit +
                        " on a logarithmic axis.";
    if (!chosen.empty())
        chart.description += " Highlighted: the current selection, " + chosen + ".";
    if (required) {
        chart.description += " Hatched: the required range, " +
                             RangeText(required->lowText, required->highText) + " " + chart.unit +
                             ".";
    }
    chart.required = std::move(required);
    return chart;
}

}  // namespace tarnvik::sizing
