/*
 * Finds the sensor types, sections and ranges whose shown flow range covers a required minimum X
 * and maximum Y. FindSensors first checks the options and both flows, then surveys every type from
 * one started window and hands a Search the shared working window. Search::UnknownValue refuses
 * values no window knows before any type is driven. Search::Drive then runs each row of each type
 * through RunRow, collecting candidates and notes on types left out or options not applied.
 * Covering candidates are sorted, given headroom and required share, and tight ones moved last;
 * when none covers, the nearest by MissFactor are kept with what they miss.
 */
#include "sizing/sensor_finder.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>

#include "core/control_ids.h"
#include "session/message_text.h"
#include "session/option_names.h"
#include "session/plain_decimal.h"
#include "sizing/sensor_survey.h"

namespace tarnvik::sizing {

namespace {

// How many nearest rows survive when nothing fits; the rest are cut after sorting by MissFactor.
constexpr std::size_t kNearestShown = 3;

// A linear search, used to keep small lists in insertion order without duplicates (notes, gases,
// unit texts).
bool Contains(const std::vector<std::string>& values, const std::string& v) {
    return std::find(values.begin(), values.end(), v) != values.end();
}

// Options that set conditions only some types measure at. Where a type's
// window disables them, they do not apply to it: it shows the flow at
// reference conditions whatever they say.
bool IsCondition(session::Opt o) {
    // These are the only options that the skip policy in Drive passes over when disabled and
    // records under notApplied.
    switch (o) {
        case session::Opt::Cutoff:
        case session::Opt::ProcessPressure:
        case session::Opt::ProcessTemperature:
        case session::Opt::ProcessHumidity:
        case session::Opt::InletPressure:
        case session::Opt::InletTemperature:
        case session::Opt::InletHumidity:
            return true;
        default:
            return false;
    }
}

// x and y are the parsed X and Y; the texts are kept so that Misses can echo the user's own
// spelling.
struct Bounds {
    double x, y;
    std::string xText, yText;  // as the user wrote them
};

// How far a candidate is from covering [X, Y]: 1 when it fits, else the
// factor by which its worse end misses.
double MissFactor(const FoundRow& c, const Bounds& b) {
    // Example: a shown maximum of 3441.9 against Y = 90000 gives 90000 / 3441.9 ≈ 26.1. A shown
    // maximum of 0 gives HUGE_VAL, as does a shown minimum above X when X is 0, so such rows sort
    // last. The larger of the two ends decides the rank.
    const double high = c.maxFlow >= b.y ? 1.0 : (c.maxFlow > 0 ? b.y / c.maxFlow : HUGE_VAL);
    const double low = c.minFlow <= b.x ? 1.0 : (b.x > 0 ? c.minFlow / b.x : HUGE_VAL);
    return std::max(high, low);
}

std::string Misses(const FoundRow& c, const Bounds& b) {
    using namespace session::result;
    std::vector<std::string> parts;
    // Uses the row's shown text rather than the parsed double, so the message matches the window.
    // A nearest row always fails at least one bound, so at least one part is present.
    if (c.minFlow > b.x) parts.push_back("min. flow " + c.row.results[kMinFlow] + " > " + b.xText);
    if (c.maxFlow < b.y) parts.push_back("max. flow " + c.row.results[kMaxFlow] + " < " + b.yText);
    return session::Join(parts);
}

// Sensor names grouped by the reason they were left out or a note applies.
using Notes = std::map<std::string, std::vector<std::string>>;

void AddNote(Notes& notes, const std::string& reason, const std::string& sensor) {
    // The map creates the group on first use and keeps reasons in text order. Names stay in the
    // order added and are not repeated when one type hits the same reason on several rows.
    auto& sensors = notes[reason];
    if (!Contains(sensors, sensor)) sensors.push_back(sensor);
}

std::vector<FindNote> NoteList(const Notes& notes) {
    std::vector<FindNote> list;
    // One FindNote per reason, in the map's sorted reason order.
    for (const auto& [text, sensors] : notes) list.push_back({sensors, text});
    return list;
}

// "; did you mean "X"?" for a value that looks like a slip of a known one.
std::string Suggestion(const std::string& value, const std::vector<std::string>& known) {
    // An empty nearest name means no close match, and then no suffix is added.
    const std::string nearest = session::NearestName(value, known);
    return nearest.empty() ? "" : "; did you mean " + session::Quoted(nearest) + "?";
}

// Holds references to the request's data and to the caller's windows, which must outlive it. The
// notes and candidates accumulate over every Drive call.
struct Search {
    const session::StartedWindow& started;
    session::Session& working;  // reset to started for every candidate
    const session::OptionValues& values;
    const std::vector<std::string>& diameters;
    const std::vector<std::string>& pipes;
    const std::string& prefix;
    Notes leftOut;
    Notes notApplied;
    std::vector<FoundRow> candidates;

    std::string Name(session::Opt o) const {
        // The prefix joined to the option's name, so messages read as the header's "--unit" or
        // "unit".
        return prefix + std::string(session::OptionOf(o).name);
    }

    // Values unknown to every window are bad input, not a reason to leave
    // a type out.
    std::optional<std::string> UnknownValue(const std::vector<SensorOffer>& offers) const {
        // Only these three radio options are checked here; RadioFor returning 0 is taken as no
        // radio matching the value, and the known list is every radio choice of the option.
        for (session::Opt o :
             {session::Opt::Unit, session::Opt::Reference, session::Opt::FlowType}) {
            if (values[o] && session::RadioFor(o, *values[o]) == 0) {
                std::vector<std::string> known;
                for (const session::RadioChoice& c : session::RadioChoices(o))
                    known.emplace_back(c.value);
                return Name(o) + " " + session::Quoted(*values[o]) +
                       " is unknown; known: " + session::Join(known) +
                       Suggestion(*values[o], known);
            }
        }
        // Gas is checked against the union of all surveyed types' gases, in first-seen order. A
        // gas that only some types offer passes here and leaves the others out in Drive.
        if (values[session::Opt::Gas]) {
            std::vector<std::string> gases;
            for (const SensorOffer& s : offers)
                for (const std::string& g : s.gases)
                    if (!Contains(gases, g)) gases.push_back(g);
            if (!Contains(gases, *values[session::Opt::Gas]))
                return Name(session::Opt::Gas) + " " + session::Quoted(*values[session::Opt::Gas]) +
                       " is unknown; known: " + session::Join(gases) +
                       Suggestion(*values[session::Opt::Gas], gases);
        }
        if (values[session::Opt::Cutoff]) {
            // The cutoff list is read from the window reset to its started state with no type
            // chosen, so the known cutoffs are those that state lists; no suggestion is added for
            // them.
            working.ResetTo(started);
            const std::vector<std::string> cutoffs = working.Items(id::kCutoffList);
            if (!Contains(cutoffs, *values[session::Opt::Cutoff]))
                return Name(session::Opt::Cutoff) + " " +
                       session::Quoted(*values[session::Opt::Cutoff]) +
                       " is unknown; known: " + session::Join(cutoffs);
        }
        return std::nullopt;
    }

    // Drives every candidate of one type; a rejected input (a message box)
    // is returned as an error.
    std::optional<session::OptionError> Drive(const SensorOffer& s) {
        // Drive checks gas, then unit, then free diameter. Each early return only notes the type
        // as left out and is not an error.
        if (values[session::Opt::Gas] && !Contains(s.gases, *values[session::Opt::Gas])) {
            AddNote(leftOut,
                    Name(session::Opt::Gas) + " " + session::Quoted(*values[session::Opt::Gas]) +
                        " is not offered",
                    s.name);
            return std::nullopt;
        }
        // values[Unit] is dereferenced unchecked; FindSensors refuses a request without a unit
        // before any Drive call.
        if (!Contains(s.units, *values[session::Opt::Unit])) {
            AddNote(leftOut,
                    Name(session::Opt::Unit) + " " + session::Quoted(*values[session::Opt::Unit]) +
                        " is not offered",
                    s.name);
            return std::nullopt;
        }
        // Without diameters, RowPlaces would fall back to the window's first diameter; here such
        // types are left out instead.
        if (s.FreeDiameter() && diameters.empty()) {
            AddNote(leftOut,
                    "free diameter: give " + Name(session::Opt::Diameter) + " or " + prefix +
                        "pipe to include",
                    s.name);
            return std::nullopt;
        }
        // A disabled condition option, or FlowType "flow", is passed over so the row still runs.
        // Only condition options are noted under notApplied; any other error reaches the caller.
        const auto skip = [&](const session::OptionError& e) {
            if (e.kind == session::OptionError::Kind::Disabled &&
                (IsCondition(e.option) ||
                 (e.option == session::Opt::FlowType && e.value == "flow"))) {
                if (IsCondition(e.option)) AddNote(notApplied, Name(e.option), s.name);
                return true;
            }
            return false;
        };
        // A Rejected error (a message box) aborts the whole search. Any other error notes its
        // reason and stops this type's remaining rows, while rows already collected stay
        // candidates.
        for (const RowPlace& place : RowPlaces(s.name, s.sections, diameters, s.ranges, pipes)) {
            FoundRow c;
            if (auto error = RunRow(started, working, values, place, c.row, skip)) {
                if (error->kind == session::OptionError::Kind::Rejected) return error;
                AddNote(leftOut, error->Reason(prefix), s.name);
                break;
            }
            const auto minFlow = ShownNumber(c.row.results[session::result::kMinFlow]);
            const auto maxFlow = ShownNumber(c.row.results[session::result::kMaxFlow]);
            // Rows whose minimum or maximum reads as "N/A" or not finite are dropped without a
            // note.
            if (!minFlow || !maxFlow) continue;  // the window shows no measuring range
            c.minFlow = *minFlow;
            c.maxFlow = *maxFlow;
            candidates.push_back(std::move(c));
        }
        return std::nullopt;
    }
};

FindResult Error(std::string message) {
    FindResult r;
    r.error = std::move(message);
    return r;
}

}  // namespace

FindResult FindSensors(const FindRequest& request) {
    const std::string& prefix = request.optionPrefix;
    session::OptionValues values;
    constexpr session::Opt kNotTaken[] = {session::Opt::Sensor, session::Opt::Section,
                                          session::Opt::Range, session::Opt::Diameter};
    // Options naming sensor, section, range or diameter are refused here: types come from
    // request.sensors and rows from the survey.
    if (std::string e = session::ReadOptionTexts(request.options, kNotTaken, prefix, values);
        !e.empty())
        return Error(e);
    const auto x = session::ReadPlainDecimal(request.minFlow);
    const auto y = session::ReadPlainDecimal(request.maxFlow);
    if (!x)
        return Error(prefix + "min-flow " + session::Quoted(request.minFlow) + " is not a number");
    if (!y)
        return Error(prefix + "max-flow " + session::Quoted(request.maxFlow) + " is not a number");
    // Signs are checked before order. X = 10 and Y = 5 gives the "is above" error with both texts
    // shortened.
    if (*x < 0 || *y < 0) return Error("flows must not be negative");
    if (*x > *y)
        return Error(prefix + "min-flow " + session::Shortened(request.minFlow) + " is above " +
                     prefix + "max-flow " + session::Shortened(request.maxFlow));
    // Required because X and Y are compared with flows the windows show in that unit.
    if (!values[session::Opt::Unit])
        return Error(prefix + "unit is required: X and Y are flows in that unit");
    const Bounds bounds{*x, *y, request.minFlow, request.maxFlow};

    const session::StartedWindow started;
    const std::vector<SensorOffer> offers = SurveySensors(started);
    session::Session working(started);
    Search search{started, working, values, request.diameters, request.pipes, prefix, {}, {}, {}};
    // Unknown values stop the request before any type is driven, so a slip gives one message
    // instead of every type being left out.
    if (auto unknown = search.UnknownValue(offers)) return Error(*unknown);
    // The types asked for, named as the list names them, in any case.
    std::vector<std::string> only;
    for (const std::string& sensor : request.sensors) {
        // Names match ignoring ASCII case only, with lengths compared first. The list's own
        // spelling is kept, and the first unknown name aborts with the known names and a
        // suggestion.
        const auto named = std::find_if(offers.begin(), offers.end(), [&](const SensorOffer& s) {
            return s.name.size() == sensor.size() &&
                   std::equal(s.name.begin(), s.name.end(), sensor.begin(), [](char a, char b) {
                       const auto lower = [](char c) {
                           return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
                       };
                       return lower(a) == lower(b);
                   });
        });
        if (named != offers.end()) {
            only.push_back(named->name);
        } else {
            std::vector<std::string> names;
            for (const SensorOffer& s : offers) names.push_back(s.name);
            return Error(prefix + "sensor " + session::Quoted(sensor) +
                         " is unknown; known: " + session::Join(names) + Suggestion(sensor, names));
        }
    }
    for (const SensorOffer& s : offers) {
        // Types run in survey order; with a non-empty only list, others are skipped.
        if (!only.empty() && !Contains(only, s.name)) continue;
        if (auto error = search.Drive(s)) return Error(error->Describe(prefix));
    }

    FindResult found;
    // Bounds are inclusive: a shown minimum equal to X or a shown maximum equal to Y still fits.
    for (const FoundRow& c : search.candidates)
        if (c.minFlow <= bounds.x && c.maxFlow >= bounds.y) found.fits.push_back(c);
    // Best fit first: the smallest maximum flow that still covers Y.
    std::stable_sort(found.fits.begin(), found.fits.end(), [](const auto& a, const auto& b) {
        // Ties on maximum flow fall back to the smaller minimum; stable_sort keeps survey order on
        // full ties.
        return a.maxFlow != b.maxFlow ? a.maxFlow < b.maxFlow : a.minFlow < b.minFlow;
    });
    for (FoundRow& c : found.fits) {
        // An empty headroom also counts as tight. Example for requiredShare: min 10, max 110 and Y
        // = 60 give (60 - 10) / 100 × 100 = 50; with max equal to min it stays unset.
        c.headroom = HeadroomPercent(c.maxFlow, bounds.y);
        if (c.maxFlow > c.minFlow)
            c.requiredShare = (bounds.y - c.minFlow) / (c.maxFlow - c.minFlow) * 100.0;
        c.tight = !c.headroom || *c.headroom < request.minHeadroomPercent;
    }
    // The tight fits after the others, each group in its order.
    std::stable_partition(found.fits.begin(), found.fits.end(),
                          [](const FoundRow& c) { return !c.tight; });
    if (found.fits.empty()) {
        // The candidates are moved out; search is not read again except for its notes.
        found.nearest = std::move(search.candidates);
        std::stable_sort(found.nearest.begin(), found.nearest.end(),
                         [&](const auto& a, const auto& c) {
                             // Equal miss factors keep survey order, since the sort is stable.
                             return MissFactor(a, bounds) < MissFactor(c, bounds);
                         });
        if (found.nearest.size() > kNearestShown) found.nearest.resize(kNearestShown);
        for (FoundRow& c : found.nearest) {
            c.misses = Misses(c, bounds);
            // Nearest rows get headroom and required share, but no tight flag.
            c.headroom = HeadroomPercent(c.maxFlow, bounds.y);
            if (c.maxFlow > c.minFlow)
                c.requiredShare = (bounds.y - c.minFlow) / (c.maxFlow - c.minFlow) * 100.0;
        }
    }
    found.leftOut = NoteList(search.leftOut);
    found.notUsed = NoteList(search.notApplied);
    return found;
}

std::string ShownUnitText(const FindResult& found, const std::string& given) {
    std::vector<std::string> texts;
    // Gathers the distinct max-flow unit texts of fits and then nearest rows, in first-seen order.
    // Two texts "a" and "b" give "a or b"; with no rows the given unit is returned.
    for (const auto* rows : {&found.fits, &found.nearest})
        for (const FoundRow& r : *rows) {
            const std::string& text = r.row.results[session::result::kMaxFlowUnit];
            if (!Contains(texts, text)) texts.push_back(text);
        }
    if (texts.empty()) return given;
    std::string joined = texts.front();
    for (std::size_t i = 1; i < texts.size(); ++i) joined += " or " + texts[i];
    return joined;
}

}  // namespace tarnvik::sizing
