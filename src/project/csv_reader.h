// Comma-separated values as RFC 4180 writes them, read the same way by
// every driver (the page reads a customer's list through this code too):
// fields in double quotes may hold the separator, line breaks and doubled
// quotes; lines end with CRLF or LF; a byte-order mark at the start is
// skipped. The separator is a comma, or a semicolon for spreadsheets of
// decimal-comma locales.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tarnvik::project {

struct CsvRecord {
    std::size_t line = 0;  // where the record starts, from 1
    std::vector<std::string> fields;
    // Set for a record that is not well formed (a quote inside an unquoted
    // field, text after a closing quote, a quoted field never closed); its
    // fields are then not to be used. Reading goes on at the next line.
    std::string error;
};

// Every record of text. A blank line is no record; the line break of the
// last record may be left off.
std::vector<CsvRecord> ReadCsv(std::string_view text, char separator = ',');

}  // namespace tarnvik::project
