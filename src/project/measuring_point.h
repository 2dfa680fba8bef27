// A project: the measuring points of one plant, each a tagged set of the
// calculator's inputs with the flow range the customer needs there. A
// project holds inputs only; its results are computed again whenever it
// is opened, so it never disagrees with the calculator.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "session/named_options.h"

namespace tarnvik::project {

struct MeasuringPoint {
    std::string tag;   // required, unique in its project
    std::string note;  // optional
    // The calculator's inputs as the command line and a batch line take
    // them, texts as typed; the pipe's name stands for the diameter.
    session::OptionValues options;
    std::optional<std::string> pipe;
    bool asTyped = false;  // type every text as it is, as "as-typed" does
    // The flow the customer needs, in the point's flow unit at its
    // reference conditions and flow type, as typed ("60", "0.5").
    std::optional<std::string> requiredMin;
    std::optional<std::string> requiredMax;

    bool HasRequiredRange() const { return requiredMin.has_value() || requiredMax.has_value(); }
};

struct ProjectFields {
    std::string title;
    std::string customer;
    std::string number;  // the customer's or the company's project number
    std::string author;
    std::string notes;
};

struct Project {
    ProjectFields fields;
    std::vector<MeasuringPoint> points;  // in the user's order

    // Null when no point has this tag; tags are compared exactly.
    const MeasuringPoint* Find(std::string_view tag) const;
    MeasuringPoint* Find(std::string_view tag);
};

// Why a point cannot be part of a project whatever the window says: no
// tag, blanks around it, a required flow that is no plain decimal or a
// range whose minimum is above its maximum. Empty when it is sound.
std::string PointProblem(const MeasuringPoint& point);

}  // namespace tarnvik::project
