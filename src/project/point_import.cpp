/*
 * Turns CSV text into measuring points appended to a project. ReadCsv splits the text into
 * records. The first record is mapped cell by cell through ColumnOf into a header. Each later
 * record is then filled into a fresh MeasuringPoint by ReadRow, following that header. The header
 * must be whole and unambiguous before any row is read: an unknown name, a column named twice or a
 * missing tag column stops the import with nothing added. A bad row only adds a line to rowErrors,
 * and the rows around it are still imported.
 */
#include "project/point_import.h"

#include <optional>

#include "project/csv_reader.h"
#include "session/message_text.h"
#include "session/plain_decimal.h"

namespace tarnvik::project {

namespace {

using session::Quoted;

// Option stands for every option-name column; which option it is travels in HeaderColumn::opt.
enum class Column { Tag, Note, RequiredMin, RequiredMax, Pipe, AsTyped, Option };

// opt means something only when column is Option, and the duplicate check compares it only then.
struct HeaderColumn {
    Column column;
    session::Opt opt{};
};

// Matching is exact and case-sensitive on an already trimmed name. The fixed names are tested
// before the option names, so they win over an option of the same spelling.
std::optional<HeaderColumn> ColumnOf(std::string_view name) {
    if (name == "tag") return HeaderColumn{Column::Tag};
    if (name == "note") return HeaderColumn{Column::Note};
    if (name == "required-min") return HeaderColumn{Column::RequiredMin};
    if (name == "required-max") return HeaderColumn{Column::RequiredMax};
    if (name == "pipe") return HeaderColumn{Column::Pipe};
    if (name == "as-typed") return HeaderColumn{Column::AsTyped};
    if (const session::NamedOption* o = session::FindNamedOption(name))
        return HeaderColumn{Column::Option, o->opt};
    return std::nullopt;
}

// Only spaces and tabs are stripped, at both ends. For example, "  7,5\t" gives "7,5", and an
// all-blank cell gives "", which ReadRow skips.
std::string Trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return "";
    const std::size_t last = text.find_last_not_of(" \t");
    return std::string(text.substr(first, last - first + 1));
}

// "7,5" from a decimal-comma spreadsheet is 7.5; anything else stays.
std::string NumberText(std::string text, bool decimalComma) {
    // The pointed copy is kept only if ReadPlainDecimal accepts it. Otherwise the text comes back
    // exactly as written, so a later check reports what the user typed.
    if (!decimalComma || text.find(',') == std::string::npos) return text;
    std::string pointed = text;
    for (char& c : pointed)
        if (c == ',') c = '.';
    return session::ReadPlainDecimal(pointed) ? pointed : text;
}

// Returns "" when the point is usable, otherwise the reason it is not. A field count unlike the
// header's is refused before any cell is read: 4 fields under a 5-column header gives "4 fields
// where the header has 5". PointProblem judges the whole point only after every cell is in.
std::string ReadRow(const std::vector<HeaderColumn>& header, const CsvRecord& record,
                    bool decimalComma, MeasuringPoint& point) {
    if (record.fields.size() != header.size())
        return std::to_string(record.fields.size()) + " fields where the header has " +
               std::to_string(header.size());
    for (std::size_t i = 0; i < header.size(); ++i) {
        std::string cell = Trimmed(record.fields[i]);
        // An empty cell leaves the point's default in place, so a blank optional column sets
        // nothing.
        if (cell.empty()) continue;
        switch (header[i].column) {
            case Column::Tag:
                point.tag = std::move(cell);
                break;
            case Column::Note:
                point.note = std::move(cell);
                break;
            case Column::RequiredMin:
                point.requiredMin = NumberText(std::move(cell), decimalComma);
                break;
            case Column::RequiredMax:
                point.requiredMax = NumberText(std::move(cell), decimalComma);
                break;
            case Column::Pipe:
                point.pipe = std::move(cell);
                break;
            case Column::AsTyped:
                // Only the exact lowercase words are taken; "True", "1" or "yes" refuses the row.
                if (cell != "true" && cell != "false")
                    return "as-typed " + Quoted(cell) + " is neither true nor false";
                point.asTyped = cell == "true";
                break;
            case Column::Option:
                // Option and required-range cells go through NumberText. Tag, note and pipe are
                // stored verbatim, so a comma in a pipe name is never turned into a point.
                point.options[header[i].opt] = NumberText(std::move(cell), decimalComma);
                break;
        }
    }
    return PointProblem(point);
}

}  // namespace

PointImport ImportPointsCsv(std::string_view text, bool decimalComma, Project& project) {
    PointImport result;
    // A decimal-comma file is split on ';', because ',' belongs to its numbers there.
    const std::vector<CsvRecord> records = ReadCsv(text, decimalComma ? ';' : ',');
    if (records.empty()) {
        result.error = "no header row: the first row names the columns (tag, sensor, ...)";
        return result;
    }
    const CsvRecord& first = records.front();
    if (!first.error.empty()) {
        result.error = "line " + std::to_string(first.line) + ": " + first.error;
        return result;
    }
    std::vector<HeaderColumn> header;
    bool hasTag = false;
    for (std::size_t i = 0; i < first.fields.size(); ++i) {
        const std::string name = Trimmed(first.fields[i]);
        const std::optional<HeaderColumn> column = ColumnOf(name);
        if (!column) {
            result.error = "line " + std::to_string(first.line) + ": column " +
                           std::to_string(i + 1) + " " + Quoted(name) +
                           " is no option name, nor tag, note, required-min or required-max";
            return result;
        }
        // A duplicate is the same fixed column twice, or the same option twice; two different
        // option columns are allowed.
        for (const HeaderColumn& earlier : header)
            if (earlier.column == column->column &&
                (column->column != Column::Option || earlier.opt == column->opt)) {
                result.error = "line " + std::to_string(first.line) + ": column " + Quoted(name) +
                               " is named twice";
                return result;
            }
        hasTag = hasTag || column->column == Column::Tag;
        header.push_back(*column);
    }
    if (!hasTag) {
        result.error = "line " + std::to_string(first.line) + ": the header has no \"tag\" column";
        return result;
    }
    // Data rows start at index 1. Every message carries the record's own line number from ReadCsv.
    for (std::size_t r = 1; r < records.size(); ++r) {
        const CsvRecord& record = records[r];
        const std::string where = "line " + std::to_string(record.line) + ": ";
        if (!record.error.empty()) {
            result.rowErrors.push_back(where + record.error);
            continue;
        }
        MeasuringPoint point;
        std::string e = ReadRow(header, record, decimalComma, point);
        // The tag check runs only on a row that read cleanly. Accepted rows have already joined
        // project.points before the next row is checked here.
        if (e.empty() && project.Find(point.tag))
            e = "the tag " + Quoted(point.tag) + " is already in the project";
        if (!e.empty()) {
            result.rowErrors.push_back(where + e);
            continue;
        }
        // imported counts only the points actually appended; refused rows show up in rowErrors
        // instead.
        project.points.push_back(std::move(point));
        ++result.imported;
    }
    return result;
}

}  // namespace tarnvik::project
