/*
 * Judges a required flow range against the maximum and minimum flows as their result boxes show
 * them. It produces a Fit, the headroom and low-end figures and a reason that joins each missed
 * bound with "; ". ShownValue turns a box's text into a number or into nothing, so "N/A" or
 * unreadable text leaves a bound unchecked instead of judged. The formatting helpers fix how
 * percentages, headroom and low end are printed.
 */
#include "project/verdict.h"

#include <cmath>

#include "core/numbers.h"
#include "sizing/headroom.h"

namespace tarnvik::project {

namespace {

constexpr std::string_view kNotShown = "N/A";

// A result box's text as a number, or nothing for "N/A" and anything the
// window would not show as a result.
std::optional<double> ShownValue(std::string_view text) {
    // Text that does not read whole as a number counts as not shown, never as a partial value.
    if (text == kNotShown || !ReadsWhole(text)) return std::nullopt;
    const double value = ParseNumber(text);
    if (!std::isfinite(value)) return std::nullopt;
    return value;
}

void AddReason(std::string& reason, const std::string& part) {
    if (!reason.empty()) reason += "; ";
    reason += part;
}

std::string Flow(std::string_view value, std::string_view unit) {
    std::string text(value);
    if (!unit.empty()) {
        text += ' ';
        text += unit;
    }
    return text;
}

}  // namespace

std::string PercentWords(double percent) {
    std::string whole = FormatFixed(percent, 0);
    // A share that rounds to "0" or "-0", such as 0.4 or -0.3, is worded as "less than 1 %", so a
    // missed bound never reads as 0 %.
    if (whole == "0" || whole == "-0") return "less than 1 %";
    return whole + " %";
}

std::string HeadroomText(double headroom) {
    return FormatFixed(headroom, 1);
}

std::string LowEndText(double lowEnd) {
    return FormatFixed(lowEnd, 2);
}

std::string Verdict::Words() const {
    switch (fit) {
        case Fit::NotAsked:
            return "";
        case Fit::Fits:
            return minimumUnchecked
                       ? "fits (the minimum flow is N/A: the required minimum is not checked)"
                       : "fits";
        case Fit::DoesNotFit:
            return "does not fit: " + reason;
        case Fit::Rejected:
            return "rejected: " + reason;
    }
    return "";
}

Verdict JudgeResults(const session::Results& shown, const RequiredRange& required) {
    Verdict verdict;
    // With neither bound given the verdict stays NotAsked and no result box is read.
    if (!required.min && !required.max) return verdict;
    verdict.fit = Fit::Fits;
    namespace r = session::result;
    const std::string& maxText = shown[r::kMaxFlow];
    const std::string& minText = shown[r::kMinFlow];
    const std::string& maxUnit = shown[r::kMaxFlowUnit];
    const std::string& minUnit = shown[r::kMinFlowUnit];

    if (required.max) {
        const std::optional<double> maxFlow = ShownValue(maxText);
        // An unreadable maximum fails the verdict, whereas an unreadable minimum only sets
        // minimumUnchecked.
        if (!maxFlow) {
            verdict.fit = Fit::DoesNotFit;
            AddReason(verdict.reason, "the maximum flow is " + maxText +
                                          ": the required maximum cannot be checked");
        } else {
            verdict.headroom = sizing::HeadroomPercent(*maxFlow, *required.max);
            if (*required.max > *maxFlow) {
                verdict.fit = Fit::DoesNotFit;
                // By how much the need overruns the sensor, as a share of
                // what the sensor measures.
                std::string by = *maxFlow > 0.0
                                     ? PercentWords((*required.max - *maxFlow) / *maxFlow * 100.0)
                                     : std::string("wholly");
                AddReason(verdict.reason, "required maximum " + Flow(required.maxText, maxUnit) +
                                              " is " + by + " above the sensor's " +
                                              Flow(maxText, maxUnit));
            }
        }
    }
    if (required.min) {
        const std::optional<double> minFlow = ShownValue(minText);
        if (!minFlow) {
            verdict.minimumUnchecked = true;
        } else {
            // lowEnd stays empty for a zero minimum to avoid dividing by zero. A required minimum
            // of 5 over a minimum flow of 1.2 gives 4.1666..., printed 4.17.
            if (*minFlow > 0.0) verdict.lowEnd = *required.min / *minFlow;
            // Reached only when the shown minimum exceeds the required minimum, which
            // ReadRequiredRange keeps non-negative, so the division below has a positive divisor.
            if (*required.min < *minFlow) {
                verdict.fit = Fit::DoesNotFit;
                AddReason(verdict.reason,
                          "required minimum " + Flow(required.minText, minUnit) + " is " +
                              PercentWords((*minFlow - *required.min) / *minFlow * 100.0) +
                              " below the sensor's " + Flow(minText, minUnit));
            }
        }
    }
    return verdict;
}

// The reason is moved in as given, and Words() prefixes it with "rejected: ".
Verdict RejectedVerdict(std::string why) {
    Verdict verdict;
    verdict.fit = Fit::Rejected;
    verdict.reason = std::move(why);
    return verdict;
}

}  // namespace tarnvik::project
