#include "sizing/headroom.h"

#include <cmath>

namespace tarnvik::sizing {

std::optional<double> HeadroomPercent(double maxFlow, double requiredMax) {
    if (!(maxFlow > 0.0) || std::isnan(requiredMax) || std::isinf(maxFlow)) return std::nullopt;
    return (maxFlow - requiredMax) / maxFlow * 100.0;
}

}  // namespace tarnvik::sizing
