/*
 * Builds the range charts of the sizing answers from rows the window has filled. Each row becomes
 * a RangeRow holding its minimum flow, its maximum flow and the maximum flow's unit text. A range
 * table charts its rows under the first row's sensor. The finder charts its fits, or its nearest
 * candidates when none fits, and adds the title, the description, the axis unit and the required
 * range.
 */
#include "sizing/finder_and_table_charts.h"

#include <algorithm>
#include <string>

#include "session/message_text.h"

namespace tarnvik::sizing {

RangeRow RangeRowOf(const SizingRow& row) {
    using namespace session::result;
    return {row.section,
            row.diameter,
            row.range,
            row.results[kMinFlow],
            row.results[kMaxFlow],
            row.results[kMaxFlowUnit],
            row.pipe};
}

std::vector<RangeRow> RangeRowsOf(std::span<const SizingRow> rows) {
    std::vector<RangeRow> out;
    out.reserve(rows.size());
    for (const SizingRow& row : rows) out.push_back(RangeRowOf(row));
    return out;
}

RangeChart RangeTableChart(std::span<const SizingRow> rows, const RangeSelection& current) {
    // With no rows the chart gets an empty sensor name.
    const std::string sensor = rows.empty() ? std::string() : rows.front().sensor;
    return RangeChartOf(sensor, RangeRowsOf(rows), current);
}

RangeChart FinderChart(const FindResult& found, const RequiredRange& required,
                       std::string_view unit, double tightBelowPercent) {
    const bool fits = !found.fits.empty();
    const std::vector<FoundRow>& rows = fits ? found.fits : found.nearest;
    RangeChart chart;
    for (const FoundRow& c : rows) {
        chart.bars.push_back(RangeBarOf(c.row.sensor, RangeRowOf(c.row)));
        // Only fits can be tight: the nearest candidates of a failed search are never marked, so
        // anyTight is then false as well.
        chart.bars.back().tight = fits && c.tight;
    }
    chart.tightMeaning = "Tight: less than " + ThresholdText(tightBelowPercent) + " % headroom";

    // The rows' unit text where they agree ("sm3/h"), else the unit asked in.
    chart.unit =
        rows.empty() ? std::string(unit) : rows.front().row.results[session::result::kMaxFlowUnit];
    // Once any row's unit text differs from the first, the axis takes the asked unit and keeps it,
    // since nothing later sets it back: sm3/h and m3/h rows asked in m3/h give m3/h.
    for (const FoundRow& c : rows)
        if (c.row.results[session::result::kMaxFlowUnit] != chart.unit) chart.unit = unit;

    // The question in the axis's unit text, which names the reference
    // ("Nm3/h" where m3/h was asked at norm conditions): the title and the
    // axis never disagree.
    const std::string span = RangeText(required.lowText, required.highText) + " " + chart.unit;
    const bool anyTight = std::any_of(chart.bars.begin(), chart.bars.end(),
                                      [](const RangeBar& b) { return b.tight; });
    if (fits) {
        // The bars' order in words: the tight fits come after the others,
        // however well they fit.
        const std::string order = anyTight ? "best fit first, tight fits last" : "best fit first";
        chart.title = "Sensors for " + span + ", " + order;
        chart.description =
            "Minimum to maximum flow of each sensor type, section and range "
            "that measures " +
            span + ", " + order + ", on a logarithmic axis.";
    } else {
        chart.title = "Nothing measures " + span + ": the nearest";
        chart.description = "Nothing measures " + span +
                            ". Minimum to maximum flow of the nearest sensor types, sections "
                            "and ranges, on a logarithmic axis.";
    }
    chart.description += " Hatched: the required range.";
    if (anyTight)
        chart.description += " Dashed outline: a tight fit, with less than " +
                             ThresholdText(tightBelowPercent) + " % headroom.";
    // Each note on sensors left out of the search is added at the end of the description, with its
    // sensors joined into one list.
    for (const FindNote& note : found.leftOut)
        chart.description += " Left out: " + session::Join(note.sensors) + " (" + note.text + ").";
    chart.required = required;
    return chart;
}

}  // namespace tarnvik::sizing
