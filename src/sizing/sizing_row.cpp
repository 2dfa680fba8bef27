/*
 * Turns a sensor type's sections, diameters and ranges into row places and runs each place through
 * a reset window. RowPlaces builds their cross product. RunRow resets the working window, applies
 * the caller's option values with the place merged in, and copies what the window shows into a
 * SizingRow. ShownNumber reads such shown values back as numbers.
 */
#include "sizing/sizing_row.h"

#include <cmath>

#include "core/control_ids.h"
#include "core/numbers.h"

namespace tarnvik::sizing {

std::vector<RowPlace> RowPlaces(const std::string& sensor, const std::vector<std::string>& sections,
                                const std::vector<std::string>& diameters,
                                const std::vector<std::string>& ranges,
                                const std::vector<std::string>& pipes) {
    // Section and range names are never empty, so an empty one stands for
    // "not chosen"; a typed diameter may be any text, the empty one too.
    std::vector<RowPlace> places;
    // Sections take precedence: when there are any, the diameters and pipes are ignored. For
    // example, 2 sections and 3 ranges give 6 places, section by section.
    if (!sections.empty()) {
        for (const std::string& section : sections) places.push_back({sensor, section, {}, {}});
    } else if (!diameters.empty()) {
        for (std::size_t i = 0; i < diameters.size(); ++i)
            places.push_back({sensor, "", diameters[i], {}, i < pipes.size() ? pipes[i] : ""});
    } else {
        places.push_back({sensor, "", {}, {}});  // the window's first diameter
    }
    // Without ranges, the places are returned with an empty range.
    if (ranges.empty()) return places;
    std::vector<RowPlace> rows;
    for (const RowPlace& place : places) {
        for (const std::string& range : ranges) {
            rows.push_back(place);
            rows.back().range = range;
        }
    }
    return rows;
}

std::optional<session::OptionError> RunRow(const session::StartedWindow& started,
                                           session::Session& session, session::OptionValues values,
                                           const RowPlace& place, SizingRow& row,
                                           const session::Session::SkipPolicy& skip) {
    // values is a copy, so the caller's options stay unchanged between rows; the place overrides
    // any sensor, section, diameter or range in them.
    values[session::Opt::Sensor] = place.sensor;
    if (!place.section.empty()) values[session::Opt::Section] = place.section;
    if (place.typedDiameter) values[session::Opt::Diameter] = place.typedDiameter;
    if (!place.range.empty()) values[session::Opt::Range] = place.range;
    // The reset comes first so that nothing chosen for the previous row carries over.
    session.ResetTo(started);
    if (auto error = session.Apply(values, skip)) {
        if (place.typedDiameter) error->NamePipe(place.pipe);
        return error;
    }
    row.sensor = place.sensor;
    row.section = place.section;
    // Read from the box, so a section's own diameter or the window's first one is recorded too.
    row.diameter = session.Window().GetText(id::kDiameter);
    row.range = place.range;
    row.results = session.Read();
    row.pipe = place.pipe;
    return std::nullopt;
}

std::optional<double> ShownNumber(const std::string& text) {
    // "N/A" is refused before parsing; a parse that yields a non-finite value also gives nothing.
    if (text == "N/A") return std::nullopt;
    const double value = ParseNumber(text);
    if (!std::isfinite(value)) return std::nullopt;
    return value;
}

}  // namespace tarnvik::sizing
