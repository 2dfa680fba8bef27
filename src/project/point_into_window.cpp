#include "project/point_into_window.h"

#include "project/point_results.h"
#include "session/session.h"

namespace tarnvik::project {

LoadedPoint LoadPointIntoWindow(CTarnvikDlg& live, const MeasuringPoint& point) {
    // A window of its own first: a point the window refuses half-way must
    // not leave the user's window half-changed.
    CTarnvikDlg started(live.ApplicationName());
    started.OnInitDialog();
    session::Session fresh(started);
    LoadedPoint loaded;
    loaded.error = ApplyPointInputs(fresh, point, loaded.pipeName);
    if (!loaded.error.empty()) {
        loaded.pipeName.clear();
        return loaded;
    }
    live = fresh.Dlg();
    return loaded;
}

}  // namespace tarnvik::project
