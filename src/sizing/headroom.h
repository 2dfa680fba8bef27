// Headroom: how much of a sensor's range lies above the flow a customer
// needs, an engineer's first check of a sizing. The sensor finder orders
// its fits by it and a project's measuring points are judged by it. It is
// computed from the maximum flow as the window shows it, read back, so
// that the figure never disagrees with the screen.
#pragma once

#include <optional>
#include <string>

namespace tarnvik::sizing {

// (maxFlow - requiredMax) / maxFlow x 100, in double precision: the share
// of the range above the need, negative where the need is above the
// maximum. Nothing where the maximum flow is not above zero or either
// flow is not a number.
std::optional<double> HeadroomPercent(double maxFlow, double requiredMax);

// A percentage as the finder shows it: two decimals, the point exact to
// the hundredth (0.02 for a maximum of 600.1 over 600), so that a headroom
// of a fiftieth of a percent does not read as none.
std::string PercentText(double percent);
// A threshold as a heading says it: without trailing zeros ("10", "12.5").
std::string ThresholdText(double percent);

// A fit with less headroom than this is tight: a small error in the
// stated need, or other process conditions, take it past the maximum.
inline constexpr double kTightHeadroomPercent = 10.0;

}  // namespace tarnvik::sizing
