/*
 * Converts a Project to and from a JSON document, and reads and writes it as a file. ProjectText
 * writes the format marker, the version, the fields listed in kFieldKeys, and one object per point
 * whose inputs come from InputsJson. ReadProjectText reverses that in a fixed order. It strips a
 * byte order mark, refuses empty text and NUL bytes, and parses through TreeBuilder so duplicate
 * keys and deep nesting are refused. ReadHeader then checks format and version, after which the
 * fields and each point are read. A fault in the document as a whole sets error and stops; a fault
 * in one point goes to pointErrors, and that point is skipped.
 */
#include "project/project_file.h"

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <unordered_set>
#include <vector>

#include "portable/error_text.h"
#include "portable/file_replace.h"
#include "portable/utf8_path.h"
#include "session/message_text.h"

namespace tarnvik::project {

namespace {

using Json = nlohmann::ordered_json;
using session::Quoted;

// The limit counts objects and arrays together: opening a container while 100 are already open is
// refused.
constexpr std::size_t kMaxNesting = 100;

constexpr std::string_view kFormatKey = "format";
constexpr std::string_view kVersionKey = "version";
constexpr std::string_view kPointsKey = "points";
constexpr std::string_view kPipeKey = "pipe";
constexpr std::string_view kAsTypedKey = "as-typed";

// Writing and reading walk this same table, so a field added here is both saved and accepted.
struct FieldKey {
    std::string_view key;
    std::string ProjectFields::*field;
};
constexpr FieldKey kFieldKeys[] = {
    {"title", &ProjectFields::title},           {"customer", &ProjectFields::customer},
    {"project-number", &ProjectFields::number}, {"author", &ProjectFields::author},
    {"notes", &ProjectFields::notes},
};

// Keys follow the order of NamedOptions, with "pipe" placed where the diameter would stand when
// the point names a pipe. "as-typed" is written only when true.
Json InputsJson(const MeasuringPoint& point) {
    Json inputs = Json::object();
    for (const session::NamedOption& o : session::NamedOptions()) {
        // The pipe stands where the diameter it sets would.
        if (o.opt == session::Opt::Diameter && point.pipe)
            inputs[std::string(kPipeKey)] = *point.pipe;
        if (const auto& value = point.options[o.opt]) inputs[std::string(o.name)] = *value;
    }
    if (point.asTyped) inputs[std::string(kAsTypedKey)] = true;
    return inputs;
}

// "line 3, column 14", counting characters, not bytes, in the line.
std::string PlaceOf(std::string_view text, std::size_t byte) {
    if (byte > text.size()) byte = text.size();
    std::size_t line = 1;
    std::size_t column = 1;
    for (std::size_t i = 0; i + 1 < byte; ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c == '\n') {
            ++line;
            column = 1;
        } else if ((c & 0xC0) != 0x80) {
            ++column;
        }
    }
    return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

// nlohmann's message without its internal tag and place, which the
// caller gives in the user's terms.
std::string ParseMessage(const std::string& what) {
    // Three parts are cut away: a leading bracketed tag up to "] ", then, for a parse error,
    // everything up to the first ": ", and finally any "; last read: '...'" tail.
    std::string_view m = what;
    if (!m.empty() && m.front() == '[') {
        const std::size_t end = m.find("] ");
        if (end != std::string_view::npos) m.remove_prefix(end + 2);
    }
    const std::size_t colon = m.find(": ");
    if (m.substr(0, 11) == "parse error" && colon != std::string_view::npos)
        m.remove_prefix(colon + 2);
    constexpr std::string_view kLastRead = "; last read: '";
    const std::size_t last = m.find(kLastRead);
    if (last != std::string_view::npos) m = m.substr(0, last);
    return std::string(m);
}

// Builds the tree from the parser's events, refusing nesting past the
// limit and a key given twice in one object, which a tree would quietly
// take the last of. Nothing throws: the library is built without
// exceptions for the page.
class TreeBuilder {
  public:
    using string_t = Json::string_t;
    using binary_t = Json::binary_t;
    using number_integer_t = Json::number_integer_t;
    using number_unsigned_t = Json::number_unsigned_t;
    using number_float_t = Json::number_float_t;

    // The DOM parser is made with exceptions off, so a parse fault arrives through parse_error
    // instead of a throw.
    explicit TreeBuilder(Json& root) : dom_(root, false) {}

    bool null() { return dom_.null(); }
    bool boolean(bool v) { return dom_.boolean(v); }
    bool number_integer(number_integer_t v) { return dom_.number_integer(v); }
    bool number_unsigned(number_unsigned_t v) { return dom_.number_unsigned(v); }
    bool number_float(number_float_t v, const string_t& s) { return dom_.number_float(v, s); }
    bool string(string_t& v) { return dom_.string(v); }
    bool binary(binary_t& v) { return dom_.binary(v); }
    // Open runs before the DOM sees the container, so the depth check and the push onto keys_ come
    // first. Arrays get a key set too, which keeps the pops in end_object and end_array balanced.
    bool start_object(std::size_t n) { return Open() && dom_.start_object(n); }
    bool start_array(std::size_t n) { return Open() && dom_.start_array(n); }
    bool end_object() {
        keys_.pop_back();
        return dom_.end_object();
    }
    bool end_array() {
        keys_.pop_back();
        return dom_.end_array();
    }
    // keys_.back() is the innermost open container's set. A key is therefore refused only when
    // repeated in the same object; the same key in sibling objects is fine.
    bool key(string_t& k) {
        if (!keys_.back().insert(k).second) {
            error_ = "key " + Quoted(k) + " is given twice in one object";
            return false;
        }
        return dom_.key(k);
    }
    // Keeps the position and the cleaned message, and returns false so parsing stops at the first
    // fault.
    bool parse_error(std::size_t position, const std::string&,
                     const nlohmann::detail::exception& e) {
        position_ = position;
        message_ = ParseMessage(e.what());
        return false;
    }

    // Empty when the tree is whole.
    std::string Error(std::string_view text) const {
        if (!error_.empty()) return error_;
        if (message_.empty()) return "";
        if (position_ > text.size()) return "the document is cut off: " + message_;
        return PlaceOf(text, position_) + ": " + message_;
    }

  private:
    bool Open() {
        if (keys_.size() >= kMaxNesting) {
            error_ = "JSON nested deeper than " + std::to_string(kMaxNesting) + " levels";
            return false;
        }
        keys_.emplace_back();
        return true;
    }

    nlohmann::detail::json_sax_dom_parser<Json> dom_;
    std::vector<std::unordered_set<std::string>> keys_;
    std::size_t position_ = 0;
    std::string message_;
    std::string error_;
};

// Any error gives an empty tree. "not JSON" covers a refused parse that left no message.
Json ParseTree(std::string_view text, std::string& error) {
    Json root;
    TreeBuilder builder(root);
    const bool ok = Json::sax_parse(text.begin(), text.end(), &builder);
    error = builder.Error(text);
    if (!ok && error.empty()) error = "not JSON";
    return error.empty() ? root : Json();
}

// A text value: a string, or a number as JSON writes it.
bool TextOf(const Json& value, std::string& text) {
    if (value.is_string()) {
        text = value.get<std::string>();
        return true;
    }
    if (value.is_number()) {
        text = value.dump();
        return true;
    }
    return false;
}

// The first bad entry ends the reading. A pipe is stored apart from the options, and any key that
// is neither as-typed, pipe nor an option name is refused.
std::string ReadInputs(const Json& inputs, MeasuringPoint& point) {
    if (!inputs.is_object()) return "\"inputs\" must be an object of option names and texts";
    for (const auto& [key, value] : inputs.items()) {
        if (key == kAsTypedKey) {
            if (!value.is_boolean()) return "\"as-typed\" must be true or false";
            point.asTyped = value.get<bool>();
            continue;
        }
        std::string text;
        if (!TextOf(value, text))
            return "the value of " + Quoted(key) + " must be a string, as typed into the window";
        if (text.find('\0') != std::string::npos)
            return "the value of " + Quoted(key) + " holds a NUL character";
        if (key == kPipeKey) {
            point.pipe = std::move(text);
        } else if (const session::NamedOption* o = session::FindNamedOption(key)) {
            point.options[o->opt] = std::move(text);
        } else {
            return "unknown input " + Quoted(key) + "; the inputs are the option names";
        }
    }
    return "";
}

// Any key besides tag, note, inputs and the required range refuses the point. PointProblem then
// judges the point as a whole.
std::string ReadPoint(const Json& json, MeasuringPoint& point) {
    if (!json.is_object()) return "a point must be an object";
    for (const auto& [key, value] : json.items()) {
        if (key == "tag" || key == "note") {
            if (!value.is_string()) return Quoted(key) + " must be a string";
            (key == "tag" ? point.tag : point.note) = value.get<std::string>();
        } else if (key == "inputs") {
            if (std::string e = ReadInputs(value, point); !e.empty()) return e;
        } else if (key == "required-min" || key == "required-max") {
            std::string text;
            if (!TextOf(value, text)) return Quoted(key) + " must be a number or its text";
            (key == "required-min" ? point.requiredMin : point.requiredMax) = std::move(text);
        } else {
            return "unknown key " + Quoted(key);
        }
    }
    return PointProblem(point);
}

// Names a point in messages by its tag when that is a non-empty string, otherwise by its 1-based
// position, such as "point 3".
std::string PointName(const Json& json, std::size_t index) {
    if (json.is_object()) {
        const auto tag = json.find("tag");
        if (tag != json.end() && tag->is_string() && !tag->get<std::string>().empty())
            return "point " + Quoted(tag->get<std::string>());
    }
    return "point " + std::to_string(index + 1);
}

// The checks run in order: object, format, integer version, not newer than kProjectVersion, at
// least 1. A version of 0 therefore gives "0 is no version".
std::string ReadHeader(const Json& document) {
    if (!document.is_object()) return "not a Tarnvik project: the document is not a JSON object";
    const auto format = document.find(std::string(kFormatKey));
    if (format == document.end() || !format->is_string() ||
        format->get<std::string>() != kProjectFormat)
        return "not a Tarnvik project: \"format\" is not \"tarnvik-project\"";
    const auto version = document.find(std::string(kVersionKey));
    if (version == document.end() || !version->is_number_integer())
        return "key \"version\": must be a whole number";
    const auto number = version->get<long long>();
    if (number > kProjectVersion)
        return "version " + std::to_string(number) +
               " is newer than this calculator reads (version " + std::to_string(kProjectVersion) +
               "): open it with a newer Tarnvik Calculator";
    if (number < 1) return "key \"version\": " + std::to_string(number) + " is no version";
    return "";
}

}  // namespace

std::string ProjectText(const Project& project) {
    Json document = Json::object();
    document[std::string(kFormatKey)] = kProjectFormat;
    document[std::string(kVersionKey)] = kProjectVersion;
    // Every field in kFieldKeys is written, even when empty.
    for (const FieldKey& f : kFieldKeys) document[std::string(f.key)] = project.fields.*f.field;
    Json points = Json::array();
    for (const MeasuringPoint& p : project.points) {
        Json point = Json::object();
        point["tag"] = p.tag;
        if (!p.note.empty()) point["note"] = p.note;
        point["inputs"] = InputsJson(p);
        if (p.requiredMin) point["required-min"] = *p.requiredMin;
        if (p.requiredMax) point["required-max"] = *p.requiredMax;
        points.push_back(std::move(point));
    }
    document[std::string(kPointsKey)] = std::move(points);
    // Texts a user gave that are not UTF-8 are repaired rather than
    // refused, so the document is always valid JSON.
    std::string text = document.dump(2, ' ', false, Json::error_handler_t::replace);
    text += '\n';
    return text;
}

ProjectReading ReadProjectText(std::string_view text) {
    ProjectReading reading;
    std::string error;
    // The byte order mark is removed before the emptiness test, so a file holding only a mark
    // counts as empty.
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
    if (text.find_first_not_of(" \t\r\n") == std::string_view::npos) {
        reading.error = "the file is empty: not a Tarnvik project";
        return reading;
    }
    // nul + 1 turns the 0-based index into the 1-based position PlaceOf expects.
    if (const std::size_t nul = text.find('\0'); nul != std::string_view::npos) {
        reading.error = PlaceOf(text, nul + 1) + ": a NUL byte, which no JSON text holds";
        return reading;
    }
    const Json document = ParseTree(text, error);
    if (!error.empty()) {
        reading.error = std::move(error);
        return reading;
    }
    if (std::string e = ReadHeader(document); !e.empty()) {
        reading.error = std::move(e);
        return reading;
    }
    // Besides format, version and points, every top-level key must be a field from kFieldKeys with
    // a string value; the first that is not stops the reading.
    for (const auto& [key, value] : document.items()) {
        if (key == kFormatKey || key == kVersionKey || key == kPointsKey) continue;
        const FieldKey* field = nullptr;
        for (const FieldKey& f : kFieldKeys)
            if (f.key == key) field = &f;
        if (!field) {
            reading.error = "unknown key " + Quoted(key) + " in the project";
            return reading;
        }
        if (!value.is_string()) {
            reading.error = "key " + Quoted(key) + ": must be a string";
            return reading;
        }
        reading.project.fields.*field->field = value.get<std::string>();
    }
    const auto points = document.find(std::string(kPointsKey));
    // A document without "points" is a project with no points, not an error.
    if (points == document.end()) return reading;
    if (!points->is_array()) {
        reading.error = "key \"points\": must be an array of measuring points";
        return reading;
    }
    std::unordered_set<std::string> tags;
    reading.project.points.reserve(points->size());
    for (std::size_t i = 0; i < points->size(); ++i) {
        const Json& json = (*points)[i];
        MeasuringPoint point;
        std::string e = ReadPoint(json, point);
        // Of two points sharing a tag, the first is kept and each later one is reported.
        if (e.empty() && !tags.insert(point.tag).second)
            e = "the tag is given to an earlier point too";
        if (!e.empty()) {
            reading.pointErrors.push_back(PointName(json, i) + ": " + e);
            continue;
        }
        reading.project.points.push_back(std::move(point));
    }
    return reading;
}

ProjectReading ReadProjectFile(const std::string& path) {
    ProjectReading reading;
    const std::filesystem::path file = portable::PathFromUtf8(path);
    std::error_code ec;
    if (std::filesystem::is_directory(file, ec)) {
        reading.error = Quoted(path) + ": is a folder, not a project file";
        return reading;
    }
    // errno is cleared so that ErrorText describes this open, not an earlier failure.
    errno = 0;
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        reading.error = "cannot open " + Quoted(path) + ": " + portable::ErrorText(errno);
        return reading;
    }
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) {
        reading.error = "cannot read " + Quoted(path) + ": " + portable::ErrorText(errno);
        return reading;
    }
    std::string bytes = text.str();
    // reading is replaced wholesale. fileText keeps the raw bytes even when reading failed.
    reading = ReadProjectText(bytes);
    reading.fileText = std::move(bytes);
    if (!reading.error.empty()) reading.error = path + ": " + reading.error;
    for (std::string& e : reading.pointErrors) e = path + ": " + e;
    return reading;
}

// The message says the file is as it was, which relies on WriteFileReplacing leaving the old file
// in place when it fails.
std::string WriteProjectFile(const std::string& path, const Project& project) {
    if (std::string e = portable::WriteFileReplacing(path, ProjectText(project)); !e.empty())
        return "cannot write " + Quoted(path) + ": " + e + "; the file is as it was";
    return "";
}

}  // namespace tarnvik::project
