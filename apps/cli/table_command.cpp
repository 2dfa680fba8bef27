/*
 * Builds the table subcommand. Add registers the sizing options without section and range, along
 * with the format flags, which exclude each other. Run reads the options into a SizingInput,
 * computes the range table and writes its rows as aligned text, CSV, a JSON array or an SVG bar
 * chart. If the options or the table give an error, Run returns a usage error before anything is
 * written. Text, CSV and JSON get a pipe column only when the input gives some diameter as a pipe.
 */
#include "cli/table_command.h"

#include <CLI/CLI.hpp>

#include "cli/command_line.h"
#include "cli/result_output.h"
#include "cli/text_table.h"
#include "sizing/finder_and_table_charts.h"
#include "sizing/range_chart_svg.h"
#include "sizing/range_table.h"

namespace tarnvik::cli {

namespace {

using sizing::SizingRow;

// The pipe column only where a row came from a pipe, so that a table
// without one reads as it always has.
void PrintText(std::ostream& out, const std::vector<SizingRow>& rows, bool withPipe) {
    using A = TextTable::Align;
    // There are twelve columns: section, diameter, range, profile factor and four value-and-unit
    // pairs, where each unit column has an empty heading.
    std::vector<A> align{A::Left,  A::Right, A::Left,  A::Right, A::Right, A::Left,
                         A::Right, A::Left,  A::Right, A::Left,  A::Right, A::Left};
    std::vector<std::string> heading{
        "Section", "Diameter (mm)", "Range", "Profile factor",   "Max. flow", "", "Min. flow",
        "",        "Max. velocity", "",      "Cut-off velocity", ""};
    if (withPipe) {
        // Inserting at index 1 here and in every row's cells keeps Pipe right after Section in
        // align, heading and cells alike.
        align.insert(align.begin() + 1, A::Left);
        heading.insert(heading.begin() + 1, "Pipe");
    }
    TextTable table(align);
    table.AddRow(heading);
    using namespace session::result;
    for (const SizingRow& row : rows) {
        const session::Results& r = row.results;
        std::vector<std::string> cells{
            Dash(row.section), row.diameter,     Dash(row.range),    r[kProfileFactor],
            r[kMaxFlow],       r[kMaxFlowUnit],  r[kMinFlow],        r[kMinFlowUnit],
            r[kMaxVelocity],   r[kVelocityUnit], r[kCutoffVelocity], r[kCutoffVelocityUnit]};
        if (withPipe) cells.insert(cells.begin() + 1, Dash(row.pipe));
        table.AddRow(std::move(cells));
    }
    table.Print(out);
}

void PrintCsv(std::ostream& out, const std::vector<SizingRow>& rows, bool withPipe,
              const CsvStyle& style) {
    // With no rows nothing is written, not even the header, because the header line is made from
    // the first row's JSON.
    if (rows.empty()) return;
    out << CsvLine(RowJson(rows.front(), withPipe), true, style) << '\n';
    for (const SizingRow& row : rows) out << CsvLine(RowJson(row, withPipe), false, style) << '\n';
}

}  // namespace

void TableCommand::Add(CLI::App& parent) {
    app_ = parent.add_subcommand(
        "table", "every measuring section and range of one sensor type, one row each");
    // Section and Range are left out because the table walks through them itself, one row each.
    options_.Add(*app_, {session::Opt::Section, session::Opt::Range});
    CLI::Option* csv = app_->add_flag_callback(
        "--csv", [this] { format_ = Format::Csv; }, "comma-separated values with a header line");
    CLI::Option* json = app_->add_flag_callback(
        "--json", [this] { format_ = Format::Json; }, "a JSON array of row objects");
    csv->excludes(json);
    options_.AddDecimalComma(*app_);
    // --svg also excludes --csv and --json, so at most one format flag is accepted; with none,
    // format_ stays Text.
    app_->add_flag_callback(
            "--svg", [this] { format_ = Format::Svg; },
            "an SVG chart: a bar from minimum to maximum flow per row, on a logarithmic axis")
        ->excludes(csv)
        ->excludes(json);
    app_->footer(
        "Types with a free diameter take one row per --diameter or --pipe (or the window's "
        "first diameter) and range.");
}

bool TableCommand::Parsed() const {
    return app_ != nullptr && app_->parsed();
}

int TableCommand::Run(std::ostream& out, std::ostream& err) const {
    SizingInput input;
    // Only CSV output asks Read for the decimal-comma style.
    if (std::string e = options_.Read(format_ == Format::Csv, input); !e.empty())
        return UsageError(err, e);
    const sizing::TableResult table =
        sizing::RangeTable({.options = session::OptionTexts(input.values),
                            .diameters = input.diameters.diameters,
                            .pipes = input.diameters.pipes});
    if (!table.error.empty()) return UsageError(err, table.error);
    // The pipe column is decided by the input, not by the rows: any diameter given as a pipe turns
    // it on for every row.
    const bool withPipe = input.diameters.AnyPipe();
    switch (format_) {
        case Format::Text:
            PrintText(out, table.rows, withPipe);
            break;
        case Format::Csv:
            PrintCsv(out, table.rows, withPipe, input.csv);
            break;
        case Format::Json: {
            Json array = Json::array();
            for (const SizingRow& row : table.rows) array.push_back(RowJson(row, withPipe));
            out << DumpPretty(array) << '\n';
            break;
        }
        case Format::Svg:
            // Unlike the other formats, the chart is written without a trailing newline added
            // here.
            out << sizing::RangeChartSvg(sizing::RangeTableChart(table.rows));
            break;
    }
    return kExitOk;
}

}  // namespace tarnvik::cli
