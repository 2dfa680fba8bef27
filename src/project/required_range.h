// The flow a customer needs at a measuring point: a plain decimal for its
// lowest and highest flow, either of which may be left open.
#pragma once

#include <optional>
#include <string>

namespace tarnvik::project {

struct RequiredRange {
    std::optional<double> min;
    std::optional<double> max;
    // The texts as given, for the messages: "60", "0.5".
    std::string minText;
    std::string maxText;
};

// Reads the texts into range. An error text for one that is not a plain
// decimal ("60", "0.5", "1e3"; not "1,5", "60 m3/h"), is negative, or a
// minimum above the maximum; empty on success.
std::string ReadRequiredRange(const std::optional<std::string>& min,
                              const std::optional<std::string>& max, RequiredRange& range);

}  // namespace tarnvik::project
