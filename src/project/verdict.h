// Whether a sensor covers the flow a customer needs: the verdict of one
// measuring point. It is judged on the results as the window shows them,
// each result box's text read back with the calculator's own reading, so
// that a verdict never contradicts the screen: a maximum shown as 43.8 is
// 43.8 here, whatever digits lie behind it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "project/required_range.h"
#include "session/session.h"

namespace tarnvik::project {

enum class Fit {
    NotAsked,    // no required range was given
    Fits,        // minimum flow <= required-min and required-max <= maximum flow
    DoesNotFit,  // a bound is outside the sensor's range
    Rejected,    // the window refused the inputs: there are no results
};

struct Verdict {
    Fit fit = Fit::NotAsked;
    // (maximum flow - required-max) / maximum flow x 100 (sizing/headroom.h),
    // where a required maximum is given and the maximum flow is above zero.
    std::optional<double> headroom;
    // required-min / minimum flow, where a required minimum is given and
    // the minimum flow is shown and above zero: how far the need stays
    // above the sensor's lowest flow.
    std::optional<double> lowEnd;
    // The minimum flow is shown as "N/A", so the lower bound could not be
    // checked.
    bool minimumUnchecked = false;
    // Why it does not fit, naming each bound missed and by how much, or
    // why the window refused the inputs. Empty when it fits.
    std::string reason;

    bool Fits() const { return fit == Fit::Fits; }
    // One line for a person: "fits", "fits (minimum not checked: ...)",
    // "does not fit: ...", "rejected: ...", "" when nothing was asked.
    std::string Words() const;
};

// The verdict on shown results for a required range (required_range.h).
// Percentages in the reason are of the sensor's flow, rounded to the
// nearest whole percent (an exact half to even), and "less than 1 %"
// where that would print 0.
Verdict JudgeResults(const session::Results& shown, const RequiredRange& required);

// A point whose inputs the window refused: it has no results.
Verdict RejectedVerdict(std::string why);

// "37 %", "less than 1 %": a share of a flow in the words of a reason.
std::string PercentWords(double percent);

// Headroom as printed in tables and JSON: one decimal, "-12.5".
std::string HeadroomText(double headroom);
// The low end as printed: two decimals, "4.17".
std::string LowEndText(double lowEnd);

}  // namespace tarnvik::project
