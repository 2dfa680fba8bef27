// Sizing rows as a table to show: the columns, their headings and each
// row's cells, as the command line prints the sensor finder's answer. The
// page lists both the finder's answer and the current ranges this way.
#pragma once

#include <string>
#include <vector>

#include "sizing/sensor_finder.h"
#include "sizing/sizing_row.h"

namespace tarnvik::frontend {

struct TableColumn {
    std::string heading;
    bool number = false;  // a number column: aligned to the right
};

struct TableRow {
    std::vector<std::string> cells;  // one per column; the first names the row
    bool current = false;            // the window's own choice
};

struct RowsTable {
    std::string caption;
    std::vector<TableColumn> columns;
    std::vector<TableRow> rows;
};

// Sensor, section, diameter, range, the flows and their unit, "-" where a
// row has no section or range. A Pipe column after the section only where
// a row came from a pipe, so that a table without one reads as it always
// has. current, when not empty, holds one flag per row.
RowsTable SizingRowsTable(std::string caption, const std::vector<sizing::SizingRow>& rows,
                          const std::vector<bool>& current = {});

// The finder's rows the same way; with misses, a last column of what each
// row misses; without, the fits' headroom, where the required maximum sits
// in their range (percent, one decimal) and "tight" for the tight fits.
RowsTable FoundRowsTable(std::string caption, const std::vector<sizing::FoundRow>& rows,
                         bool misses);

// The finder's notes under its table, as lines under a title: the types
// left out and why, and the options some types do not use.
struct NoteList {
    std::string title;  // "Left out:"
    std::vector<std::string> lines;
};
std::vector<NoteList> FinderNotes(const sizing::FindResult& found);

}  // namespace tarnvik::frontend
