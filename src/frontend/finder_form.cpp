#include "frontend/finder_form.h"

#include <algorithm>
#include <array>

#include "core/control_ids.h"
#include "core/units.h"
#include "frontend/form_text.h"
#include "sizing/headroom.h"
#include "sizing/pipe_lookup.h"
#include "ui/tarnvik_dlg.h"

namespace tarnvik::frontend {

namespace {

// What the search chooses for every candidate itself.
constexpr std::array<std::string_view, 6> kSetBySearch = {"sensor", "section",  "range",
                                                          "pipe",   "diameter", "unit"};

bool SetBySearch(std::string_view key) {
    return std::find(kSetBySearch.begin(), kSetBySearch.end(), key) != kSetBySearch.end();
}

std::string ValueOf(const CalculationContext& context, std::string_view key) {
    const ContextEntry* e = context.Input(key);
    return e ? e->value : std::string();
}

// Digits, points and commas only: millimetres, not a pipe's name.
bool IsMillimetres(std::string_view text) {
    return !text.empty() && text.find_first_not_of("0123456789.,") == std::string_view::npos;
}

}  // namespace

DiameterEntries ReadDiameterEntries(std::string_view text) {
    DiameterEntries out;
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find(';', start), text.size());
        const std::string_view entry = TrimmedFormText(text.substr(start, end - start));
        start = end + 1;
        if (entry.empty()) continue;
        const std::vector<std::string_view> numbers = SplitAtSpaces(entry);
        if (std::all_of(numbers.begin(), numbers.end(), IsMillimetres)) {
            for (std::string_view number : numbers) {
                out.diameters.emplace_back(number);
                out.pipes.emplace_back();
            }
            continue;
        }
        const sizing::PipeLookup found = sizing::FindPipe(entry);
        if (!found) {
            out.error = found.error.message;
            break;
        }
        out.diameters.push_back(found.pipe->innerText);
        out.pipes.push_back(found.pipe->name);
    }
    return out;
}

const CalculationContext& FinderConditions::FreshWindowOf(const std::string& sensor) {
    for (const auto& [name, context] : fresh_)
        if (name == sensor) return context;
    CTarnvikDlg fresh;
    fresh.OnInitDialog();
    // A type the list does not hold leaves the started window's first one.
    fresh.Window().UserChoose(id::kSensorType, sensor);
    fresh_.emplace_back(sensor,
                        ReadCalculationContext(fresh.Window(), {}, ContextParts::InputValues));
    return fresh_.back().second;
}

std::vector<ContextEntry> FinderConditions::Of(const CalculationContext& window) {
    const CalculationContext& fresh = FreshWindowOf(ValueOf(window, "sensor"));
    std::vector<ContextEntry> set;
    for (const ContextEntry& e : window.inputs)
        if (!e.derived && !SetBySearch(e.key) && ValueOf(fresh, e.key) != e.value) set.push_back(e);
    return set;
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
        key += std::to_string(e.key.size()) + ":" + e.key;
        key += std::to_string(e.value.size()) + ":" + e.value;
    }
    return key;
}

FinderAnswer AnswerFinder(const CalculationContext& window, FinderConditions& conditions,
                          const FinderForm& form) {
    const std::vector<ContextEntry> set = conditions.Of(window);
    FinderAnswer answer;
    answer.conditions = ConditionsSentence(set);
    answer.conditionsKey = ConditionsKey(set);

    sizing::FindRequest request;
    request.minFlow = std::string(TrimmedFormText(form.minFlow));
    request.maxFlow = std::string(TrimmedFormText(form.maxFlow));
    for (const ContextEntry& e : set) request.options.push_back({e.key, e.value});
    request.options.push_back({"unit", form.unit});
    request.optionPrefix = "";  // messages name the inputs as the form does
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
    const std::string span = request.minFlow + " to " + request.maxFlow + " " + form.unit;
    if (!found.fits.empty()) {
        answer.table = FoundRowsTable(std::to_string(found.fits.size()) + " measure " + span +
                                          ", best fit first; less than " +
                                          sizing::ThresholdText(sizing::kTightHeadroomPercent) +
                                          " % headroom is tight and comes last:",
                                      found.fits, false);
    } else if (!found.nearest.empty()) {
        answer.table =
            FoundRowsTable("Nothing measures " + span + ". Nearest:", found.nearest, true);
    } else {
        answer.nothing = "Nothing measures " + span + ".";
    }
    answer.notes = FinderNotes(found);
    answer.required = RequiredFlow{request.minFlow, request.maxFlow, form.unit};
    return answer;
}

std::vector<std::string> FinderUnits() {
    std::vector<std::string> units;
    for (const UnitInfo& u : Units()) units.emplace_back(u.caption);
    return units;
}

}  // namespace tarnvik::frontend
