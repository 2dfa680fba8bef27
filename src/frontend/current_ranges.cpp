#include "frontend/current_ranges.h"

#include <string_view>
#include <utility>

#include "session/plain_decimal.h"
#include "sizing/finder_and_table_charts.h"
#include "sizing/range_table.h"

namespace tarnvik::frontend {

namespace {

std::string ValueOf(const CalculationContext& context, std::string_view key) {
    const ContextEntry* e = context.Input(key);
    return e ? e->value : std::string();
}

// The table's request: the window's inputs as options, less those the
// table sets for each row itself (section, range, diameter) and those the
// window derived from the others (a listed gas's constant, the texts of
// standard conditions), which typing would have refused. A pipe's
// diameter is derived but typed: for a type without sections it is the
// diameter of the rows, and the rows are named by the pipe.
sizing::TableRequest RequestOf(const CalculationContext& context) {
    sizing::TableRequest request;
    request.optionPrefix = "";  // messages name the inputs as the context does
    for (const ContextEntry& e : context.inputs) {
        if (e.key == "section" || e.key == "range" || e.key == "pipe" || e.key == "diameter" ||
            e.derived)
            continue;
        request.options.push_back({e.key, e.value});
    }
    if (context.Input("section") == nullptr) {
        request.diameters.push_back(ValueOf(context, "diameter"));
        request.pipes.push_back(ValueOf(context, "pipe"));
    }
    return request;
}

// The required range where the chart can mark it: in the unit and at the
// reference conditions the rows are in, with both ends numbers.
std::optional<sizing::RequiredRange> Marked(const CalculationContext& context,
                                            const std::optional<RequiredFlow>& required) {
    if (!required || required->unit != ValueOf(context, "unit")) return std::nullopt;
    if (!required->reference.empty() && required->reference != ValueOf(context, "reference"))
        return std::nullopt;
    const auto low = session::ReadPlainDecimal(required->low);
    const auto high = session::ReadPlainDecimal(required->high);
    if (!low || !high) return std::nullopt;
    return sizing::RequiredRange{*low, *high, required->low, required->high};
}

}  // namespace

CurrentRanges CurrentRangesOf(const CalculationContext& context,
                              const std::optional<RequiredFlow>& required) {
    CurrentRanges out;
    out.sensor = ValueOf(context, "sensor");
    sizing::TableResult table = sizing::RangeTable(RequestOf(context));
    if (!table.error.empty()) {
        out.error = std::move(table.error);
        return out;
    }
    out.rows = std::move(table.rows);
    const sizing::RangeSelection selection{ValueOf(context, "section"),
                                           ValueOf(context, "diameter"), ValueOf(context, "range")};
    const std::string sensor = out.rows.empty() ? std::string() : out.rows.front().sensor;
    out.chart = sizing::RangeChartOf(sensor, sizing::RangeRowsOf(out.rows), selection,
                                     Marked(context, required));
    // One bar per row, in the rows' order.
    for (const sizing::RangeBar& bar : out.chart->bars) out.current.push_back(bar.highlighted);
    return out;
}

RangesHeadings RangesHeadingsOf(const CurrentRanges& ranges) {
    return {"Ranges of " + ranges.sensor,
            ranges.error.empty() ? "Every measuring section and range, at the window's settings."
                                 : ranges.error,
            "Measuring sections and ranges of " + ranges.sensor};
}

}  // namespace tarnvik::frontend
