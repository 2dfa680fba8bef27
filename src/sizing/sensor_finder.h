// Which sensor fits? Every sensor type / section / range whose window
// shows a minimum flow of at most X and a maximum flow of at least Y, in
// the user's unit, best fit first; when none does, the nearest ones and
// what they miss. Each candidate is a fresh window driven with the
// request's options, exactly as a user would.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "session/named_options.h"
#include "sizing/headroom.h"
#include "sizing/sizing_row.h"

namespace tarnvik::sizing {

struct FindRequest {
    std::string minFlow;  // X, a plain decimal number as the user wrote it
    std::string maxFlow;  // Y
    // Window options by name; "unit" is required (X and Y are flows in
    // it); "sensor", "section", "range" and "diameter" are not taken.
    std::vector<session::OptionText> options;
    // Tried for the types with a free diameter, which are left out
    // without them.
    std::vector<std::string> diameters;
    // Empty, or one entry per diameter: the canonical name of the pipe it
    // is the inner diameter of, empty for a diameter given as a number.
    std::vector<std::string> pipes{};
    // How messages and notes name an option: "--unit" or "unit".
    std::string optionPrefix = "--";
    // Fits with less headroom than this (percent) are tight and listed
    // after the others.
    double minHeadroomPercent = kTightHeadroomPercent;
    // Empty, or the only sensor types to try, as the type list names them.
    std::vector<std::string> sensors{};
};

struct FoundRow {
    SizingRow row;
    double minFlow = 0;  // the shown minimum and maximum flow, read back
    double maxFlow = 0;
    std::string misses;  // for a nearest row: what it misses, e.g. "max. flow 3441.9 < 90000"
    // HeadroomPercent of the shown maximum over the required maximum.
    std::optional<double> headroom{};
    // Where the required maximum sits in the row's range, in percent: 0 at
    // the shown minimum flow, 100 at the maximum, (Y - min) / (max - min)
    // x 100; above 100 where it is beyond the range. None for an empty
    // range.
    std::optional<double> requiredShare{};
    // A fit with less headroom than the request's minimum.
    bool tight = false;
};

// Types left out for one reason, or an option not used by some types.
struct FindNote {
    std::vector<std::string> sensors;  // in catalogue order
    std::string text;                  // the reason, or the option's name
};

struct FindResult {
    // Set when the request is invalid or the window rejects one of its
    // values (a message box); nothing else is set then.
    std::string error;
    // The smallest maximum flow first; the tight fits after the others,
    // each group in that order.
    std::vector<FoundRow> fits;
    std::vector<FoundRow> nearest;  // only when nothing fits: up to three, nearest first
    std::vector<FindNote> leftOut;  // by reason, in the reasons' text order
    std::vector<FindNote> notUsed;  // options the windows of these types disable
};

FindResult FindSensors(const FindRequest& request);

// The unit as the rows show it ("sm3/h" for m3/h asked at standard
// conditions), so that a heading reads in the rows' own unit; types that
// show another unit text (QA20-V's actual l/min) add theirs: "sl/min or
// l/min". given, the unit asked in, where no row is shown.
std::string ShownUnitText(const FindResult& found, const std::string& given);

}  // namespace tarnvik::sizing
