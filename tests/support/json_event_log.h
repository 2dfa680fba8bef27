// The events a JSON line gives as a list of texts, once from nlohmann's
// SAX parser and once from the batch's quick reader of flat objects, so
// that a test or a fuzzer can hold the two side by side.
#pragma once

#include <charconv>
#include <cstddef>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cli/flat_json_object.h"

namespace tarnvik::testing_support {

// Every SAX event as one text: its name, then what it carries. A number
// with a fraction or an exponent carries its value's bits (hexadecimal)
// and its text.
class JsonEventLog {
  public:
    using Json = nlohmann::json;

    bool null() { return Log("null"); }
    bool boolean(bool value) { return Log(value ? "true" : "false"); }
    bool number_integer(Json::number_integer_t value) {
        return Log("integer " + std::to_string(value));
    }
    bool number_unsigned(Json::number_unsigned_t value) {
        return Log("unsigned " + std::to_string(value));
    }
    bool number_float(Json::number_float_t value, const Json::string_t& text) {
        char hex[64];
        const auto end = std::to_chars(hex, hex + sizeof hex, value, std::chars_format::hex).ptr;
        return Log("float " + std::string(hex, end) + " " + text);
    }
    bool string(Json::string_t& value) { return Log("string " + value); }
    bool binary(Json::binary_t&) { return Log("binary"); }
    bool start_object(std::size_t size) { return Log("start_object " + std::to_string(size)); }
    bool end_object() { return Log("end_object"); }
    bool start_array(std::size_t size) { return Log("start_array " + std::to_string(size)); }
    bool end_array() { return Log("end_array"); }
    bool key(Json::string_t& key) { return Log("key " + key); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) {
        failed = true;
        return Log("parse_error");
    }

    std::vector<std::string> events;
    bool failed = false;

  private:
    bool Log(std::string event) {
        events.push_back(std::move(event));
        return true;
    }
};

inline JsonEventLog NlohmannEvents(std::string_view line) {
    JsonEventLog log;
    JsonEventLog::Json::sax_parse(line.begin(), line.end(), &log);
    return log;
}

// Empty when the quick reader leaves the line to nlohmann; then it must
// not have delivered a single event.
inline std::optional<JsonEventLog> QuickEvents(std::string_view line, bool& deliveredAnyway) {
    JsonEventLog log;
    const bool taken = cli::ReadFlatJsonObject(line, log);
    deliveredAnyway = !taken && !log.events.empty();
    if (!taken) return std::nullopt;
    return log;
}

}  // namespace tarnvik::testing_support
