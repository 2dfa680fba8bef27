// The batch's quick reader of flat lines against nlohmann's parser, on any
// bytes: where the quick reader takes a line, nlohmann accepts it and
// gives the very same events; where it leaves a line, it has delivered
// nothing.
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string_view>

#include "json_event_log.h"

namespace {

void Require(bool condition) {
    if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tarnvik::testing_support;
    const std::string_view line(reinterpret_cast<const char*>(data), size);
    bool deliveredAnyway = false;
    const std::optional<JsonEventLog> quick = QuickEvents(line, deliveredAnyway);
    Require(!deliveredAnyway);
    if (!quick) return 0;
    // nlohmann stops at a NUL byte; the quick reader takes none outside
    // an escape.
    Require(line.find('\0') == std::string_view::npos);
    const JsonEventLog slow = NlohmannEvents(line);
    Require(!slow.failed);
    Require(quick->events == slow.events);
    return 0;
}
