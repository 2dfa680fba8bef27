// A measuring point's results: its inputs replayed on a fresh window as
// user actions, exactly as the command line and a batch line do, and the
// verdict on what the window then shows.
#pragma once

#include <string>

#include "project/measuring_point.h"
#include "project/verdict.h"
#include "session/calculation_context.h"
#include "session/session.h"

namespace tarnvik::project {

struct PointResults {
    bool accepted = false;  // false: the window refused the inputs
    std::string error;      // why, when refused (also the verdict's reason)
    std::string pipeName;   // the pipe's name as the table spells it
    session::Results results{};
    // The inputs that apply as the window shows them, by option name
    // (keys and values only), for a summary row; empty when refused.
    CalculationContext inputs;
    Verdict verdict;
};

// Evaluates points one after another, each on the same fresh window: one
// window runs the start-up once and a working window is reset to it for
// every point, as --batch does for its lines.
class PointEvaluator {
  public:
    PointEvaluator();
    PointEvaluator(const PointEvaluator&) = delete;
    PointEvaluator& operator=(const PointEvaluator&) = delete;

    PointResults Evaluate(const MeasuringPoint& point);

    // The working window as the last Evaluate of an accepted point left
    // it: its inputs and results, for a sheet of that point.
    const dialog::Dialog& Window() const { return working_.Window(); }
    CalculationContext Context(const PointResults& results) const;

  private:
    session::StartedWindow started_;
    session::Session working_;
};

// Applies a point's inputs to a fresh (or freshly reset) window, as a
// batch line does: names spelled as the window does, a value that names
// its unit converted to the box's, each text read whole and in its
// physical range unless asTyped, the pipe's inner diameter typed as the
// diameter.
// The message of what went wrong, with batch keys' names, or empty;
// pipeName is set to the pipe's name.
// With fresh, the session is made that fresh window first
// (Session::ApplyFresh): the same outcome, cheaper for many points.
std::string ApplyPointInputs(session::Session& session, const MeasuringPoint& point,
                             std::string& pipeName, const session::StartedWindow* fresh = nullptr);

}  // namespace tarnvik::project
