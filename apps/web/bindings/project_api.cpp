/*
 * Gives JavaScript the library's projects as file text. Each call reads the text with
 * ReadProjectText, then evaluates, changes or renders the project, and writes it back with
 * ProjectText. Every call that writes or renders goes through WholeProject, so a text with any
 * unreadable point is refused and the caller gets the text it passed back unchanged. ReadProject
 * alone accepts such a text and reports the point errors beside the points it could read.
 * Evaluating uses one PointEvaluator per call, shared by all of that call's points.
 */
#include "project_api.h"

#include <vector>

#include "core/civil_date.h"
#include "frontend/project_report.h"
#include "js_values.h"
#include "project/point_import.h"
#include "project/point_results.h"
#include "project/point_summary.h"
#include "project/project_file.h"

namespace tarnvik::web {

using emscripten::val;

namespace {

// A project that can be written back whole: any point that could not be
// read would be lost by writing, so its message comes back instead.
std::string WholeProject(const std::string& text, project::Project& project) {
    // project is assigned only on success, so on any error the caller's project stays as it was. A
    // whole-file error is reported before the first point error.
    project::ProjectReading reading = project::ReadProjectText(text);
    if (!reading.error.empty()) return reading.error;
    if (!reading.pointErrors.empty()) return reading.pointErrors.front();
    project = std::move(reading.project);
    return "";
}

// Copies the thirteen fields of a summary into the object shape ReadProject's header lists, under
// the same names.
val SummaryObject(const project::PointSummary& r) {
    val o = val::object();
    o.set("sensor", r.sensor);
    o.set("section", r.section);
    o.set("pipe", r.pipe);
    o.set("diameter", r.diameter);
    o.set("range", r.range);
    o.set("gas", r.gas);
    o.set("unit", r.unit);
    o.set("minFlow", r.minFlow);
    o.set("maxFlow", r.maxFlow);
    o.set("headroom", r.headroom);
    o.set("lowEnd", r.lowEnd);
    o.set("verdict", r.verdict);
    o.set("reason", r.reason);
    return o;
}

}  // namespace

// Only title and customer are set; every other field and the point list keep the defaults of a
// fresh Project.
std::string NewProject(const std::string& title, const std::string& customer) {
    project::Project p;
    p.fields.title = title;
    p.fields.customer = customer;
    return project::ProjectText(p);
}

// Nothing is refused here: the fields, points and counts are those of whatever ReadProjectText
// could read, with error and pointErrors beside them so the page can show both.
val ReadProject(const std::string& text) {
    const project::ProjectReading reading = project::ReadProjectText(text);
    val out = val::object();
    out.set("error", reading.error);
    out.set("pointErrors", Strings(reading.pointErrors));
    const project::ProjectFields& f = reading.project.fields;
    val fields = val::object();
    fields.set("title", f.title);
    fields.set("customer", f.customer);
    fields.set("number", f.number);
    fields.set("author", f.author);
    fields.set("notes", f.notes);
    out.set("fields", fields);
    // Each point's verdict adds one to exactly one of the four counters, and the tally happens
    // inside the conversion, so counts describe the same evaluations as the points list.
    int fits = 0, misses = 0, rejected = 0, unchecked = 0;
    project::PointEvaluator evaluator;
    const val points = ArrayOf(reading.project.points, [&](const project::MeasuringPoint& point) {
        const project::PointResults results = evaluator.Evaluate(point);
        switch (results.verdict.fit) {
            case project::Fit::Fits:
                ++fits;
                break;
            case project::Fit::DoesNotFit:
                ++misses;
                break;
            case project::Fit::Rejected:
                ++rejected;
                break;
            case project::Fit::NotAsked:
                ++unchecked;
                break;
        }
        val p = val::object();
        p.set("tag", point.tag);
        p.set("note", point.note);
        // An absent required flow reaches JavaScript as "", never as undefined.
        p.set("requiredMin", point.requiredMin.value_or(""));
        p.set("requiredMax", point.requiredMax.value_or(""));
        p.set("summary", SummaryObject(project::Summarise(point, results)));
        p.set("words", results.verdict.Words());
        return p;
    });
    out.set("points", points);
    val counts = val::object();
    counts.set("fits", fits);
    counts.set("misses", misses);
    counts.set("rejected", rejected);
    counts.set("unchecked", unchecked);
    out.set("counts", counts);
    return out;
}

// An empty projectText imports into a fresh project instead of being read. When WholeProject
// refuses the text, no import is tried, so imported stays 0 and rowErrors stays empty. rowErrors
// is still reported when the import succeeds.
val ImportPointsCsv(const std::string& projectText, const std::string& csv, bool decimalComma) {
    val out = val::object();
    project::Project p;
    std::string error = projectText.empty() ? "" : WholeProject(projectText, p);
    project::PointImport imported;
    if (error.empty()) {
        imported = project::ImportPointsCsv(csv, decimalComma, p);
        error = imported.error;
    }
    out.set("error", error);
    out.set("text", error.empty() ? project::ProjectText(p) : projectText);
    // The count is cast to int so that it reaches JavaScript as a plain number.
    out.set("imported", static_cast<int>(imported.imported));
    out.set("rowErrors", Strings(imported.rowErrors));
    return out;
}

// An empty text is not special-cased here and goes through WholeProject like any other. erase_if
// drops every point carrying the tag, and only a size that did not change reports the error.
val RemovePoint(const std::string& projectText, const std::string& tag) {
    val out = val::object();
    project::Project p;
    std::string error = WholeProject(projectText, p);
    if (error.empty()) {
        const auto before = p.points.size();
        std::erase_if(p.points, [&tag](const project::MeasuringPoint& m) { return m.tag == tag; });
        if (p.points.size() == before) error = "no point has the tag \"" + tag + "\"";
    }
    out.set("error", error);
    out.set("text", error.empty() ? project::ProjectText(p) : projectText);
    return out;
}

// Rows follow the project's point order. On error, csv is "" and no point is evaluated.
val ProjectCsv(const std::string& projectText, bool decimalComma) {
    val out = val::object();
    project::Project p;
    const std::string error = WholeProject(projectText, p);
    std::vector<project::PointSummary> rows;
    if (error.empty()) {
        project::PointEvaluator evaluator;
        for (const project::MeasuringPoint& point : p.points)
            rows.push_back(project::Summarise(point, evaluator.Evaluate(point)));
    }
    out.set("error", error);
    out.set("csv", error.empty() ? project::SummaryCsv(rows, decimalComma) : std::string());
    return out;
}

// Any missing or non-numeric part of the date becomes 0. The date is built even when the project
// is refused, but html stays "" then.
val ProjectReportHtml(const std::string& projectText, const val& date) {
    val out = val::object();
    project::Project p;
    const std::string error = WholeProject(projectText, p);
    const CivilDate day{Integer(FieldOf(date, "year"), 0), Integer(FieldOf(date, "month"), 0),
                        Integer(FieldOf(date, "day"), 0)};
    out.set("error", error);
    out.set("html", error.empty() ? frontend::MakeProjectReport(p, day).html : std::string());
    return out;
}

}  // namespace tarnvik::web
