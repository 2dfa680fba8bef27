// A customer's list of measuring points as CSV, made into points of a
// project in one step. The header row names the columns: the option keys
// of the command line and a batch line ("sensor", "pipe", "unit",
// "process-pressure", ...), "tag", "note", "required-min" and
// "required-max". An empty cell gives nothing. A row that cannot be read
// is reported by its line; the rows that can are kept.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "project/measuring_point.h"

namespace tarnvik::project {

struct PointImport {
    // Why nothing could be imported: no header, or a header naming a
    // column that is no key. Nothing else is then set.
    std::string error;
    std::size_t imported = 0;
    // "line 7: ..." for each row left out.
    std::vector<std::string> rowErrors;
};

// Appends the rows of text to project. With decimalComma the separator is
// a semicolon and a number written with a decimal comma ("7,5") is taken
// with a point, as a spreadsheet of a decimal-comma locale means it; tags,
// notes, names and pipes are left as they are. A row whose tag the project
// already has is left out.
PointImport ImportPointsCsv(std::string_view text, bool decimalComma, Project& project);

}  // namespace tarnvik::project
