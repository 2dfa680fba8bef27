// One batch line, whatever its bytes: the answer is exactly one line of
// valid JSON (valid UTF-8 too), an object holding "error" (and the
// line's "tag", where it has one) exactly when the line is rejected, and
// otherwise the nine results followed by the "inputs" object of texts,
// with a measuring point's "tag" and "note" before them and its verdict
// after them. A line can only be accepted if it is a JSON object of
// strings, numbers and booleans (the "as-typed" key).
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "cli/batch.h"
#include "session/session.h"

namespace {

void Require(bool condition) {
    if (!condition) std::abort();
}

bool AllStrings(const nlohmann::ordered_json& object) {
    for (const auto& item : object.items())
        if (!item.value().is_string()) return false;
    return true;
}

bool AllScalars(const nlohmann::ordered_json& object) {
    for (const auto& item : object.items())
        if (!item.value().is_string() && !item.value().is_number() && !item.value().is_boolean())
            return false;
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static tarnvik::cli::BatchLines lines;
    const std::string_view line(reinterpret_cast<const char*>(data), size);
    bool ok = false;
    const std::string answer = lines.Answer(line, ok);

    Require(answer.find('\n') == std::string::npos);
    Require(nlohmann::json::accept(answer));  // rejects text that is not UTF-8
    const nlohmann::ordered_json parsed = nlohmann::ordered_json::parse(answer);
    Require(parsed.is_object());
    if (ok) {
        Require(!parsed.contains("error"));
        const auto inputs = parsed.find("inputs");
        Require(inputs != parsed.end() && inputs->is_object() && AllStrings(*inputs));
        // Before the results only the point's tag and note; after the
        // inputs only how boxes were read or converted (objects of texts),
        // and the point's required range and verdict.
        std::size_t before = 0;
        for (auto it = parsed.begin();
             it != parsed.end() && (it.key() == "tag" || it.key() == "note"); ++it)
            ++before;
        Require(static_cast<std::size_t>(std::distance(parsed.begin(), inputs)) ==
                before + tarnvik::session::kResultCount);
        for (auto it = std::next(inputs); it != parsed.end(); ++it) {
            const std::string& key = it.key();
            if (key == "readAs" || key == "typed") {
                Require(it->is_object() && AllStrings(*it));
                continue;
            }
            Require(key == "required-min" || key == "required-max" || key == "fits" ||
                    key == "headroom" || key == "low-end" || key == "minimum-checked" ||
                    key == "reason");
        }
        nlohmann::ordered_json results = parsed;
        results.erase("inputs");
        results.erase("readAs");
        results.erase("typed");
        for (const char* key : {"fits", "headroom", "low-end", "minimum-checked"})
            results.erase(key);
        Require(AllStrings(results));
        Require(line.find('\0') == std::string_view::npos && nlohmann::json::accept(line));
        const nlohmann::ordered_json request = nlohmann::ordered_json::parse(line);
        Require(request.is_object() && AllScalars(request));
    } else {
        Require(parsed.contains("error") && parsed["error"].is_string());
        Require(parsed.size() == 1 || (parsed.size() == 2 && parsed.contains("tag")));
    }
    return 0;
}
