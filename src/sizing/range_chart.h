// What a range chart shows: one bar per row of a range table, from the
// minimum to the maximum flow, some highlighted, and the required range;
// and the chart of one sensor type's rows with the window's choice
// highlighted. sizing/range_chart_svg.h draws it.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tarnvik::sizing {

struct RangeBar {
    std::string label;  // "QA40 DN25 S"
    // Flows in the chart's unit. A minimum that is not above zero or not a
    // number (the window's "N/A") leaves the bar open at the axis' left
    // end; a maximum that is not above zero or not a number draws no bar.
    double minFlow = 0.0;
    double maxFlow = 0.0;
    std::string minText;  // as the window shows them: "0.52", "N/A"
    std::string maxText;
    bool highlighted = false;
    // A fit with less headroom than the finder asked for: drawn with a
    // dashed outline, which the legend explains with RangeChart::tightMeaning.
    bool tight = false;
};

struct RequiredRange {
    double low = 0.0;
    double high = 0.0;
    std::string lowText;  // as the user wrote them
    std::string highText;
};

struct RangeChart {
    std::string title;
    std::string description;  // what the chart shows, for <desc> and screen readers
    std::string unit;         // the flow unit text as shown: "sm3/h"
    std::vector<RangeBar> bars;
    std::optional<RequiredRange> required;
    // The legend's words for a tight bar: "Tight: less than 10 % headroom".
    std::string tightMeaning{};
};

// "low – high", with an en dash: how charts write a range of flows.
std::string RangeText(std::string_view low, std::string_view high);

// One row of a range table, as the window showed it.
struct RangeRow {
    std::string section;   // "DN25"; empty for a type with a free diameter
    std::string diameter;  // as the diameter box showed it: "27.3"
    std::string range;     // "S"; empty for a type without ranges
    std::string minFlow;   // "0.52", "N/A"
    std::string maxFlow;
    std::string unit;    // the maximum flow's unit text: "sm3/h"
    std::string pipe{};  // the pipe the diameter was taken from: "NPS 2 Sch 40"
};

// What the window has chosen now; the rows that match it are highlighted.
// A selection with neither a section nor a diameter highlights nothing.
struct RangeSelection {
    std::string section;
    std::string diameter;
    std::string range;
};

// One row's bar, unhighlighted: labelled "QA40 DN25 S", "QA30 80.5 mm S"
// or "QA30 NPS 3 Sch 40 S" by its section, diameter or pipe; a flow that
// is shown as no number ("N/A") is not a number.
RangeBar RangeBarOf(std::string_view sensor, const RangeRow& row);

// The chart of one sensor type's rows, a bar per row as RangeBarOf makes it, the unit of the rows,
// and a description naming the highlighted choice and the required range.
RangeChart RangeChartOf(std::string_view sensor, std::span<const RangeRow> rows,
                        const RangeSelection& current,
                        std::optional<RequiredRange> required = std::nullopt);

}  // namespace tarnvik::sizing
