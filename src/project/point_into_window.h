// Choosing a point of a project in a window the user works in: the
// window then shows what a fresh window shows after the point's inputs,
// applied as user actions, so the user carries on from exactly the
// calculation the project holds.
#pragma once

#include <string>

#include "project/measuring_point.h"
#include "ui/tarnvik_dlg.h"

namespace tarnvik::project {

struct LoadedPoint {
    // Why the window refused the point's inputs; the window is then left
    // exactly as it was, so no half-applied point is ever shown.
    std::string error;
    // The pipe's name as the table spells it, when the point names one:
    // the driver shows it as the chosen pipe.
    std::string pipeName;
};

// The inputs are applied to a fresh window made with the live window's
// application name; the live window is then set to it, keeping its own
// event wiring and message box hook. Its revision moves, so every view
// mirrors it anew. Not to be called from inside the window's handlers.
LoadedPoint LoadPointIntoWindow(CTarnvikDlg& live, const MeasuringPoint& point);

}  // namespace tarnvik::project
