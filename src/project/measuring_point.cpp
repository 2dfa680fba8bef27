/*
 * Finds points by tag and checks one point's tag and required range.
 */
#include "project/measuring_point.h"

#include "project/required_range.h"

namespace tarnvik::project {

// Returns the first exact match as a pointer into points, which a resize of the vector can
// invalidate.
const MeasuringPoint* Project::Find(std::string_view tag) const {
    for (const MeasuringPoint& p : points)
        if (p.tag == tag) return &p;
    return nullptr;
}

MeasuringPoint* Project::Find(std::string_view tag) {
    for (MeasuringPoint& p : points)
        if (p.tag == tag) return &p;
    return nullptr;
}

std::string PointProblem(const MeasuringPoint& point) {
    if (point.tag.empty()) return "a measuring point needs a tag";
    constexpr std::string_view kBlanks = " \t\r\n";
    // Only the ends are checked; blanks inside a tag pass.
    if (kBlanks.find(point.tag.front()) != std::string_view::npos ||
        kBlanks.find(point.tag.back()) != std::string_view::npos)
        return "the tag \"" + point.tag + "\" starts or ends with a blank";
    RequiredRange range;
    // The parsed range is discarded; only the message counts.
    return ReadRequiredRange(point.requiredMin, point.requiredMax, range);
}

}  // namespace tarnvik::project
