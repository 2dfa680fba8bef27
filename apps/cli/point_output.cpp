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

namespace {

Json HeadKeys(const PointFields& fields) {
    Json head = Json::object();
    if (fields.tag) head["tag"] = *fields.tag;
    if (fields.note) head["note"] = *fields.note;
    return head;
}

void AddVerdictKeys(Json& line, const PointFields& fields, const project::Verdict& verdict) {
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
}

// An object's members as a line writes them, without the braces: "" for
// none.
std::string Members(const Json& object) {
    if (object.empty()) return "";
    const std::string text = DumpLine(object);
    return text.substr(1, text.size() - 2);
}

}  // namespace

Json WithPointKeys(const Json& results, const PointFields& fields,
                   const project::Verdict& verdict) {
    Json line = HeadKeys(fields);
    for (const auto& [key, value] : results.items()) line[key] = value;
    AddVerdictKeys(line, fields, verdict);
    return line;
}

std::string PointLine(const PointFields& fields, const session::Results& results,
                      const CalculationContext& inputs, const project::Verdict& verdict) {
    // Written straight into the line, as a batch line's results are: the
    // same bytes as DumpLine(WithPointKeys(...)) without building and
    // copying the object, which a project of many points would feel.
    std::string line = "{";
    if (std::string head = Members(HeadKeys(fields)); !head.empty()) line += head + ",";
    std::string body;
    AppendResultsLine(body, results);
    line.append(body, 1, body.size() - 2);
    line += ",\"inputs\":";
    AppendInputsLine(line, inputs);
    Json tail = Json::object();
    AddVerdictKeys(tail, fields, verdict);
    if (std::string members = Members(tail); !members.empty()) line += "," + members;
    line += '}';
    return line;
}

std::string PointJsonLine(const PointFields& fields, const project::PointResults& results) {
    if (!results.accepted) {
        // As a batch line that fails: the tag and why, nothing else.
        Json line = HeadKeys(fields);
        line["error"] = results.error;
        return DumpLine(line);
    }
    return PointLine(fields, results.results, results.inputs, results.verdict);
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
