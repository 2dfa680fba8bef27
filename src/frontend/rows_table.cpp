/*
 * Lays out sizing rows and the finder's rows as a RowsTable of headings and text cells. Both
 * builders go through Layout, which takes accessors for each entry's SizingRow and its misses
 * text. Each then adds its own parts: SizingRowsTable the current flags, FoundRowsTable either the
 * misses column or three fit columns. FinderNotes turns the finder's left-out and unused notes
 * into titled lists of lines.
 */
#include "frontend/rows_table.h"

#include <algorithm>
#include <utility>

#include "session/message_text.h"
#include "sizing/headroom.h"

namespace tarnvik::frontend {

namespace {

std::string Dash(const std::string& text) {
    return text.empty() ? "-" : text;
}

// One row per entry of rows; missesOf gives an entry's misses, or null
// where the table has no such column.
template <class Entry, class RowOf, class MissesOf>
RowsTable Layout(std::string caption, const std::vector<Entry>& entries, RowOf rowOf,
                 MissesOf missesOf, bool misses) {
    // The whole table gets a Pipe column if any single row has a pipe; rows without one then show
    // "-".
    const bool withPipe = std::any_of(entries.begin(), entries.end(),
                                      [&](const Entry& e) { return !rowOf(e).pipe.empty(); });
    RowsTable table;
    table.caption = std::move(caption);
    table.columns = {{"Sensor"}, {"Section"},         {"Diameter (mm)", true},
                     {"Range"},  {"Min. flow", true}, {"Max. flow", true},
                     {"Unit"}};
    // Inserted at index 2, after Sensor and Section. Each row inserts its pipe cell at the same
    // index, so headings and cells stay aligned.
    if (withPipe) table.columns.insert(table.columns.begin() + 2, {"Pipe"});
    if (misses) table.columns.push_back({"Misses"});
    using namespace session::result;
    for (const Entry& e : entries) {
        const sizing::SizingRow& r = rowOf(e);
        TableRow row;
        // Diameter, the flows and their unit are not dashed: an empty value stays an empty cell.
        row.cells = {r.sensor,
                     Dash(r.section),
                     r.diameter,
                     Dash(r.range),
                     r.results[kMinFlow],
                     r.results[kMaxFlow],
                     r.results[kMaxFlowUnit]};
        if (withPipe) row.cells.insert(row.cells.begin() + 2, Dash(r.pipe));
        if (misses) row.cells.push_back(missesOf(e));
        table.rows.push_back(std::move(row));
    }
    return table;
}

}  // namespace

RowsTable SizingRowsTable(std::string caption, const std::vector<sizing::SizingRow>& rows,
                          const std::vector<bool>& current) {
    RowsTable table = Layout(
        std::move(caption), rows, [](const sizing::SizingRow& r) -> const auto& { return r; },
        [](const sizing::SizingRow&) { return std::string(); }, false);
    // Stops at the shorter of rows and flags, so a short or empty current leaves the remaining
    // rows unmarked.
    for (std::size_t i = 0; i < table.rows.size() && i < current.size(); ++i)
        table.rows[i].current = current[i];
    return table;
}

RowsTable FoundRowsTable(std::string caption, const std::vector<sizing::FoundRow>& rows,
                         bool misses) {
    RowsTable table = Layout(
        std::move(caption), rows, [](const sizing::FoundRow& f) -> const auto& { return f.row; },
        [](const sizing::FoundRow& f) { return f.misses; }, misses);
    // The misses column and the fit columns never appear together, so a misses table ends here.
    if (misses) return table;
    // Fits: their headroom, where the required maximum sits in their
    // range, and which are tight.
    table.columns.push_back({"Headroom %", true});
    table.columns.push_back({"Y at % of range", true});
    table.columns.push_back({"Tight"});
    // An absent value gives an empty cell; a present one is formatted by PercentText.
    const auto percent = [](const std::optional<double>& v) {
        return v ? sizing::PercentText(*v) : std::string();
    };
    // Layout made one table row per entry, in order, so index i addresses the same row in both.
    for (std::size_t i = 0; i < rows.size(); ++i) {
        std::vector<std::string>& cells = table.rows[i].cells;
        cells.push_back(percent(rows[i].headroom));
        cells.push_back(percent(rows[i].requiredShare));
        cells.push_back(rows[i].tight ? "tight" : "");
    }
    return table;
}

std::vector<NoteList> FinderNotes(const sizing::FindResult& found) {
    std::vector<NoteList> notes;
    // Each list is added only when it has notes, so a result without notes gives no lists at all.
    if (!found.leftOut.empty()) {
        NoteList& list = notes.emplace_back(NoteList{"Left out:", {}});
        for (const sizing::FindNote& n : found.leftOut)
            list.lines.push_back(session::Join(n.sensors) + ": " + n.text);
    }
    if (!found.notUsed.empty()) {
        NoteList& list =
            notes.emplace_back(NoteList{"Not used where the window disables them:", {}});
        for (const sizing::FindNote& n : found.notUsed)
            list.lines.push_back(n.text + ": " + session::Join(n.sensors));
    }
    return notes;
}

}  // namespace tarnvik::frontend
