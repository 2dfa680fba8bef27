/*
 * Flattens a measuring point and its evaluated results into one row of display texts, and writes
 * such rows as CSV. For a point the window accepted, Summarise takes the inputs as the window
 * shows them and the flows from its results. For a refused point it falls back to the texts the
 * point itself holds, so the row still shows what was asked. SummaryCsv writes a fixed 17-column
 * header and one line per row. Figure handles the numeric columns, and Field escapes every cell.
 */
#include "project/point_summary.h"

#include <array>

#include "core/numbers.h"

namespace tarnvik::project {

namespace {

// A key the context does not hold gives "", so an input that does not apply becomes an empty cell.
std::string InputValue(const CalculationContext& context, std::string_view key) {
    const ContextEntry* entry = context.Input(key);
    return entry ? entry->value : std::string();
}

// Quotes a cell only if it holds the separator, a double quote or a line break, and doubles each
// inner quote. For example, 5" pipe becomes "5"" pipe", while 7.5 stays bare.
std::string Field(std::string_view text, char separator) {
    const bool quote =
        text.find_first_of(std::string{separator, '"', '\n', '\r'}) != std::string_view::npos;
    if (!quote) return std::string(text);
    std::string out = "\"";
    for (char c : text) {
        if (c == '"') out += '"';
        out += c;
    }
    out += '"';
    return out;
}

// A figure read whole as a number gets a decimal comma; other texts stay.
std::string Figure(const std::string& text, bool decimalComma) {
    // Every '.' becomes ',' only in a text ReadsWhole accepts, so "12.5" becomes "12,5". A text it
    // refuses is returned as it is.
    if (!decimalComma || text.empty() || !ReadsWhole(text)) return text;
    std::string out = text;
    for (char& c : out)
        if (c == '.') c = ',';
    return out;
}

}  // namespace

std::string VerdictWord(const Verdict& verdict) {
    switch (verdict.fit) {
        case Fit::NotAsked:
            return "";
        case Fit::Fits:
            return "fits";
        case Fit::DoesNotFit:
            return "does not fit";
        case Fit::Rejected:
            return "rejected";
    }
    // Reached only by a fit value outside the four cases above; it gives an empty word.
    return "";
}

PointSummary Summarise(const MeasuringPoint& point, const PointResults& results) {
    PointSummary row;
    row.tag = point.tag;
    row.note = point.note;
    row.requiredMin = point.requiredMin.value_or("");
    row.requiredMax = point.requiredMax.value_or("");
    row.verdict = VerdictWord(results.verdict);
    row.reason = results.verdict.reason;
    // A Fits verdict whose minimum went unchecked gets this reason in place of the verdict's own,
    // so the table shows why the minimum was left out.
    if (results.verdict.minimumUnchecked && results.verdict.fit == Fit::Fits)
        row.reason = "the minimum flow is N/A: the required minimum is not checked";
    // A refused point has no flows, headroom or low end, so those cells stay empty.
    if (!results.accepted) {
        // What the user gave, for a point the window refused.
        const auto given = [&point](session::Opt o) { return point.options[o].value_or(""); };
        row.sensor = given(session::Opt::Sensor);
        row.section = given(session::Opt::Section);
        row.pipe = point.pipe.value_or("");
        row.diameter = given(session::Opt::Diameter);
        row.range = given(session::Opt::Range);
        row.gas = given(session::Opt::Gas);
        row.unit = given(session::Opt::Unit);
        return row;
    }
    const CalculationContext& c = results.inputs;
    row.sensor = InputValue(c, "sensor");
    row.section = InputValue(c, "section");
    // The pipe comes from pipeName, the table's spelling, not from the point's own text.
    row.pipe = results.pipeName;
    row.diameter = InputValue(c, "diameter");
    row.range = InputValue(c, "range");
    row.gas = InputValue(c, "gas");
    namespace r = session::result;
    // The unit is the one shown with the maximum flow, not the unit input.
    row.unit = results.results[r::kMaxFlowUnit];
    row.minFlow = results.results[r::kMinFlow];
    row.maxFlow = results.results[r::kMaxFlow];
    if (results.verdict.headroom) row.headroom = HeadroomText(*results.verdict.headroom);
    if (results.verdict.lowEnd) row.lowEnd = LowEndText(*results.verdict.lowEnd);
    return row;
}

std::string SummaryCsv(const std::vector<PointSummary>& rows, bool decimalComma) {
    const char sep = decimalComma ? ';' : ',';
    // This header and the cells array below must list the same 17 columns in the same order.
    // Changing one without the other shifts every later column.
    constexpr std::array<const char*, 17> kHeader{
        "tag",     "note",     "sensor",  "section",      "pipe",         "diameter",
        "range",   "gas",      "unit",    "required-min", "required-max", "minFlow",
        "maxFlow", "headroom", "low-end", "verdict",      "reason"};
    std::string out;
    for (std::size_t i = 0; i < kHeader.size(); ++i) {
        if (i) out += sep;
        out += kHeader[i];
    }
    out += '\n';
    for (const PointSummary& r : rows) {
        // Only diameter, required range, flows, headroom and low end go through Figure. Names,
        // range, gas, unit, verdict and reason keep any '.' they have.
        const std::array<std::string, 17> cells{r.tag,
                                                r.note,
                                                r.sensor,
                                                r.section,
                                                r.pipe,
                                                Figure(r.diameter, decimalComma),
                                                r.range,
                                                r.gas,
                                                r.unit,
                                                Figure(r.requiredMin, decimalComma),
                                                Figure(r.requiredMax, decimalComma),
                                                Figure(r.minFlow, decimalComma),
                                                Figure(r.maxFlow, decimalComma),
                                                Figure(r.headroom, decimalComma),
                                                Figure(r.lowEnd, decimalComma),
                                                r.verdict,
                                                r.reason};
        for (std::size_t i = 0; i < cells.size(); ++i) {
            if (i) out += sep;
            out += Field(cells[i], sep);
        }
        out += '\n';
    }
    return out;
}

}  // namespace tarnvik::project
