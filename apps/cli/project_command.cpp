/*
 * Implements the "project" subcommand. Add registers seven subcommands whose options all write
 * into ProjectCommand's shared members, and Run later dispatches on whichever one CLI11 marked as
 * parsed. The commands that write the file back (add, remove and import) load it through
 * OpenWhole, which refuses when any point failed to read, so a rewrite cannot silently drop
 * points. List, export and report go through Open, which also accepts "-" for standard input. Each
 * point is evaluated again by a PointEvaluator whenever it is read, and the verdicts decide the
 * exit status.
 */
#include "cli/project_command.h"

#include <CLI/CLI.hpp>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "cli/command_line.h"
#include "cli/sheet_command.h"
#include "cli/text_table.h"
#include "frontend/project_report.h"
#include "portable/file_replace.h"
#include "portable/utf8_path.h"
#include "project/point_import.h"
#include "project/point_results.h"
#include "project/point_summary.h"
#include "project/project_file.h"
#include "session/message_text.h"

namespace tarnvik::cli {

namespace {

constexpr const char* kName = "tarnvik-calc";
constexpr std::string_view kStandardInput = "-";

// Writes one prefixed diagnostic line and hands back status, so callers can write "return
// Fail(...)"; where the result is ignored, it only prints.
int Fail(std::ostream& err, const std::string& message, int status) {
    err << kName << ": project: " << message << '\n';
    return status;
}

// The whole of standard input, or why it could not be read.
std::string ReadAll(ByteSource& in, std::string& text) {
    // A 64 KiB stack buffer; each chunk is appended to text, which is never cleared, until Read
    // reports end of input (0) or failure (negative).
    char buffer[1 << 16];
    std::string error;
    for (;;) {
        const std::ptrdiff_t n = in.Read(buffer, sizeof buffer, error);
        // On failure the message Read filled in is returned, and text keeps whatever arrived
        // before the error.
        if (n < 0) return error;
        // An empty string is the success signal, so Read must never report failure with an empty
        // message.
        if (n == 0) return "";
        text.append(buffer, static_cast<std::size_t>(n));
    }
}

// The project in file, "-" for standard input. Point errors go to err;
// the file-level error is returned.
project::ProjectReading Open(const std::string& file, ByteSource& in) {
    // Only the exact text "-" selects standard input; any other name, such as "./-", is opened as
    // a file.
    if (file != kStandardInput) return project::ReadProjectFile(file);
    std::string text;
    project::ProjectReading reading;
    if (std::string e = ReadAll(in, text); !e.empty()) {
        reading.error = "cannot read the standard input: " + e;
        return reading;
    }
    reading = project::ReadProjectText(text);
    // The messages are prefixed so that the user can tell they came from standard input rather
    // than from a named file.
    if (!reading.error.empty()) reading.error = "standard input: " + reading.error;
    for (std::string& e : reading.pointErrors) e = "standard input: " + e;
    return reading;
}

// For a command that writes the file back: every point must have been
// read, or writing would drop the ones that were not.
bool OpenWhole(const std::string& file, project::Project& project, std::ostream& err) {
    // Always reads a named file, never standard input, because the result is written back to the
    // same path.
    project::ProjectReading reading = project::ReadProjectFile(file);
    if (!reading.error.empty()) {
        Fail(err, reading.error, kExitUsage);
        return false;
    }
    // Every point error is printed before the refusal, so the user sees all of them in one run;
    // Fail's return value is unused here.
    for (const std::string& e : reading.pointErrors) Fail(err, e, kExitUsage);
    if (!reading.pointErrors.empty()) {
        Fail(err, "the file is left as it is until every point can be read", kExitUsage);
        return false;
    }
    // The project is moved out only on success; on either failure the caller's project is left
    // untouched.
    project = std::move(reading.project);
    return true;
}

// Only DoesNotFit and Rejected count as failures; any other Fit value maps to kExitOk.
int VerdictStatus(const project::Verdict& verdict) {
    return verdict.fit == project::Fit::DoesNotFit || verdict.fit == project::Fit::Rejected
               ? kExitSomeFailed
               : kExitOk;
}

// The note is set only when it is non-empty, so an empty note stays unset instead of becoming an
// empty text.
PointFields FieldsOf(const project::MeasuringPoint& point) {
    PointFields fields;
    fields.tag = point.tag;
    if (!point.note.empty()) fields.note = point.note;
    fields.requiredMin = point.requiredMin;
    fields.requiredMax = point.requiredMax;
    return fields;
}

// Empty bound texts become nullopt, so RequiredWords sees a missing bound rather than an empty
// one.
std::string Flows(const project::PointSummary& row) {
    return RequiredWords(
        row.requiredMin.empty() ? std::nullopt : std::optional<std::string>(row.requiredMin),
        row.requiredMax.empty() ? std::nullopt : std::optional<std::string>(row.requiredMax));
}

void PrintList(std::ostream& out, const project::Project& project,
               const std::vector<project::PointSummary>& rows) {
    const project::ProjectFields& f = project.fields;
    if (!f.title.empty()) out << f.title << '\n';
    if (!f.customer.empty()) out << "Customer: " << f.customer << '\n';
    if (!f.number.empty()) out << "Project number: " << f.number << '\n';
    // Verdicts are counted by their text. Anything other than the three known words, including an
    // empty verdict, counts as without a required range. For example, verdicts "fits", "rejected"
    // and "" give 1 fit, 0 do not fit, 1 rejected and 1 without a range.
    std::size_t fits = 0, misses = 0, rejected = 0, unchecked = 0;
    for (const project::PointSummary& r : rows) {
        if (r.verdict == "fits")
            ++fits;
        else if (r.verdict == "does not fit")
            ++misses;
        else if (r.verdict == "rejected")
            ++rejected;
        else
            ++unchecked;
    }
    // "point" is singular only for exactly one row; zero rows print "0 points".
    out << rows.size() << (rows.size() == 1 ? " point" : " points") << ": " << fits << " fit, "
        << misses << " do not fit, " << rejected << " rejected, " << unchecked
        << " without a required range\n";
    // With no points, only the heading lines and the count line are printed.
    if (rows.empty()) return;
    using A = TextTable::Align;
    // Thirteen alignments, one per header column below; the numeric columns are right-aligned. The
    // alignments, the header and each data row must keep the same count.
    TextTable table({A::Left, A::Left, A::Left, A::Left, A::Right, A::Left, A::Left, A::Right,
                     A::Right, A::Left, A::Left, A::Right, A::Left});
    table.AddRow({"Tag", "Sensor", "Section", "Pipe", "Diameter (mm)", "Range", "Gas", "Min. flow",
                  "Max. flow", "Unit", "Required", "Headroom", "Verdict"});
    // Missing values print as a dash. Headroom gets " %" appended only when it has a value.
    for (const project::PointSummary& r : rows)
        table.AddRow({r.tag, Dash(r.sensor), Dash(r.section), Dash(r.pipe), Dash(r.diameter),
                      Dash(r.range), Dash(r.gas), Dash(r.minFlow), Dash(r.maxFlow), Dash(r.unit),
                      Dash(Flows(r)), r.headroom.empty() ? "-" : r.headroom + " %",
                      Dash(r.verdict)});
    table.Print(out, "  ");
    // Reasons follow the table, one line per point whose reason is non-empty.
    for (const project::PointSummary& r : rows)
        if (!r.reason.empty()) out << r.tag << ": " << r.reason << '\n';
}

}  // namespace

void ProjectCommand::Add(CLI::App& parent) {
    // Every subcommand binds the same file_ and point_ members, which works because only one
    // subcommand runs per invocation.
    app_ = parent.add_subcommand(
        "project",
        "a plant's measuring points in one file: new, add, remove, list, report, "
        "import, export");
    // Exactly one subcommand must be given, which lets Run fall through to Report when none of the
    // others was parsed.
    app_->require_subcommand(1);
    app_->footer(
        "A project file holds each point's inputs and required range, never results: they "
        "are computed again whenever it is read. Exit status: 0 every point with a required "
        "range fits; 1 some do not (or the window refuses their inputs), or the file could "
        "not be written; 2 invalid options or an unreadable file.");
    // Adds the required positional FILE to a subcommand; every subcommand shares file_.
    const auto file = [this](CLI::App* sub, const std::string& what) {
        sub->add_option("FILE", file_, what)->required()->type_name("FILE");
    };

    new_ = app_->add_subcommand("new", "a new project file; an existing file is never replaced");
    file(new_, "the project file to make");
    new_->add_option("--title", fields_.title, "the project's title")->type_name("TEXT");
    new_->add_option("--customer", fields_.customer, "the customer")->type_name("TEXT");
    new_->add_option("--project-number", fields_.number, "the project's number")->type_name("TEXT");
    new_->add_option("--author", fields_.author, "who sizes it")->type_name("TEXT");
    new_->add_option("--notes", fields_.notes, "notes on the project")->type_name("TEXT");

    add_ = app_->add_subcommand(
        "add", "add this calculation as a measuring point (the calculator's options)");
    file(add_, "the project file");
    // add and remove both bind --tag to point_.tag.
    add_->add_option("--tag", point_.tag, "the point's tag, unique in the project")
        ->required()
        ->type_name("TAG");
    add_->add_option("--note", point_.note, "a note on the point")->type_name("TEXT");
    add_->add_option("--required-min", point_.requiredMin,
                     "the lowest flow needed, in the point's flow unit")
        ->type_name("Q");
    add_->add_option("--required-max", point_.requiredMax,
                     "the highest flow needed, in the point's flow unit")
        ->type_name("Q");
    add_->add_flag("--replace", replace_, "replace the point of the same tag");
    // The calculator's own options are attached to add, so a point stores the same inputs the
    // calculator takes.
    calculator_.Add(*add_, {});
    pipe_.Add(*add_, false);
    asTyped_.Add(*add_);

    remove_ = app_->add_subcommand("remove", "remove a measuring point by its tag");
    file(remove_, "the project file");
    remove_->add_option("--tag", point_.tag, "the point's tag")->required()->type_name("TAG");

    list_ = app_->add_subcommand("list", "every point with its results and verdict");
    file(list_, "the project file; - reads it from standard input");
    // --csv excludes --json, so List never sees both set.
    CLI::Option* json = list_->add_flag(
        "--json", json_, "one JSON object per point per line: tag, results, inputs, verdict");
    list_->add_flag("--csv", csv_, "the summary as comma-separated values")->excludes(json);
    listComma_.Add(*list_);

    report_ = app_->add_subcommand("report", "the project report: one printable HTML document");
    file(report_, "the project file; - reads it from standard input");
    report_->add_option("-o,--output", output_, "the HTML file to write; - for standard output")
        ->required()
        ->type_name("FILE");

    import_ = app_->add_subcommand(
        "import",
        "add the points of a CSV list read from standard input (header: tag, note, "
        "required-min, required-max and option names)");
    file(import_, "the project file; made when it does not exist");
    importComma_.Add(*import_);

    export_ = app_->add_subcommand("export", "the project's summary for spreadsheets");
    file(export_, "the project file; - reads it from standard input");
    // Because the flag is required, export always runs with CSV output.
    export_->add_flag("--csv", exportCsv_, "comma-separated values (the only format)")->required();
    exportComma_.Add(*export_);
}

bool ProjectCommand::Parsed() const {
    // False before Add has been called, when app_ is still null.
    return app_ != nullptr && app_->parsed();
}

// Requires that Add was called and parsing succeeded. Report is the fallback because exactly one
// subcommand was parsed.
int ProjectCommand::Run(ByteSource& in, std::ostream& out, std::ostream& err) {
    if (new_->parsed()) return New(err);
    if (add_->parsed()) return AddPoint(out, err);
    if (remove_->parsed()) return Remove(err);
    if (list_->parsed()) return List(in, out, err, false);
    if (export_->parsed()) return List(in, out, err, true);
    if (import_->parsed()) return Import(in, out, err);
    return Report(in, out, err);
}

int ProjectCommand::New(std::ostream& err) const {
    std::error_code ec;
    const std::filesystem::path path = portable::PathFromUtf8(file_);
    // is_symlink also catches a dangling link, for which exists reports false. An error from
    // either check reads as false, so the later write is what reports it.
    if (std::filesystem::exists(path, ec) || std::filesystem::is_symlink(path, ec))
        return Fail(err, session::Quoted(file_) + " exists already; it is left as it is",
                    kExitUsage);
    project::Project project;
    // A new file holds the project fields only, with no points.
    project.fields = fields_;
    if (std::string e = project::WriteProjectFile(file_, project); !e.empty())
        return Fail(err, e, kExitSomeFailed);
    return kExitOk;
}

int ProjectCommand::AddPoint(std::ostream& out, std::ostream& err) const {
    project::MeasuringPoint point;
    point.tag = point_.tag.value_or("");
    point.note = point_.note.value_or("");
    point.requiredMin = point_.requiredMin;
    point.requiredMax = point_.requiredMax;
    point.options = calculator_.Values();
    point.pipe = pipe_.Name();
    point.asTyped = asTyped_.Given();
    // The point is validated before the file is opened, so a malformed point is refused whatever
    // state the file is in.
    if (std::string e = project::PointProblem(point); !e.empty()) return Fail(err, e, kExitUsage);
    project::Project project;
    if (!OpenWhole(file_, project, err)) return kExitUsage;
    // Find returns a pointer into project.points. It is used only in the replace branch, before
    // any push_back could move the vector's storage.
    project::MeasuringPoint* existing = project.Find(point.tag);
    if (existing && !replace_)
        return Fail(err,
                    "the tag " + session::Quoted(point.tag) + " is in " + session::Quoted(file_) +
                        " already; --replace replaces that point",
                    kExitUsage);
    // The window must take the inputs: a point that cannot be computed is
    // refused here, where the user can still correct it.
    project::PointEvaluator evaluator;
    // Evaluation happens before writing: a refused point leaves the file exactly as it was.
    const project::PointResults results = evaluator.Evaluate(point);
    if (!results.accepted) return Fail(err, results.error, kExitUsage);
    // A replaced point keeps its old position in the list; a new one goes at the end.
    if (existing)
        *existing = point;
    else
        project.points.push_back(point);
    if (std::string e = project::WriteProjectFile(file_, project); !e.empty())
        return Fail(err, e, kExitSomeFailed);
    // Output appears only after the file has been written successfully.
    PrintResultsTable(out, results.results);
    // The maximum flow's unit goes along because the required range is given in the point's flow
    // unit.
    PrintPointLines(out, FieldsOf(point), results.results[session::result::kMaxFlowUnit],
                    results.verdict);
    return VerdictStatus(results.verdict);
}

int ProjectCommand::Remove(std::ostream& err) const {
    project::Project project;
    if (!OpenWhole(file_, project, err)) return kExitUsage;
    const std::string tag = point_.tag.value_or("");
    // erase_if removes every point with this tag, and an unchanged size shows that none matched.
    const auto old = project.points.size();
    std::erase_if(project.points,
                  [&tag](const project::MeasuringPoint& p) { return p.tag == tag; });
    if (project.points.size() == old)
        return Fail(
            err, "no point has the tag " + session::Quoted(tag) + " in " + session::Quoted(file_),
            kExitUsage);
    if (std::string e = project::WriteProjectFile(file_, project); !e.empty())
        return Fail(err, e, kExitSomeFailed);
    return kExitOk;
}

int ProjectCommand::List(ByteSource& in, std::ostream& out, std::ostream& err,
                         bool exportCsv) const {
    // export is always CSV; list is CSV only with --csv.
    const bool csv = exportCsv || csv_;
    // Each subcommand has its own decimal-comma option, chosen to match the subcommand that is
    // running.
    const DecimalCommaOption& comma = exportCsv ? exportComma_ : listComma_;
    CsvStyle style;
    // The CSV style is checked before any input is read.
    if (std::string e = comma.Style(csv, style); !e.empty()) return UsageError(err, e);
    const project::ProjectReading reading = Open(file_, in);
    // Only a file-level error stops here. Readable points are still listed, and their errors are
    // printed after the output.
    if (!reading.error.empty()) return Fail(err, reading.error, kExitUsage);
    project::PointEvaluator evaluator;
    std::vector<project::PointSummary> rows;
    rows.reserve(reading.project.points.size());
    int status = kExitOk;
    std::string line;
    for (const project::MeasuringPoint& point : reading.project.points) {
        const project::PointResults results = evaluator.Evaluate(point);
        // The status is only raised, never lowered, so one failing point is enough for
        // kExitSomeFailed.
        if (VerdictStatus(results.verdict) != kExitOk) status = kExitSomeFailed;
        // --json exists only on list, so export ignores json_.
        if (json_ && !exportCsv) {
            out << PointJsonLine(FieldsOf(point), results) << '\n';
        } else {
            rows.push_back(project::Summarise(point, results));
        }
    }
    // In JSON mode rows stays empty and each point has already been printed, so nothing more is
    // written.
    if (csv)
        out << project::SummaryCsv(rows, style.decimalComma);
    else if (!json_)
        PrintList(out, reading.project, rows);
    for (const std::string& e : reading.pointErrors) Fail(err, e, kExitUsage);
    // Unreadable points override the verdict status with kExitUsage.
    return reading.pointErrors.empty() ? status : kExitUsage;
}

int ProjectCommand::Import(ByteSource& in, std::ostream& out, std::ostream& err) const {
    CsvStyle style;
    // Import is always CSV, so the style is always asked for as CSV.
    if (std::string e = importComma_.Style(true, style); !e.empty()) return UsageError(err, e);
    project::Project project;
    std::error_code ec;
    const std::filesystem::path path = portable::PathFromUtf8(file_);
    // A missing file starts an empty project that the write below creates. A failed exists check
    // also counts as missing.
    if (std::filesystem::exists(path, ec) && !OpenWhole(file_, project, err)) return kExitUsage;
    std::string text;
    // Standard input is read only after the file has loaded, so a bad file is reported without
    // consuming the input.
    if (std::string e = ReadAll(in, text); !e.empty())
        return Fail(err, "cannot read the standard input: " + e, kExitUsage);
    // ImportPointsCsv adds the rows to project in place.
    const project::PointImport imported =
        project::ImportPointsCsv(text, style.decimalComma, project);
    // A whole-input error stops before writing. Row errors do not: those rows are left out and the
    // rest are written.
    if (!imported.error.empty()) return Fail(err, "standard input: " + imported.error, kExitUsage);
    for (const std::string& e : imported.rowErrors) Fail(err, "standard input: " + e, kExitUsage);
    if (std::string e = project::WriteProjectFile(file_, project); !e.empty())
        return Fail(err, e, kExitSomeFailed);
    out << imported.imported << (imported.imported == 1 ? " point" : " points") << " imported into "
        << file_;
    if (!imported.rowErrors.empty())
        out << "; " << imported.rowErrors.size()
            << (imported.rowErrors.size() == 1 ? " row" : " rows") << " left out";
    out << '\n';
    // For example, 3 imported with two row errors prints "3 points imported into plant.tvp; 2 rows
    // left out" and returns kExitSomeFailed.
    return imported.rowErrors.empty() ? kExitOk : kExitSomeFailed;
}

int ProjectCommand::Report(ByteSource& in, std::ostream& out, std::ostream& err) const {
    // The date is resolved first, so a bad SOURCE_DATE_EPOCH fails before any input is read.
    const SheetDate date = SheetDateOf(std::getenv("SOURCE_DATE_EPOCH"));
    if (!date.error.empty()) return Fail(err, date.error, kExitUsage);
    const project::ProjectReading reading = Open(file_, in);
    if (!reading.error.empty()) return Fail(err, reading.error, kExitUsage);
    for (const std::string& e : reading.pointErrors) Fail(err, e, kExitUsage);
    // Unlike list, report refuses to proceed when any point is unreadable.
    if (!reading.pointErrors.empty())
        return Fail(err, "no report is written while a point cannot be read", kExitUsage);
    const frontend::ProjectReport report = frontend::MakeProjectReport(reading.project, date.date);
    // kStandardInput holds "-", which here means standard output.
    if (output_ == kStandardInput) {
        out << report.html;
    } else if (std::string e = portable::WriteFileReplacing(output_, report.html); !e.empty()) {
        return Fail(err, "report: cannot write " + session::Quoted(output_) + ": " + e,
                    kExitSomeFailed);
    }
    // Any miss or rejection counted by the report gives kExitSomeFailed, even though the report
    // was written.
    return report.misses + report.rejected > 0 ? kExitSomeFailed : kExitOk;
}

}  // namespace tarnvik::cli
