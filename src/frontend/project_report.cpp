/*
 * Builds one HTML document from a project in a single pass over its points. Each point is
 * evaluated by one PointEvaluator, counted by its fit, given a summary row and any reason, and
 * rendered as a sheet article. These pieces collect in separate strings during the pass. They are
 * then put together in this order: head with the sheet style and the report style, title block,
 * project fields, counts, summary table, reasons, footer, and last the sheets. Project and point
 * texts written into the markup here go through EscapeMarkup.
 */
#include "frontend/project_report.h"

#include <optional>
#include <string_view>
#include <vector>

#include "frontend/current_ranges.h"
#include "frontend/program_version.h"
#include "project/point_results.h"
#include "project/point_summary.h"
#include "session/named_options.h"
#include "sizing/markup.h"
#include "sizing/sizing_sheet.h"

namespace tarnvik::frontend {

namespace {

using sizing::EscapeMarkup;

// The sheet's style holds each sheet to one printed page by making the
// body one page tall; a report holds many, so each sheet is a page of its
// own instead, and the summary table comes first.
constexpr std::string_view kReportStyle = R"css(
article.sheet { margin-top: 10mm; }
@media print {
  body { height: auto; display: block; }
  article.sheet { margin-top: 0; height: 264mm; display: flex; flex-direction: column;
                  break-before: page; overflow: hidden; }
}
table.summary { font-size: 8pt; }
table.summary th, table.summary td { overflow-wrap: normal; white-space: nowrap; }
table.summary td.wraps { white-space: normal; }
table.summary th { border-bottom: 1pt solid #000000; font-weight: bold; }
table.summary td.value { font-weight: normal; }
td.misses { font-weight: bold; }
table.summary th { white-space: normal; }
ul.reasons { font-size: 8pt; padding-left: 5mm; }
p.counts { margin: 0 0 2mm 0; }
)css";

// Min "10" and max "50" give "10 – 50". A min alone gives "≥ 10" and a max alone "≤ 50". Neither
// gives an empty text, which Cell shows as a dash.
std::string Required(const project::MeasuringPoint& point) {
    if (point.requiredMin && point.requiredMax)
        return *point.requiredMin + " – " + *point.requiredMax;
    if (point.requiredMin) return "≥ " + *point.requiredMin;
    if (point.requiredMax) return "≤ " + *point.requiredMax;
    return "";
}

// Prefers the pipe name, then the section, then the diameter. With no pipe or section and diameter
// "52.5", the result is "52.5 mm".
std::string Where(const project::PointSummary& row) {
    if (!row.pipe.empty()) return row.pipe;
    if (!row.section.empty()) return row.section;
    if (!row.diameter.empty()) return row.diameter + " mm";
    return "";
}

// Empty text becomes an en dash so the cell does not look missing. cls goes into the attribute as
// it is, and each caller here passes a fixed class name.
std::string Cell(std::string_view text, const char* cls = nullptr) {
    std::string out = cls ? std::string("<td class=\"") + cls + "\">" : std::string("<td>");
    out += text.empty() ? std::string("–") : EscapeMarkup(text);
    return out + "</td>";
}

// The chart mark needs both bounds and the context's unit input. A one-sided range or a missing
// unit gives no mark, and the chart is drawn without one.
std::optional<RequiredFlow> Marked(const project::MeasuringPoint& point,
                                   const CalculationContext& context) {
    if (!point.requiredMin || !point.requiredMax) return std::nullopt;
    const ContextEntry* unit = context.Input("unit");
    if (!unit) return std::nullopt;
    return RequiredFlow{*point.requiredMin, *point.requiredMax, unit->value};
}

}  // namespace

ProjectReport MakeProjectReport(const project::Project& project, const CivilDate& date) {
    ProjectReport report;
    const std::string dateText = IsoDateText(date);
    const std::string version(ProgramVersion());
    const std::string program = "Tarnvik Calculator " + version;
    const project::ProjectFields& f = project.fields;
    // An untitled project is headed "Project report", while each sheet's project field gets the
    // title as it is, possibly empty.
    const std::string title = f.title.empty() ? std::string("Project report") : f.title;

    std::string summary;
    std::string reasons;
    std::string sheets;
    // One evaluator serves every point, and each sheet's context is read back from it for that
    // point's results.
    project::PointEvaluator evaluator;
    for (const project::MeasuringPoint& point : project.points) {
        const project::PointResults results = evaluator.Evaluate(point);
        const project::PointSummary row = project::Summarise(point, results);
        // Each of the four fits adds to its own count; the counts line prints these beside the
        // number of points.
        switch (results.verdict.fit) {
            case project::Fit::Fits:
                ++report.fits;
                break;
            case project::Fit::DoesNotFit:
                ++report.misses;
                break;
            case project::Fit::Rejected:
                ++report.rejected;
                break;
            case project::Fit::NotAsked:
                ++report.unchecked;
                break;
        }
        // A verdict cell gets the bold "misses" class when the verdict does not fit and a range
        // was asked. Points without a required range are never marked.
        const bool miss = !results.verdict.Fits() && results.verdict.fit != project::Fit::NotAsked;
        summary += "<tr>" + Cell(row.tag) + Cell(row.note, "wraps") + Cell(row.sensor) +
                   Cell(Where(row), "wraps") + Cell(row.range) + Cell(row.gas) +
                   Cell(Required(point), "value") + Cell(row.minFlow, "value") +
                   Cell(row.maxFlow, "value") + Cell(row.unit) +
                   Cell(row.headroom.empty() ? "" : row.headroom + " %", "value") +
                   Cell(row.verdict, miss ? "misses wraps" : "wraps") + "</tr>\n";
        // Reasons are listed after the table, one item for each point that has one, led by its
        // tag.
        if (!row.reason.empty())
            reasons +=
                "<li><b>" + EscapeMarkup(row.tag) + "</b>: " + EscapeMarkup(row.reason) + "</li>\n";

        sheets += "<article class=\"sheet\">\n";
        // A refused point has no results to build a sizing sheet from. Its article shows the tag,
        // the error and the inputs as given instead, and the loop moves to the next point.
        if (!results.accepted) {
            sheets += "<header>\n<h1>" + EscapeMarkup(point.tag) + "</h1>\n<div class=\"issued\">" +
                      EscapeMarkup(program) + "</div>\n</header>\n";
            sheets +=
                "<p>The calculator window refuses this point's inputs, so it has no "
                "results: " +
                EscapeMarkup(results.error) + "</p>\n";
            // The inputs as given, so that the reader sees what to correct.
            sheets += "<section class=\"inputs\">\n<h2>Inputs as given</h2>\n<table>\n";
            // Inputs appear in NamedOptions order. When the point was given a pipe, the pipe row
            // goes just before the diameter row.
            for (const session::NamedOption& o : session::NamedOptions()) {
                if (o.opt == session::Opt::Diameter && point.pipe)
                    sheets += "<tr><td>pipe</td><td>" + EscapeMarkup(*point.pipe) + "</td></tr>\n";
                if (const auto& value = point.options[o.opt])
                    sheets += "<tr><td>" + EscapeMarkup(o.name) + "</td><td>" +
                              EscapeMarkup(*value) + "</td></tr>\n";
            }
            sheets += "</table>\n</section>\n</article>\n";
            continue;
        }
        sizing::SizingSheet sheet;
        sheet.title = point.tag;
        sheet.project = f.title;
        sheet.customer = f.customer;
        sheet.note = point.note;
        const std::string required = Required(point);
        // The unit comes from the summary row, so the sheet reads for example "10 – 50 sm3/h". A
        // point without a range leaves sheet.required unset.
        if (!required.empty()) sheet.required = required + " " + row.unit;
        sheet.verdict = results.verdict.Words();
        sheet.date = dateText;
        sheet.version = version;
        sheet.context = evaluator.Context(results);
        // The required range is drawn only when Marked finds both bounds and a unit. A chart that
        // cannot be made passes its error to the sheet as chartError.
        CurrentRanges ranges = CurrentRangesOf(sheet.context, Marked(point, sheet.context));
        sheet.chart = std::move(ranges.chart);
        sheet.chartError = ranges.error;
        sheets += sizing::SizingSheetContent(sheet);
        sheets += "</article>\n";
    }

    // The document is written only after the loop, because the counts line needs all four totals
    // first.
    std::string& out = report.html;
    out += "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n";
    out += "<meta name=\"generator\" content=\"" + EscapeMarkup(program) + "\">\n";
    out += "<title>" + EscapeMarkup(title) + "</title>\n<style>" +
           std::string(sizing::SizingSheetStyle()) + std::string(kReportStyle) +
           "</style>\n</head>\n<body>\n";
    out += "<header>\n<h1>" + EscapeMarkup(title) + "</h1>\n<div class=\"issued\">" +
           EscapeMarkup(program) + (dateText.empty() ? "" : "<br>" + dateText) +
           "</div>\n</header>\n";
    std::string fields;
    const auto field = [&fields](std::string_view label, const std::string& value) {
        if (!value.empty())
            fields += "<div><dt>" + EscapeMarkup(label) + "</dt><dd>" + EscapeMarkup(value) +
                      "</dd></div>\n";
    };
    field("Customer", f.customer);
    field("Project number", f.number);
    field("Author", f.author);
    field("Notes", f.notes);
    // The fields list appears only when at least one field is set; the lambda skips empty ones.
    if (!fields.empty()) out += "<dl class=\"project\">\n" + fields + "</dl>\n";
    out += "<p class=\"counts\">" + std::to_string(project.points.size()) +
           " measuring points: " + std::to_string(report.fits) + " fit, " +
           std::to_string(report.misses) + " do not fit, " + std::to_string(report.rejected) +
           " refused by the calculator, " + std::to_string(report.unchecked) +
           " without a required range.</p>\n";
    out +=
        "<table class=\"summary\">\n<thead><tr><th>Tag</th><th>Note</th><th>Sensor</th>"
        "<th>Section, pipe or diameter</th><th>Range</th><th>Gas</th><th>Required</th>"
        "<th>Min. flow</th><th>Max. flow</th><th>Unit</th><th>Headroom</th><th>Verdict</th>"
        "</tr></thead>\n<tbody>\n" +
        summary + "</tbody>\n</table>\n";
    if (!reasons.empty()) out += "<ul class=\"reasons\">\n" + reasons + "</ul>\n";
    out += "<footer>Calculated with " + EscapeMarkup(program) +
           (dateText.empty() ? "" : " on " + dateText) +
           ". Every figure is what the calculator window shows for the point's inputs; headroom "
           "is the share of the maximum flow above the required maximum.</footer>\n";
    // The sheets come last; kReportStyle starts each one on a new printed page.
    out += sheets;
    out += "</body>\n</html>\n";
    return report;
}

}  // namespace tarnvik::frontend
