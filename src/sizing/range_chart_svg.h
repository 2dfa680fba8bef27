// Drawing a range chart (sizing/range_chart.h) as a self-contained SVG 1.1
// image: one horizontal bar per row on a logarithmic flow axis. It must
// read on a greyscale printout: the highlighted bars differ from the
// others by a dark fill, a heavy outline and a bold label, and the
// required range is a hatched band with dashed edges, not a colour of its
// own. No font is loaded (generic sans-serif) and nothing outside the file
// is referred to.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "sizing/range_chart.h"

namespace tarnvik::sizing {

// Where everything lands, in px of the SVG's user space.
struct BarGeometry {
    double x0 = 0.0;
    double x1 = 0.0;
    double y = 0.0;  // top of the bar
    double height = 0.0;
    bool drawn = false;         // false: no maximum flow to draw
    bool openStart = false;     // no minimum flow: starts at the axis' left end
    bool clippedStart = false;  // minimum below the axis: starts at its left end
};

struct ChartGeometry {
    double width = 0.0;
    double height = 0.0;
    double plotLeft = 0.0;
    double plotRight = 0.0;
    double plotTop = 0.0;
    double plotBottom = 0.0;
    double rowHeight = 0.0;  // one bar per row, from plotTop down
    // The axis runs from 10^firstDecade to 10^lastDecade of the unit.
    int firstDecade = 0;
    int lastDecade = 1;
    std::vector<BarGeometry> bars;  // one per bar of the chart, in order
    std::optional<double> requiredX0;
    std::optional<double> requiredX1;
    // Below the axis, when there is something to explain: highlighted
    // bars, the required range, or a bar that starts at the axis' end.
    bool legend = false;

    // The x of a flow, held inside the plot; the left end for a flow that
    // is not above zero.
    double X(double flow) const;
};

// The axis covers every flow of the bars and the required range, whole
// decades, at most eight of them (smaller minimums are clipped).
ChartGeometry LayoutRangeChart(const RangeChart& chart);

// The chart as a standalone SVG document (it also works inline in HTML).
std::string RangeChartSvg(const RangeChart& chart);

}  // namespace tarnvik::sizing
