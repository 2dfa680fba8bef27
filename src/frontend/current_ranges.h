// The ranges of the window's sensor type at the window's settings: every
// measuring section (or the window's diameter) and range, each from its
// own fresh window driven with the window's other inputs, the window's own
// choice highlighted, and their range chart. The page lists them beside
// the window, and every sizing sheet draws the chart.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "session/calculation_context.h"
#include "sizing/range_chart.h"
#include "sizing/sizing_row.h"

namespace tarnvik::frontend {

// A flow range a user asked for, as written: "5", "400", "m3/h".
struct RequiredFlow {
    std::string low;
    std::string high;
    std::string unit;  // the unit radio's caption
    // "standard", "norm" or "custom" where the flows were asked at those
    // reference conditions; empty where at whatever the window is at (a
    // mass flow, or a point the window itself describes).
    std::string reference{};
};

struct CurrentRanges {
    std::string sensor;
    // Why there are no rows and no chart: the inputs cannot be replayed on
    // a fresh window (a value the window refused, or took only in part).
    std::string error;
    std::vector<sizing::SizingRow> rows;  // by section or diameter, then range
    // Per row: the window's own choice. Exactly the bars the chart
    // highlights, so the list and the chart never disagree.
    std::vector<bool> current;
    std::optional<sizing::RangeChart> chart;  // none with error
};

// context is what the window shows (ReadCalculationContext). required is
// marked on the chart where it is in the window's unit and both ends are
// plain numbers; otherwise it is left off.
CurrentRanges CurrentRangesOf(const CalculationContext& context,
                              const std::optional<RequiredFlow>& required = std::nullopt);

// What a panel beside the window shows of them.
struct RangesHeadings {
    std::string title;    // "Ranges of QA40"
    std::string note;     // what the list is, or why it is empty
    std::string caption;  // the table's: "Measuring sections and ranges of QA40"
};
RangesHeadings RangesHeadingsOf(const CurrentRanges& ranges);

}  // namespace tarnvik::frontend
