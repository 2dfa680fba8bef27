#include "cli/result_output.h"

#include <iterator>

#include "cli/text_table.h"
#include "core/numbers.h"

namespace tarnvik::cli {

Json ResultsJson(const session::Results& results) {
    Json object = Json::object();
    for (std::size_t i = 0; i < session::kResultCount; ++i)
        object[session::ResultBoxes()[i].key] = results[i];
    return object;
}

Json InputsJson(const CalculationContext& context) {
    Json inputs = Json::object();
    for (const ContextEntry& e : context.inputs) inputs[e.key] = e.value;
    return inputs;
}

Json ResultsWithInputsJson(const session::Results& results, const CalculationContext& context) {
    Json object = ResultsJson(results);
    object["inputs"] = InputsJson(context);
    Json readAs = Json::object();
    Json typed = Json::object();
    for (const ContextEntry& e : context.inputs) {
        if (!e.readAs.empty()) readAs[e.key] = e.readAs;
        if (!e.typed.empty()) typed[e.key] = e.typed;
    }
    if (!readAs.empty()) object["readAs"] = std::move(readAs);
    if (!typed.empty()) object["typed"] = std::move(typed);
    return object;
}

Json TypedJson(const std::vector<session::ConvertedValue>& converted) {
    Json typed = Json::object();
    for (const session::ConvertedValue& c : converted)
        typed[std::string(session::OptionOf(c.opt).name)] = c.typed;
    return typed;
}

namespace {

// Printable ASCII other than the quote and the backslash is written as it
// is; anything else (escapes, UTF-8, bytes to repair) takes the JSON
// library's own way, so that the two writers cannot differ.
bool Plain(const std::string& text) {
    for (const char c : text)
        if (c < 0x20 || c > 0x7E || c == '"' || c == '\\') return false;
    return true;
}

void AppendMember(std::string& line, char& separator, std::string_view key,
                  const std::string& value) {
    // A few appends of several characters each: every batch answer has
    // twenty members, and appending one character is a call of its own.
    const char opening[] = {separator, '"'};
    separator = ',';
    line.append(opening, std::size(opening));
    line += key;  // plain ASCII
    if (Plain(value)) {
        line += "\":\"";
        line += value;
        line += '"';
    } else {
        line += "\":";
        line += DumpLine(Json(value));
    }
}

}  // namespace

void AppendResultsLine(std::string& line, const session::Results& results) {
    char separator = '{';
    for (std::size_t i = 0; i < session::kResultCount; ++i)
        AppendMember(line, separator, session::ResultBoxes()[i].key, results[i]);
    line += '}';
}

void AppendInputsLine(std::string& line, const CalculationContext& context) {
    char separator = '{';
    for (const ContextEntry& e : context.inputs) AppendMember(line, separator, e.key, e.value);
    if (separator == '{') line += '{';
    line += '}';
}

Json RowJson(const sizing::SizingRow& row, bool withPipe) {
    Json object = Json::object();
    object["sensor"] = row.sensor;
    object["section"] = row.section;
    if (withPipe) object["pipe"] = row.pipe;
    object["diameter"] = row.diameter;
    object["range"] = row.range;
    object.update(ResultsJson(row.results));
    return object;
}

namespace {

// RFC 4180: a field with the separator, a quote or a line break is quoted.
// A typed diameter can hold any of them.
std::string CsvField(std::string text, const CsvStyle& style, bool value) {
    if (value && style.decimalComma && ReadsWhole(text))
        for (char& c : text)
            if (c == '.') c = ',';
    const char special[] = {style.separator, '"', '\r', '\n', '\0'};
    if (text.find_first_of(special) == std::string::npos) return text;
    std::string quoted = "\"";
    for (char c : text) {
        if (c == '"') quoted += '"';
        quoted += c;
    }
    return quoted + '"';
}

}  // namespace

std::string CsvLine(const Json& object, bool keys, const CsvStyle& style) {
    std::string line;
    bool first = true;
    for (const auto& [key, value] : object.items()) {
        if (!first) line += style.separator;
        first = false;
        line += CsvField(keys ? key : value.get<std::string>(), style, !keys);
    }
    return line;
}

Json CalculationRecord(const session::Results* results, const CalculationContext* context,
                       bool withError, const std::string& error) {
    Json record = Json::object();
    const auto input = [&](std::string_view key) {
        const ContextEntry* e = context ? context->Input(key) : nullptr;
        record[std::string(key)] = e ? e->value : "";
    };
    for (const session::NamedOption& o : session::NamedOptions()) {
        // A pipe stands in the place of the diameter it sets.
        if (o.opt == session::Opt::Diameter) input("pipe");
        input(o.name);
    }
    for (std::size_t i = 0; i < session::kResultCount; ++i)
        record[session::ResultBoxes()[i].key] = results ? (*results)[i] : "";
    // What was typed where a cell holds something else (a converted value,
    // a box read in part), as the text and JSON outputs say it, so a row
    // of numbers never hides that a number is not what the user gave.
    std::string typed;
    if (context) {
        for (const ContextEntry& e : context->inputs) {
            const std::string note = e.Note();
            if (note.empty()) continue;
            if (!typed.empty()) typed += "; ";
            typed += e.key + ": " + note;
        }
    }
    record["typed"] = typed;
    if (withError) record["error"] = error;
    return record;
}

std::string DumpLine(const Json& value) {
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::string DumpPretty(const Json& value) {
    return value.dump(2, ' ', false, Json::error_handler_t::replace);
}

void PrintResultsTable(std::ostream& out, const session::Results& r) {
    using A = TextTable::Align;
    TextTable table({A::Left, A::Right, A::Left});
    using namespace session::result;
    table.AddRow({"Profile factor", r[kProfileFactor]});
    table.AddRow({"Max. flow", r[kMaxFlow], r[kMaxFlowUnit]});
    table.AddRow({"Min. flow", r[kMinFlow], r[kMinFlowUnit]});
    table.AddRow({"Max. velocity", r[kMaxVelocity], r[kVelocityUnit]});
    table.AddRow({"Cut-off velocity", r[kCutoffVelocity], r[kCutoffVelocityUnit]});
    table.Print(out);
}

void PrintInputs(std::ostream& out, const CalculationContext& context) {
    using A = TextTable::Align;
    TextTable table({A::Left, A::Left});
    for (const ContextEntry& e : context.inputs) table.AddRow({e.label, e.ShownInFull()});
    out << "\nCalculated for:\n";
    table.Print(out, "  ");
}

}  // namespace tarnvik::cli
