#include "cli/point_output.h"

#include "cli/text_table.h"

namespace tarnvik::cli {

std::string PointFields::ReadRange(project::RequiredRange& range) const {
    return project::ReadRequiredRange(requiredMin, requiredMax, range);
}

std::string RequiredWords(const std::optional<std::string>& min,
                          const std::optional<std::string>& max) {
    if (min && max) return *min + " to " + *max;
    if (min) return "at least " + *min;
    if (max) return "at most " + *max;
    return "";
}

Json WithPointKeys(const Json& results, const PointFields& fields,
                   const project::Verdict& verdict) {
    Json line = Json::object();
    if (fields.tag) line["tag"] = *fields.tag;
    if (fields.note) line["note"] = *fields.note;
    for (const auto& [key, value] : results.items()) line[key] = value;
    if (fields.requiredMin) line["required-min"] = *fields.requiredMin;
    if (fields.requiredMax) line["required-max"] = *fields.requiredMax;
    if (verdict.fit != project::Fit::NotAsked) {
        line["fits"] = verdict.Fits();
        // One decimal, as every table prints it: a number for scripts that
        // never shows more digits than the screen.
        if (verdict.headroom)
            line["headroom"] = Json::parse(project::HeadroomText(*verdict.headroom));
        if (verdict.lowEnd) line["low-end"] = Json::parse(project::LowEndText(*verdict.lowEnd));
        if (verdict.minimumUnchecked) line["minimum-checked"] = false;
        if (!verdict.Fits()) line["reason"] = verdict.reason;
    }
    return line;
}

Json PointJson(const PointFields& fields, const project::PointResults& results) {
    if (!results.accepted) {
        // As a batch line that fails: the tag and why, nothing else.
        Json line = Json::object();
        if (fields.tag) line["tag"] = *fields.tag;
        if (fields.note) line["note"] = *fields.note;
        line["error"] = results.error;
        return line;
    }
    return WithPointKeys(ResultsWithInputsJson(results.results, results.inputs), fields,
                         results.verdict);
}

void PrintPointLines(std::ostream& out, const PointFields& fields, const std::string& unit,
                     const project::Verdict& verdict) {
    using A = TextTable::Align;
    TextTable table({A::Left, A::Left});
    if (fields.tag) table.AddRow({"Tag", *fields.tag});
    if (fields.note) table.AddRow({"Note", *fields.note});
    const std::string required = RequiredWords(fields.requiredMin, fields.requiredMax);
    if (!required.empty()) table.AddRow({"Required flow", required + " " + unit});
    if (verdict.headroom)
        table.AddRow({"Headroom", project::HeadroomText(*verdict.headroom) + " %"});
    if (verdict.fit != project::Fit::NotAsked) table.AddRow({"Verdict", verdict.Words()});
    out << '\n';
    table.Print(out);
}

}  // namespace tarnvik::cli
