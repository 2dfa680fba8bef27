/*
 * Turns the window's results and its status line into text to be read out. Results are joined with
 * semicolons and end with a full stop.
 */
#include "frontend/results_in_words.h"

#include "core/control_ids.h"
#include "ui/control_presentation.h"

namespace tarnvik::frontend {

std::string ResultsInWords(const CalculationContext& context) {
    std::string out;
    for (const ResultEntry& r : context.results) {
        if (!out.empty()) out += "; ";
        out += r.label + " ";
        if (r.value == "N/A") {
            out += "not available";
        } else {
            out += r.value;
            if (!r.unit.empty()) out += " " + r.unit;
        }
    }
    // No results gives an empty text, not a lone full stop.
    return out.empty() ? out : out + ".";
}

std::string StatusInWords(const dialog::Dialog& window) {
    return SpokenText(window.GetText(id::kStatusLine));
}

}  // namespace tarnvik::frontend
