#include "project/point_results.h"

#include "frontend/box_reading.h"
#include "session/option_names.h"
#include "session/typed_values.h"
#include "sizing/pipe_lookup.h"

namespace tarnvik::project {

namespace {

constexpr std::string_view kAsTypedKey = "\"as-typed\": true";

}  // namespace

std::string ApplyPointInputs(session::Session& session, const MeasuringPoint& point,
                             std::string& pipeName, const session::StartedWindow* fresh) {
    session::OptionValues values = point.options;
    if (std::string problem = session::CanonicalNames(values, ""); !problem.empty()) return problem;
    if (!point.asTyped) {
        // As a batch line: a value that names its unit ("100 psig") is
        // converted to the box's unit, anything else must read whole.
        session::ConvertNamedUnits(values);
        std::string problem =
            session::TypedValuesProblem(values, {.optionPrefix = "", .asTyped = kAsTypedKey});
        if (!problem.empty()) return problem;
    }
    if (point.pipe) {
        if (values[session::Opt::Diameter])
            return "pipe and diameter cannot be given together: the pipe sets the diameter";
        const sizing::PipeLookup found = sizing::FindPipe(*point.pipe);
        if (!found) return "pipe: " + found.error.message;
        values[session::Opt::Diameter] = found.pipe->innerText;
        pipeName = found.pipe->name;
    }
    if (auto error = fresh ? session.ApplyFresh(*fresh, values) : session.Apply(values)) {
        error->NamePipe(pipeName);
        return error->Describe("");
    }
    // A point is refused where a batch line of the same inputs is: a value
    // outside its physical range counts only where the user said so.
    if (point.asTyped) return "";
    return frontend::FirstOutOfRange(session.Window(), "", kAsTypedKey);
}

PointEvaluator::PointEvaluator() : working_(started_) {}

PointResults PointEvaluator::Evaluate(const MeasuringPoint& point) {
    PointResults out;
    out.error = ApplyPointInputs(working_, point, out.pipeName, &started_);
    if (!out.error.empty()) {
        out.verdict = RejectedVerdict(out.error);
        return out;
    }
    out.accepted = true;
    out.results = working_.Read();
    out.inputs = ReadCalculationContext(working_.Window(), out.pipeName, ContextParts::InputValues);
    RequiredRange range;
    // A point in a project has been checked when it was read; one that was
    // not is judged without the range rather than on a wrong one.
    if (ReadRequiredRange(point.requiredMin, point.requiredMax, range).empty())
        out.verdict = JudgeResults(out.results, range);
    return out;
}

CalculationContext PointEvaluator::Context(const PointResults& results) const {
    return ReadCalculationContext(working_.Window(), results.pipeName);
}

}  // namespace tarnvik::project
