// "Add this calculation": the inputs a window shows, made into a
// measuring point that replays them. Every driver's add action takes the
// point from here, so a point always recalculates to what the user saw.
#pragma once

#include <string_view>

#include "dialog/dialog.h"
#include "project/measuring_point.h"

namespace tarnvik::project {

// The window's inputs that apply and are the user's own (not those it
// derives: a section's diameter, a listed gas's constant, the texts of
// standard conditions), each as the window shows it; the pipe, when
// pipeName is not empty, in the place of the diameter it set. Tag, note
// and required range are left for the caller.
MeasuringPoint PointFromWindow(const dialog::Dialog& window, std::string_view pipeName = {});

}  // namespace tarnvik::project
