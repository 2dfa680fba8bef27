/*
 * Builds the clipboard text from a calculation context. SplitUnit splits each input's caption into
 * a label and a unit. Cell writes each cell with its tabs and line breaks turned into spaces, and
 * Line joins three cells with tabs. Inputs come before results, and an input with a note gets a
 * fourth cell.
 */
#include "frontend/copied_results.h"

#include <string_view>

namespace tarnvik::frontend {

namespace {

struct LabelAndUnit {
    std::string_view label;
    std::string_view unit;
};

// The trailing parenthesis of a caption, nested ones included: "bar(g)".
LabelAndUnit SplitUnit(std::string_view caption) {
    // A caption that does not end in ')' has no unit, so the whole caption is the label.
    if (caption.empty() || caption.back() != ')') return {caption, {}};
    int depth = 0;
    // Scans backwards, counting parentheses. For "Process pressure (bar(g))" the depth reaches 2
    // at the two closing ones, drops to 1 at "(g" and to 0 at the '(' before "bar", which gives
    // "Process pressure" and "bar(g)".
    for (std::size_t i = caption.size(); i-- > 0;) {
        if (caption[i] == ')') ++depth;
        if (caption[i] == '(' && --depth == 0) {
            // The matching '(' must follow a space, which is dropped from the label. Otherwise the
            // caption keeps all its text and gets no unit.
            if (i == 0 || caption[i - 1] != ' ') break;
            return {caption.substr(0, i - 1), caption.substr(i + 1, caption.size() - i - 2)};
        }
    }
    return {caption, {}};
}

void Cell(std::string& out, std::string_view text) {
    for (const char c : text) out += (c == '\t' || c == '\n' || c == '\r') ? ' ' : c;
}

void Line(std::string& out, std::string_view label, std::string_view value, std::string_view unit,
          bool end = true) {
    Cell(out, label);
    out += '\t';
    Cell(out, value);
    out += '\t';
    Cell(out, unit);
    if (end) out += '\n';
}

}  // namespace

std::string CopiedResultsText(const CalculationContext& context) {
    std::string out;
    for (const ContextEntry& e : context.inputs) {
        const LabelAndUnit split = SplitUnit(e.label);
        const std::string note = e.Note();
        if (note.empty()) {
            Line(out, split.label, e.shown, split.unit);
            continue;
        }
        // The number the results were computed from stays in the value's
        // column; what the user typed goes into a fourth.
        Line(out, split.label, e.readAs.empty() ? e.shown : e.readAs, split.unit, false);
        out += '\t';
        Cell(out, note);
        out += '\n';
    }
    for (const ResultEntry& r : context.results) Line(out, r.label, r.value, r.unit);
    return out;
}

}  // namespace tarnvik::frontend
