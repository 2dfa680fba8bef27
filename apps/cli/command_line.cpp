/*
 * Parses the command line with CLI11 and runs exactly one mode: a subcommand, --list, --batch, or
 * a single calculation. RunMode registers every option and parses, then refuses calculator or mode
 * options placed before a subcommand and picks the mode in a fixed order. RunCalculation applies
 * the options to a fresh Session, checks ranges and prints text, JSON or CSV. RunBatchMode turns a
 * BatchSummary into messages and a status. RunCommandLine flushes the output after any mode, so a
 * failed write changes the status to kExitSomeFailed.
 */
#include "cli/command_line.h"

#include <CLI/CLI.hpp>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "cli/batch.h"
#include "cli/batch_options.h"
#include "cli/calculator_options.h"
#include "cli/catalogue_listing.h"
#include "cli/decimal_comma_option.h"
#include "cli/find_command.h"
#include "cli/parse_errors.h"
#include "cli/pipe_option.h"
#include "cli/pipes_command.h"
#include "cli/point_output.h"
#include "cli/project_command.h"
#include "cli/result_output.h"
#include "cli/sheet_command.h"
#include "cli/table_command.h"
#include "frontend/licence_notice.h"
#include "frontend/program_version.h"
#include "session/named_options.h"
#include "session/session.h"

namespace tarnvik::cli {

namespace {

using session::OptionValues;

// Starts every message written to err and the version text.
constexpr const char* kName = "tarnvik-calc";

// Shown after CLI11's help. The limits it names are pinned by the static_assert below.
constexpr const char* kFooter =
    R"(Options are applied to a fresh window as user actions in the order listed
above, whatever their order on the command line. A TEXT is typed into its
box and must be a number the window reads whole: a decimal point, and a
decimal comma only in --diameter (12,5). 7,5 or 7atm, which the window
would read as 7, are refused unless --as-typed is given. A value that
names its unit is converted into the box's unit and typed so: pressures
in psig, psia, kPa, MPa, bar(a), bar(g) (1.01325 bar between gauge and
absolute), temperatures in F or K, the diameter in in or ". A value out
of its physical range (a humidity above 100 %, a diameter above 2000 mm,
...) is refused unless --as-typed is given.

--batch reads JSON Lines from stdin, one object per line whose keys are the
option names without dashes and whose values are strings or numbers, e.g.
  {"sensor":"QA70","unit":"kg/h","process-pressure":7}
A line may hold "as-typed": true; --as-typed applies to every line.
and writes one line per input line: the --json object or {"error": "..."}.
A line longer than 1 MiB, or JSON nested deeper than 100 levels, gets an
error line and is skipped.

A line may also hold "tag", "note", "required-min" and "required-max": the
tag and note are echoed, and the verdict on the required range follows the
results ("fits", "headroom", "reason").

Exit status: 0 success; 1 some batch lines failed, the input could not be
read, nothing fits (find), the required range is not covered, or the output
could not be written; 2 invalid options or values.

Examples:
  tarnvik-calc --sensor QA70 --unit kg/h --process-pressure 7
  tarnvik-calc --sensor QA30 --diameter 80 --gas CO2 --json
  tarnvik-calc table --sensor QA40 --unit m3/h
  tarnvik-calc find --unit m3/h --min-flow 5 --max-flow 400
  tarnvik-calc find --unit m3/h --min-flow 5 --max-flow 400 --pipe "NPS 3 Sch 40"
  tarnvik-calc sheet --sensor QA30 --pipe "2in sch40" --project "Hall B" -o sheet.html
  tarnvik-calc pipes --standard "ASME B36.10M"
  tarnvik-calc project list plant.json)";

// Changing either batch limit breaks the build until the footer is edited to match.
static_assert(kMaxLineBytes == std::size_t{1} << 20 && kMaxJsonNesting == 100,
              "the help text names the batch limits");

enum class ResultsFormat { Text, Json, Csv };

// The calculator itself: one window's results for the options given.
int RunCalculation(OptionValues values, const std::optional<std::string>& pipe,
                   const PreparedValues& prepared, const PointFields& point, ResultsFormat format,
                   const CsvStyle& csv, std::ostream& out, std::ostream& err) {
    // The required range is checked before any window work, so a bad value is a usage error. The
    // message gets "--" in front, where batch lines report it as it is.
    project::RequiredRange range;
    if (std::string e = point.ReadRange(range); !e.empty()) return UsageError(err, "--" + e);
    if (format == ResultsFormat::Csv && point.Any())
        return UsageError(err,
                          "--csv does not take --tag, --note or a required range; "
                          "tarnvik-calc project export writes them");
    // A fresh window for each call: nothing carries over between runs.
    session::Session session;
    std::string pipeName;
    if (std::string e = ApplyWithPipe(session, values, pipe, pipeName); !e.empty())
        return UsageError(err, e);
    // Checked after applying, because it reads the values as the window holds them.
    if (std::string e = prepared.OutOfRange(session.Window()); !e.empty())
        return UsageError(err, e);
    CalculationContext context = ReadCalculationContext(session.Window(), pipeName);
    // Conversions are marked before output, so every format shows what the user gave.
    prepared.NoteConversions(context);
    const session::Results results = session.Read();
    const project::Verdict verdict = project::JudgeResults(results, range);
    if (format == ResultsFormat::Json) {
        const Json object = ResultsWithInputsJson(results, context);
        out << DumpLine(point.Any() ? WithPointKeys(object, point, verdict) : object) << '\n';
    } else if (format == ResultsFormat::Csv) {
        const Json record = CalculationRecord(&results, &context, false);
        // One header and one data row from the same record, so the columns always match.
        out << CsvLine(record, true, csv) << '\n' << CsvLine(record, false, csv) << '\n';
    } else {
        PrintResultsTable(out, results);
        if (point.Any())
            PrintPointLines(out, point, results[session::result::kMaxFlowUnit], verdict);
        PrintInputs(out, context);
    }
    // A sensor that does not cover the need must not pass for success.
    return verdict.fit == project::Fit::DoesNotFit ? kExitSomeFailed : kExitOk;
}

int RunBatchMode(ByteSource& in, std::ostream& out, std::ostream& err, bool asTyped,
                 const CsvStyle* csv) {
    const BatchSummary summary = RunBatch(in, out, asTyped, csv);
    // No message here: RunCommandLine reports the failed output once for every mode.
    if (summary.outputFailed) return kExitSomeFailed;  // reported with every mode's output
    if (!summary.readError.empty())
        err << kName << ": cannot read line " << summary.lines + 1
            << " of the input: " << summary.readError << '\n';
    if (summary.failed > 0)
        err << kName << ": " << summary.failed << " of " << summary.lines << " lines failed\n";
    if (summary.unfit > 0)
        err << kName << ": " << summary.unfit << " of " << summary.lines
            << " lines have a required range the sensor does not cover\n";
    return summary.failed > 0 || summary.unfit > 0 || !summary.readError.empty() ? kExitSomeFailed
                                                                                 : kExitOk;
}

// The texts are kept as given; RunCalculation or a batch line checks the required range later.
void AddPointOptions(CLI::App& app, PointFields& point) {
    app.add_option("--tag", point.tag, "a measuring point's tag, printed with the results")
        ->type_name("TAG");
    app.add_option("--note", point.note, "a note on the point, printed with the results")
        ->type_name("TEXT");
    app.add_option("--required-min", point.requiredMin,
                   "the lowest flow needed, in the flow unit: the verdict checks the minimum flow")
        ->type_name("Q");
    app.add_option("--required-max", point.requiredMax,
                   "the highest flow needed, in the flow unit: the verdict checks the maximum "
                   "flow; exit status 1 when the range does not cover it")
        ->type_name("Q");
}

// Returns an exit status. Each mode returns directly, and the options a mode does not take are
// refused as usage errors.
int RunMode(int argc, const char* const* argv, ByteSource& in, std::ostream& out,
            std::ostream& err) {
    CLI::App app{
        "Flow ranges of insertion flow sensors: prints what the Tarnvik Calculator "
        "window shows for the given inputs.",
        kName};
    // CLI11 takes "/name" for an option on Windows by default, so a path
    // such as /data/plant.json would be refused there; the options are
    // the same on every platform. Subcommands inherit this.
    app.allow_windows_style_options(false);
    // CLI11 ends the text with a newline of its own.
    std::string version = std::string(kName) + " " + std::string(frontend::ProgramVersion()) +
                          "\n" + frontend::kLicenceNotice;
    version.pop_back();
    app.set_version_flag("--version", version);
    app.footer(kFooter);

    CalculatorOptions calculator;
    // No option is skipped, so all of the window's inputs are offered on the main command.
    calculator.Add(app, {});
    PipeOption pipe;
    pipe.Add(app, false);
    AsTypedOption asTyped;
    asTyped.Add(app);
    PointFields point;
    AddPointOptions(app, point);
    bool json = false;
    bool batch = false;
    bool list = false;
    bool csv = false;
    // Kept so that --csv can exclude it; CLI11 then refuses both flags together while parsing.
    CLI::Option* jsonOption = app.add_flag("--json", json, "print the results as one JSON object");
    app.add_flag("--csv", csv,
                 "comma-separated values: a header line and one row of the inputs, the results "
                 "and what was typed where a value is not what was given (with --batch one "
                 "row per line and an error column)")
        ->excludes(jsonOption);
    DecimalCommaOption decimalComma;
    decimalComma.Add(app);
    app.add_flag("--batch", batch, "read JSON Lines from stdin, write one JSON line each");
    app.add_flag("--list", list, "list sensor types, sections, ranges, gases and units");

    TableCommand tableCommand;
    tableCommand.Add(app);
    FindCommand findCommand;
    findCommand.Add(app);
    PipesCommand pipesCommand;
    pipesCommand.Add(app);
    SheetCommand sheetCommand;
    // The sheet subcommand gets its own calculator, pipe and as-typed options, since the main
    // command's options are refused after a subcommand.
    CLI::App& sheetApp = sheetCommand.Add(app);
    CalculatorOptions sheetCalculator;
    sheetCalculator.Add(sheetApp, {});
    PipeOption sheetPipe;
    sheetPipe.Add(sheetApp, false);
    AsTypedOption sheetAsTyped;
    sheetAsTyped.Add(sheetApp);
    ProjectCommand projectCommand;
    projectCommand.Add(app);

    try {
        // CLI11 raises --help and --version as parse errors too, so they also end in
        // ReportParseError.
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        return ReportParseError(app, e, out, err);
    }

    const bool subcommand = tableCommand.Parsed() || findCommand.Parsed() ||
                            pipesCommand.Parsed() || sheetCommand.Parsed() ||
                            projectCommand.Parsed();
    const bool calculatorGiven = calculator.AnyGiven() || pipe.Given() || point.Any();
    const bool modeGiven = json || batch || list || asTyped.Given() || csv || decimalComma.Given();
    // Checked before dispatch, so every subcommand sees only its own options.
    if (subcommand && (calculatorGiven || modeGiven))
        return UsageError(err, "options of the calculator go after the subcommand name");
    if (tableCommand.Parsed()) return tableCommand.Run(out, err);
    if (findCommand.Parsed()) return findCommand.Run(out, err);
    if (pipesCommand.Parsed()) return pipesCommand.Run(out, err);
    if (projectCommand.Parsed()) return projectCommand.Run(in, out, err);
    if (sheetCommand.Parsed()) {
        OptionValues given = sheetCalculator.Values();
        PreparedValues prepared{.asTyped = sheetAsTyped.Given()};
        if (std::string problem = sheetAsTyped.Prepare(given, nullptr, &prepared.converted);
            !problem.empty())
            return UsageError(err, problem);
        // getenv returns null when SOURCE_DATE_EPOCH is unset, and that null is passed on as it
        // is.
        return sheetCommand.Run(given, sheetPipe.Name(), prepared, std::getenv("SOURCE_DATE_EPOCH"),
                                out, err);
    }
    if (list) {
        // Checks every mode flag and calculator option, not only --list's own.
        if (calculatorGiven || json || batch || asTyped.Given() || csv || decimalComma.Given())
            return UsageError(err, "--list takes no options");
        PrintCatalogue(out);
        return kExitOk;
    }
    if (batch) {
        // Only the window options are refused here: --as-typed, --csv and the decimal comma still
        // apply to every line.
        if (calculatorGiven)
            return UsageError(err, "--batch takes its options from the input lines only");
        CsvStyle style;
        // Its problem with the given flags is a usage error before any line is read.
        if (std::string e = decimalComma.Style(csv, style); !e.empty()) return UsageError(err, e);
        return RunBatchMode(in, out, err, asTyped.Given(), csv ? &style : nullptr);
    }
    OptionValues given = calculator.Values();
    PreparedValues prepared{.asTyped = asTyped.Given()};
    if (std::string problem = asTyped.Prepare(given, nullptr, &prepared.converted);
        !problem.empty())
        return UsageError(err, problem);
    CsvStyle style;
    if (std::string e = decimalComma.Style(csv, style); !e.empty()) return UsageError(err, e);
    // --json and --csv exclude each other, so at most one of the first two cases applies; without
    // either, text is printed.
    const ResultsFormat format = json  ? ResultsFormat::Json
                                 : csv ? ResultsFormat::Csv
                                       : ResultsFormat::Text;
    return RunCalculation(given, pipe.Name(), prepared, point, format, style, out, err);
}

}  // namespace

// Returns kExitUsage, so a caller can write "return UsageError(...)".
int UsageError(std::ostream& err, std::string_view message) {
    err << kName << ": " << message << '\n';
    return kExitUsage;
}

// Catches output failures that RunMode missed: a write can fail only when the buffer is flushed at
// the end.
int RunCommandLine(int argc, const char* const* argv, ByteSource& in, std::ostream& out,
                   std::ostream& err) {
    int status = RunMode(argc, argv, in, out, err);
    // A full disk or a closed pipe must not pass for success.
    out.flush();
    if (!out) {
        err << kName << ": could not write the output\n";
        status = kExitSomeFailed;
    }
    return status;
}

}  // namespace tarnvik::cli
