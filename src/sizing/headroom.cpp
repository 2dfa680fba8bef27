/*
 * Headroom as a percentage of the maximum flow, and two texts of a percentage: fixed to two
 * decimals, or with trailing zeros and any bare point removed.
 */
#include "sizing/headroom.h"

#include <cmath>

#include "core/numbers.h"

namespace tarnvik::sizing {

std::optional<double> HeadroomPercent(double maxFlow, double requiredMax) {
    if (!(maxFlow > 0.0) || std::isnan(requiredMax) || std::isinf(maxFlow)) return std::nullopt;
    return (maxFlow - requiredMax) / maxFlow * 100.0;
}

std::string PercentText(double percent) {
    return FormatFixed(percent, 2);
}

std::string ThresholdText(double percent) {
    std::string text = FormatFixed(percent, 2);
    while (text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
    return text;
}

}  // namespace tarnvik::sizing
