// What a user adds to a calculation to make it a measuring point, as the
// calculator's options and a batch line's keys give it.
#pragma once

#include <optional>
#include <string>

#include "project/required_range.h"

namespace tarnvik::cli {

// What a user adds to a calculation to make it a measuring point: the
// keys tag, note, required-min and required-max of a batch line, and the
// options of the same names.
struct PointFields {
    std::optional<std::string> tag;
    std::optional<std::string> note;
    std::optional<std::string> requiredMin;
    std::optional<std::string> requiredMax;

    bool Any() const { return tag || note || requiredMin || requiredMax; }
    // An error text for a required flow that is no plain decimal or a
    // minimum above the maximum; range is set otherwise.
    std::string ReadRange(project::RequiredRange& range) const;
};

}  // namespace tarnvik::cli
