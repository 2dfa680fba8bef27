/*
 * Answers the finder form from a window's calculation context. ReadDiameterEntries turns the
 * diameters field into diameter texts and pipe names. FinderConditions keeps the inputs that
 * differ from a fresh window of the same sensor type. AnswerFinder combines both with the form's
 * unit text into a sizing::FindRequest, then words the fits or the nearest rows as a table with
 * notes. The unit text decides the reference conditions: ReadChosenUnit maps it back to a unit and
 * a ReferenceMode, and the custom text is taken only while the window is at custom conditions.
 */
#include "frontend/finder_form.h"

#include <algorithm>
#include <array>

#include "core/control_ids.h"
#include "core/units.h"
#include "frontend/form_text.h"
#include "session/option_names.h"
#include "sizing/headroom.h"
#include "sizing/pipe_lookup.h"
#include "ui/tarnvik_dlg.h"

namespace tarnvik::frontend {

namespace {

// What the search chooses for every candidate itself; the reference
// conditions are the chosen unit text's.
constexpr std::array<std::string_view, 9> kSetBySearch = {"sensor",
                                                          "section",
                                                          "range",
                                                          "pipe",
                                                          "diameter",
                                                          "unit",
                                                          "reference",
                                                          "reference-temperature",
                                                          "reference-pressure"};

// The window's reference conditions: what the search takes for the custom
// unit text, and what its words compare the chosen text with.
constexpr std::array<std::string_view, 3> kReferenceKeys = {"reference", "reference-temperature",
                                                            "reference-pressure"};

// An input whose key is one of these nine is never passed on as a condition.
bool SetBySearch(std::string_view key) {
    return std::find(kSetBySearch.begin(), kSetBySearch.end(), key) != kSetBySearch.end();
}

std::string ValueOf(const CalculationContext& context, std::string_view key) {
    const ContextEntry* e = context.Input(key);
    return e ? e->value : std::string();
}

// What a unit text of the finder's list means.
struct ChosenUnit {
    const UnitInfo* unit = nullptr;  // null for a text no unit shows
    ReferenceMode reference = ReferenceMode::Standard;
};

// Goes through Units() in order and returns the first match. A mass unit matches by its caption,
// and a volume unit by any of its three flow texts, compared with session::SameName. A text that
// matches nothing gives a null unit.
ChosenUnit ReadChosenUnit(std::string_view text) {
    for (const UnitInfo& u : Units()) {
        if (u.mass) {
            if (session::SameName(text, u.caption)) return {&u, ReferenceMode::Standard};
            continue;
        }
        for (const ReferenceMode r :
             {ReferenceMode::Standard, ReferenceMode::Norm, ReferenceMode::Custom})
            if (session::SameName(text, u.flowText[static_cast<int>(r)])) return {&u, r};
    }
    return {};
}

// The reference conditions as the context's "reference" value names them.
constexpr std::string_view kReferenceValues[] = {"standard", "norm", "custom"};

std::string_view ReferenceValue(ReferenceMode r) {
    // Indexed by the mode's integer value, as flowText is, so both arrays follow the enum's order.
    return kReferenceValues[static_cast<int>(r)];
}

std::string_view FlowText(const UnitInfo& u, ReferenceMode r) {
    return u.flowText[static_cast<int>(r)];
}

bool WindowIsAtCustom(const CalculationContext& window) {
    return ValueOf(window, "reference") == ReferenceValue(ReferenceMode::Custom);
}

// "15.0 °C, 1013.25 hPa": the window's custom reference conditions.
std::string CustomConditions(const CalculationContext& window) {
    return ValueOf(window, "reference-temperature") + " °C, " +
           ValueOf(window, "reference-pressure") + " hPa";
}

// Digits, points and commas only: millimetres, not a pipe's name.
bool IsMillimetres(std::string_view text) {
    // "12,5" and "60.3" pass; "DN50" does not, so its entry is looked up as a pipe name.
    return !text.empty() && text.find_first_not_of("0123456789.,") == std::string_view::npos;
}

}  // namespace

DiameterEntries ReadDiameterEntries(std::string_view text) {
    DiameterEntries out;
    std::size_t start = 0;
    // Loops while start <= size so that the last entry, with no ';' after it, is read too. find
    // gives npos there, which min clamps to the size, and start then becomes size + 1.
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find(';', start), text.size());
        const std::string_view entry = TrimmedFormText(text.substr(start, end - start));
        start = end + 1;
        // Empty entries, as in "50;;65" or after a trailing ';', are skipped.
        if (entry.empty()) continue;
        const std::vector<std::string_view> numbers = SplitAtSpaces(entry);
        // An entry counts as millimetres only when every run does. "50 65" gives two diameters,
        // each with an empty pipe name, so the two vectors keep the same length.
        if (std::all_of(numbers.begin(), numbers.end(), IsMillimetres)) {
            for (std::string_view number : numbers) {
                out.diameters.emplace_back(number);
                out.pipes.emplace_back();
            }
            continue;
        }
        // Otherwise the whole entry, spaces included, is one pipe name. The first name FindPipe
        // fails on stops the reading with its message, and the diameters read so far are kept.
        const sizing::PipeLookup found = sizing::FindPipe(entry);
        if (!found) {
            out.error = found.error.message;
            break;
        }
        // The diameter box gets the pipe's inner diameter text, and the pipe's name goes beside
        // it.
        out.diameters.push_back(found.pipe->innerText);
        out.pipes.push_back(found.pipe->name);
    }
    return out;
}

const CalculationContext& FinderConditions::FreshWindowOf(const std::string& sensor) {
    // Fresh contexts are kept per sensor name, so a later search for the same type reuses one
    // instead of starting another window.
    for (const auto& [name, context] : fresh_)
        if (name == sensor) return context;
    CTarnvikDlg fresh;
    fresh.OnInitDialog();
    // A type the list does not hold leaves the started window's first one.
    fresh.Window().UserChoose(id::kSensorType, sensor);
    fresh_.emplace_back(sensor,
                        ReadCalculationContext(fresh.Window(), {}, ContextParts::InputValues));
    // The reference points into fresh_, and a later emplace_back can invalidate it; Of is done
    // with it before any other call.
    return fresh_.back().second;
}

std::vector<ContextEntry> FinderConditions::Of(const CalculationContext& window) {
    // An input counts as set only where its value differs from the fresh window's for the same
    // type. Derived inputs and inputs the search sets never count.
    const CalculationContext& fresh = FreshWindowOf(ValueOf(window, "sensor"));
    std::vector<ContextEntry> set;
    for (const ContextEntry& e : window.inputs)
        if (!e.derived && !SetBySearch(e.key) && ValueOf(fresh, e.key) != e.value) set.push_back(e);
    return set;
}

std::string FinderConditions::Key(const CalculationContext& window) {
    std::vector<ContextEntry> keyed = Of(window);
    // The reference keys are added even where they match the fresh window, so changing the
    // window's reference changes the key and calls for new words on the reference.
    for (std::string_view key : kReferenceKeys)
        if (const ContextEntry* e = window.Input(key)) keyed.push_back(*e);
    return ConditionsKey(keyed);
}

std::string ConditionsSentence(const std::vector<ContextEntry>& conditions) {
    if (conditions.empty())
        return "With each type's default gas and conditions; set others in the window.";
    std::string out = "With the window's ";
    for (std::size_t i = 0; i < conditions.size(); ++i) {
        if (i > 0) out += ", ";
        out += conditions[i].label + " " + conditions[i].shown;
    }
    return out + ".";
}

std::string ConditionsKey(const std::vector<ContextEntry>& conditions) {
    // Lengths first, so no key and value can run into the next.
    std::string key;
    for (const ContextEntry& e : conditions) {
        // Key "gas" with value "N2" gives "3:gas2:N2". Without the lengths, key "ab" with value
        // "c" and key "a" with value "bc" would both give "abc".
        key += std::to_string(e.key.size()) + ":" + e.key;
        key += std::to_string(e.value.size()) + ":" + e.value;
    }
    return key;
}

FinderAnswer AnswerFinder(const CalculationContext& window, FinderConditions& conditions,
                          const FinderForm& form) {
    // Conditions, key and reference sentence are set first, so every error return below still
    // carries them.
    const std::vector<ContextEntry> set = conditions.Of(window);
    FinderAnswer answer;
    answer.conditions = ConditionsSentence(set);
    answer.conditionsKey = conditions.Key(window);
    answer.reference = ReferenceSentence(window, form.unit);

    sizing::FindRequest request;
    request.minFlow = std::string(TrimmedFormText(form.minFlow));
    request.maxFlow = std::string(TrimmedFormText(form.maxFlow));
    for (const ContextEntry& e : set) request.options.push_back({e.key, e.value});
    const ChosenUnit chosen = ReadChosenUnit(form.unit);
    std::string reference;  // what the required range is marked at
    if (chosen.unit == nullptr || chosen.unit->mass) {
        // A mass flow is the same at every reference; an unknown text is
        // the finder's to refuse.
        request.options.push_back({"unit", form.unit});
    } else if (chosen.reference != ReferenceMode::Custom) {
        // "Nm3/h" names the unit and its reference conditions, as the
        // command line reads it.
        reference = ReferenceValue(chosen.reference);
        request.options.push_back({"reference", reference});
        request.options.push_back({"unit", std::string(chosen.unit->caption)});
    } else if (!WindowIsAtCustom(window)) {
        answer.error = form.unit +
                       " is the unit at the window's custom reference conditions, "
                       "but the window is not at custom reference conditions now: choose " +
                       std::string(FlowText(*chosen.unit, ReferenceMode::Standard)) + " or " +
                       std::string(FlowText(*chosen.unit, ReferenceMode::Norm)) +
                       ", or choose custom reference conditions in the window.";
        return answer;
    } else {
        reference = ReferenceValue(ReferenceMode::Custom);
        request.options.push_back({"unit", std::string(chosen.unit->caption)});
        // At custom conditions the window's reference, temperature and pressure are all passed,
        // because Of left them out as keys the search sets.
        for (std::string_view key : kReferenceKeys)
            request.options.push_back({std::string(key), ValueOf(window, key)});
    }
    request.optionPrefix = "";  // messages name the inputs as the form does
    // Diameters are read only after the unit is settled, so a unit refusal is reported before a
    // bad pipe name.
    DiameterEntries given = ReadDiameterEntries(form.diameters);
    if (!given.error.empty()) {
        answer.error = std::move(given.error);
        return answer;
    }
    request.diameters = std::move(given.diameters);
    request.pipes = std::move(given.pipes);

    answer.found = sizing::FindSensors(request);
    const sizing::FindResult& found = answer.found;
    if (!found.error.empty()) {
        answer.error = found.error;
        return answer;
    }
    // In the rows' own unit text, as the command line's `find` says it.
    const std::string span =
        request.minFlow + " to " + request.maxFlow + " " + sizing::ShownUnitText(found, form.unit);
    if (!found.fits.empty()) {
        // The heading counts the fits and states the tight-headroom threshold. The last argument
        // is false here and true for the nearest rows.
        answer.table = FoundRowsTable(std::to_string(found.fits.size()) + " measure " + span +
                                          ", best fit first; less than " +
                                          sizing::ThresholdText(sizing::kTightHeadroomPercent) +
                                          " % headroom is tight and comes last:",
                                      found.fits, false);
    } else if (!found.nearest.empty()) {
        answer.table =
            FoundRowsTable("Nothing measures " + span + ". Nearest:", found.nearest, true);
    } else {
        // With neither fits nor nearest rows, only this sentence is set and table stays empty.
        answer.nothing = "Nothing measures " + span + ".";
    }
    answer.notes = FinderNotes(found);
    // Carries the unit's caption, or the form's text where no unit matched. The reference is empty
    // for a mass or unknown unit, so the chart marks the range only where it matches the window.
    answer.required =
        RequiredFlow{request.minFlow, request.maxFlow,
                     std::string(chosen.unit ? chosen.unit->caption : form.unit), reference};
    return answer;
}

std::vector<FinderUnit> FinderUnits(const CalculationContext& window) {
    // Custom texts are offered only while the window is at custom conditions, matching
    // AnswerFinder, which refuses them otherwise.
    const bool custom = WindowIsAtCustom(window);
    std::vector<FinderUnit> units;
    for (const UnitInfo& u : Units()) {
        if (u.mass) {
            // A mass unit appears once, its caption serving as both text and label.
            units.push_back({std::string(u.caption), std::string(u.caption)});
            continue;
        }
        for (const ReferenceMode r : {ReferenceMode::Standard, ReferenceMode::Norm}) {
            const std::string text(FlowText(u, r));
            units.push_back({text, text});
        }
        if (custom) {
            const std::string text(FlowText(u, ReferenceMode::Custom));
            // The custom entry keeps the bare flow text as its value but labels it with the
            // window's conditions, since the text alone does not name them.
            units.push_back({text, text + " (custom reference: " + CustomConditions(window) + ")"});
        }
    }
    return units;
}

std::string ReferenceSentence(const CalculationContext& window, std::string_view unit) {
    const ChosenUnit chosen = ReadChosenUnit(unit);
    // A text that names no unit gets no sentence.
    if (chosen.unit == nullptr) return "";
    const std::string text(unit);
    if (chosen.unit->mass) return text + " is a mass flow: reference conditions do not apply.";
    std::string out;
    const bool custom = WindowIsAtCustom(window);
    switch (chosen.reference) {
        case ReferenceMode::Standard:
            out = "Flows at standard reference conditions (20 °C, 1000 hPa), as " + text + " says.";
            break;
        case ReferenceMode::Norm:
            out = "Flows at norm reference conditions (0 °C, 1013.25 hPa), as " + text + " says.";
            break;
        case ReferenceMode::Custom:
            // Returns at once. The sentences below would suggest another text, but the custom text
            // needs the window changed, not the unit.
            if (!custom)
                return "Flows at the window's custom reference conditions, as " + text +
                       " says, but the window is not at custom reference conditions now.";
            return "Flows at the window's custom reference conditions (" +
                   CustomConditions(window) + "), as " + text + " says.";
    }
    // After a standard or norm sentence, names the window's own reference where it differs. With
    // the window at norm and "sm3/h" chosen, this adds the sentence pointing to Nm3/h.
    const std::string& at = ValueOf(window, "reference");
    for (const ReferenceMode r :
         {ReferenceMode::Standard, ReferenceMode::Norm, ReferenceMode::Custom}) {
        // Skips the chosen mode and every mode the window is not at, so at most one sentence is
        // added.
        if (r == chosen.reference || at != ReferenceValue(r)) continue;
        out += " The window is at " + std::string(ReferenceValue(r)) +
               " reference conditions: choose " + std::string(FlowText(*chosen.unit, r)) +
               " for them.";
    }
    return out;
}

}  // namespace tarnvik::frontend
