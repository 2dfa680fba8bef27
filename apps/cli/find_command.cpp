/*
 * Implements the find subcommand, which reads a required flow range and lists the sensor types,
 * sections and ranges that cover it. Add registers the options on the parent app; after CLI11 has
 * parsed, Parsed tells whether find was chosen and Run does the work. Run validates the shared
 * sizing options and --min-headroom, hands everything to sizing::FindSensors, and prints the
 * result in exactly one of four formats picked by the mutually exclusive flags. The fits are shown
 * when there are any; otherwise the nearest candidates with what they miss are shown. Either way,
 * the exit status reports whether anything fit.
 */
#include "cli/find_command.h"

#include <CLI/CLI.hpp>
#include <algorithm>

#include "cli/command_line.h"
#include "cli/result_output.h"
#include "cli/text_table.h"
#include "session/plain_decimal.h"
#include "sizing/finder_and_table_charts.h"
#include "sizing/headroom.h"
#include "sizing/range_chart_svg.h"
#include "sizing/sensor_finder.h"

namespace tarnvik::cli {

namespace {

using session::ReadPlainDecimal;
using sizing::FindNote;
using sizing::FoundRow;

// A percentage as the rows show it; "" for none.
std::string Percent(const std::optional<double>& value) {
    return value ? sizing::PercentText(*value) : std::string();
}

// The pipe column only where a pipe was given, so that a list without one
// reads as it always has. Fits show their headroom, where the required
// maximum sits in their range, and which are tight.
void PrintRows(std::ostream& out, const std::vector<FoundRow>& rows, bool misses, bool withPipe) {
    using A = TextTable::Align;
    std::vector<A> align{A::Left, A::Left, A::Right, A::Left, A::Right, A::Right, A::Left, A::Left};
    std::vector<std::string> heading{
        "Sensor",    "Section",   "Diameter (mm)", "Range",
        "Min. flow", "Max. flow", "Unit",          misses ? "Misses" : ""};
    if (!misses) {
        align.insert(align.end() - 1, {A::Right, A::Right});
        heading.insert(heading.end() - 1, {"Headroom %", "Y at % of range"});
    }
    if (withPipe) {
        align.insert(align.begin() + 2, A::Left);
        heading.insert(heading.begin() + 2, "Pipe");
    }
    TextTable table(align);
    table.AddRow(heading);
    using namespace session::result;
    for (const FoundRow& c : rows) {
        const sizing::SizingRow& r = c.row;
        std::vector<std::string> cells{r.sensor,
                                       Dash(r.section),
                                       r.diameter,
                                       Dash(r.range),
                                       r.results[kMinFlow],
                                       r.results[kMaxFlow],
                                       r.results[kMaxFlowUnit],
                                       misses    ? c.misses
                                       : c.tight ? "tight"
                                                 : ""};
        // These inserts mirror the heading inserts so that every cell lands under its heading.
        if (!misses) cells.insert(cells.end() - 1, {Percent(c.headroom), Percent(c.requiredShare)});
        if (withPipe) cells.insert(cells.begin() + 2, Dash(r.pipe));
        table.AddRow(std::move(cells));
    }
    table.Print(out, "  ");
}

// Left-out notes print as "sensors: reason", not-used notes the other way round, as "option:
// sensors"; each section appears only when it has notes.
void PrintNotes(std::ostream& out, const sizing::FindResult& found) {
    if (!found.leftOut.empty()) {
        out << "Left out:\n";
        for (const FindNote& note : found.leftOut)
            out << "  " << Join(note.sensors) << ": " << note.text << '\n';
    }
    if (!found.notUsed.empty()) {
        out << "Not used where the window disables them:\n";
        for (const FindNote& note : found.notUsed)
            out << "  " << note.text << ": " << Join(note.sensors) << '\n';
    }
}

// what names the key that holds each note's text: "reason" for left-out notes and "option" for
// not-used ones.
Json NotesJson(const std::vector<FindNote>& notes, const char* what) {
    Json array = Json::array();
    for (const FindNote& n : notes) {
        Json note = Json::object();
        note["sensors"] = n.sensors;
        note[what] = n.text;
        array.push_back(note);
    }
    return array;
}

// csv: every value a text ("yes" or "no" for tight), as a CSV line takes.
Json RowsJson(const std::vector<FoundRow>& rows, bool misses, bool withPipe, bool csv = false) {
    Json array = Json::array();
    for (const FoundRow& c : rows) {
        // headroom and requiredShare are set for every row, empty when absent. Only fits carry
        // tight, and only the nearest carry misses.
        Json row = RowJson(c.row, withPipe);
        row["headroom"] = Percent(c.headroom);
        row["requiredShare"] = Percent(c.requiredShare);
        if (!misses) {
            if (csv)
                row["tight"] = c.tight ? "yes" : "no";
            else
                row["tight"] = c.tight;
        }
        if (misses) row["misses"] = c.misses;
        array.push_back(row);
    }
    return array;
}

}  // namespace

void FindCommand::Add(CLI::App& parent) {
    app_ = parent.add_subcommand("find",
                                 "the sensor types, sections and ranges that measure a flow range");
    // The flow bounds stay as texts, so output can echo them exactly as typed.
    options_.Add(*app_, {session::Opt::Sensor, session::Opt::Section, session::Opt::Range});
    app_->add_option("--min-flow", minFlow_, "smallest flow to measure, in --unit")
        ->type_name("X")
        ->required();
    app_->add_option("--max-flow", maxFlow_, "largest flow to measure, in --unit")
        ->type_name("Y")
        ->required();
    app_->add_option("--min-headroom", minHeadroom_,
                     "fits with less headroom above Y than PCT percent of their maximum flow are "
                     "tight and listed last (default 10)")
        ->type_name("PCT");
    app_->add_option("--sensor", sensors_, "try only this sensor type; may be repeated")
        ->type_name("TYPE");
    CLI::Option* json = app_->add_flag_callback(
        "--json", [this] { format_ = Format::Json; }, "print the findings as one JSON object");
    CLI::Option* csv = app_->add_flag_callback(
        "--csv", [this] { format_ = Format::Csv; },
        "comma-separated values: a header line and the fits, or the nearest with what they miss");
    // CLI11 rejects --csv with --json, and --svg with either, so format_ is set by at most one of
    // these callbacks.
    csv->excludes(json);
    options_.AddDecimalComma(*app_);
    app_->add_flag_callback(
            "--svg", [this] { format_ = Format::Svg; },
            "an SVG chart of the fits (or the nearest), the required range marked")
        ->excludes(json)
        ->excludes(csv);
    app_->footer(
        "Lists every sensor type / section / range whose minimum flow is at most X and whose "
        "maximum flow is at least Y, best fit first. Each fit shows its headroom, (maximum flow "
        "- Y) / maximum flow x 100, and where Y sits in its range, (Y - minimum flow) / "
        "(maximum flow - minimum flow) x 100; fits with less than --min-headroom percent "
        "headroom (10) are tight and come after the others, each group best fit first. Types "
        "with a free diameter are considered only with --diameter or --pipe. Exit status 1 when "
        "nothing fits.");
}

bool FindCommand::Parsed() const {
    return app_ != nullptr && app_->parsed();
}

int FindCommand::Run(std::ostream& out, std::ostream& err) const {
    SizingInput input;
    // Read is told whether CSV is asked for, so options that need CSV, such as --decimal-comma,
    // can be refused otherwise.
    if (std::string e = options_.Read(format_ == Format::Csv, input); !e.empty())
        return UsageError(err, "find: " + e);
    double minHeadroom = sizing::kTightHeadroomPercent;
    if (!minHeadroom_.empty()) {
        const auto read = ReadPlainDecimal(minHeadroom_);
        // A value that doesn't read, is negative, or is 100 or more is a usage error. So "0" and
        // "99.5" pass, while "100" and "-1" fail.
        if (!read || *read < 0 || *read >= 100)
            return UsageError(err, "find: --min-headroom " + session::Quoted(minHeadroom_) +
                                       " must be a number of percent from 0 to below 100");
        minHeadroom = *read;
    }
    const sizing::FindResult found =
        sizing::FindSensors({.minFlow = minFlow_,
                             .maxFlow = maxFlow_,
                             .options = session::OptionTexts(input.values),
                             .diameters = input.diameters.diameters,
                             .pipes = input.diameters.pipes,
                             .minHeadroomPercent = minHeadroom,
                             .sensors = sensors_});
    if (!found.error.empty()) return UsageError(err, "find: " + found.error);

    const std::string& unit = *input.values[session::Opt::Unit];
    // Text output names the unit as ShownUnitText gives it for this result, while JSON keeps the
    // unit exactly as given.
    const std::string shownUnit = sizing::ShownUnitText(found, unit);
    const std::string span = minFlow_ + " to " + maxFlow_ + " " + shownUnit;
    const bool withPipe = input.diameters.AnyPipe();
    if (format_ == Format::Svg) {
        // The finder has read both bounds as plain decimals already.
        const sizing::RequiredRange required{ReadPlainDecimal(minFlow_).value_or(0),
                                             ReadPlainDecimal(maxFlow_).value_or(0), minFlow_,
                                             maxFlow_};
        out << sizing::RangeChartSvg(sizing::FinderChart(found, required, unit, minHeadroom));
    } else if (format_ == Format::Csv) {
        // The fits, or when nothing fits the nearest with what they miss.
        const bool misses = found.fits.empty();
        const Json rows = RowsJson(misses ? found.nearest : found.fits, misses, withPipe, true);
        // The CSV header is taken from the first row's keys. With no rows, a blank row with the
        // same extra keys stands in, so a header line is still written.
        Json header = rows.empty() ? RowJson(sizing::SizingRow{}, withPipe) : rows.front();
        if (rows.empty()) {
            header["headroom"] = "";
            header["requiredShare"] = "";
            header[misses ? "misses" : "tight"] = "";
        }
        // input.csv holds the style Read chose, for example the decimal-comma style.
        out << CsvLine(header, true, input.csv) << '\n';
        for (const Json& row : rows) out << CsvLine(row, false, input.csv) << '\n';
    } else if (format_ == Format::Json) {
        Json object = Json::object();
        object["minFlow"] = minFlow_;
        object["maxFlow"] = maxFlow_;
        object["unit"] = unit;
        // The threshold is written as text, in the same form the text output prints it.
        object["minHeadroom"] = sizing::ThresholdText(minHeadroom);
        // JSON always carries both lists and both note arrays, whichever of them is empty.
        object["fits"] = RowsJson(found.fits, false, withPipe);
        object["nearest"] = RowsJson(found.nearest, true, withPipe);
        object["leftOut"] = NotesJson(found.leftOut, "reason");
        object["notUsed"] = NotesJson(found.notUsed, "option");
        out << DumpPretty(object) << '\n';
    } else if (!found.fits.empty()) {
        // For example, three fits for 2 to 40 begin "3 measure 2 to 40 …, best fit first; less
        // than …".
        out << found.fits.size() << " measure " << span << ", best fit first; less than "
            << sizing::ThresholdText(minHeadroom) << " % headroom is tight and comes last:\n";
        PrintRows(out, found.fits, false, withPipe);
        PrintNotes(out, found);
    } else {
        out << "Nothing measures " << span << ".";
        // With nothing near either, the sentence ends the line by itself.
        if (found.nearest.empty()) {
            out << '\n';
        } else {
            out << " Nearest:\n";
            PrintRows(out, found.nearest, true, withPipe);
        }
        PrintNotes(out, found);
    }
    // Every format ends here, so an empty fit list gives status 1 even when nearest candidates
    // were printed.
    return found.fits.empty() ? kExitSomeFailed : kExitOk;
}

}  // namespace tarnvik::cli
