// What the page shows beside the window, from the library's front-end API:
// the chosen pipe, the copied results and the results in words, the sizing
// sheet, the current ranges, the finder and the project's points.
#include <string>

#include "calculator_binding.h"
#include "core/control_ids.h"
#include "frontend/box_reading.h"
#include "frontend/calculation_sheet.h"
#include "frontend/copied_results.h"
#include "frontend/current_ranges.h"
#include "frontend/documents_refusal.h"
#include "frontend/form_text.h"
#include "frontend/results_in_words.h"
#include "frontend/rows_table.h"
#include "js_values.h"
#include "project/point_from_window.h"
#include "project/point_into_window.h"
#include "project/project_file.h"
#include "session/unit_conversion.h"
#include "sizing/pipe_lookup.h"
#include "sizing/range_chart.h"
#include "sizing/range_chart_svg.h"
#include "sizing_api.h"

namespace tarnvik::web {

using emscripten::val;

namespace {

// Builds the {caption, columns: [{heading, number}], rows: [{cells, current}]} object that
// CurrentRanges and WhichSensorFits hand out. Columns and rows keep the library's order.
val TableObject(const frontend::RowsTable& table) {
    const val columns = ArrayOf(table.columns, [](const frontend::TableColumn& column) {
        val o = val::object();
        o.set("heading", column.heading);
        o.set("number", column.number);
        return o;
    });
    const val rows = ArrayOf(table.rows, [](const frontend::TableRow& row) {
        val o = val::object();
        o.set("cells", Strings(row.cells));
        o.set("current", row.current);
        return o;
    });
    val out = val::object();
    out.set("caption", table.caption);
    out.set("columns", columns);
    out.set("rows", rows);
    return out;
}

// No required flow becomes null rather than an empty object, so the page can test the field
// directly. reference travels beside low, high and unit.
val RequiredObject(const std::optional<frontend::RequiredFlow>& required) {
    if (!required) return val::null();
    val out = val::object();
    out.set("low", required->low);
    out.set("high", required->high);
    out.set("unit", required->unit);
    out.set("reference", required->reference);
    return out;
}

// Reads back what RequiredObject wrote. Undefined or null means no required flow. Each field
// passes through Text, so a missing one becomes "" and the number 7 becomes "7".
std::optional<frontend::RequiredFlow> RequiredOf(const val& given) {
    if (given.isUndefined() || given.isNull()) return std::nullopt;
    return frontend::RequiredFlow{Text(given["low"]), Text(given["high"]), Text(given["unit"]),
                                  Text(given["reference"])};
}

}  // namespace

// The pipe name comes from Pipe(), so the copied results, words, ranges and finder name a pipe
// only while Pipe() still gives one.
CalculationContext CalculatorBinding::CurrentContext() const {
    return ReadCalculationContext(dlg_, Pipe());
}

// The lookup object is built first, so an unknown name returns with its error and candidates and
// the window untouched. A known pipe that WhyNoPipe refuses still comes back with its pipe, plus
// that reason as error.
val CalculatorBinding::TypePipe(const std::string& name) {
    const sizing::PipeLookup found = sizing::FindPipe(name);
    val result = PipeLookupObject(found);
    if (!found) return result;
    if (std::string why = frontend::WhyNoPipe(dlg_.Window()); !why.empty()) {
        result.set("error", why);
        return result;
    }
    // The diameter goes through Type, so the window handles it as a user's entry. Remember comes
    // after it and is handed the window as that typing left it.
    Type(id::kDiameter, found.pipe->innerText);
    pipe_.Remember(dlg_.Window(), *found.pipe);
    return result;
}

std::string CalculatorBinding::Pipe() const {
    return pipe_.Name(dlg_.Window());
}

std::string CalculatorBinding::ResultsText() const {
    return frontend::CopiedResultsText(CurrentContext());
}

std::string CalculatorBinding::WhyNoDocuments() const {
    return frontend::WhyNoDocuments(dlg_.Window());
}

// One mark per box from MarkedBoxes, in its order. Each offer is asked again from the box's
// current text, and offer is null where OfferConversion has nothing for that text.
val CalculatorBinding::BoxMarks() const {
    val marks = val::array();
    int n = 0;
    for (const frontend::BoxReading& r : frontend::MarkedBoxes(dlg_.Window())) {
        val mark = val::object();
        mark.set("id", r.box->control);
        mark.set("description", r.description);
        const auto offer = session::OfferConversion(*r.box, dlg_.Window().GetText(r.box->control));
        if (offer) {
            val o = val::object();
            o.set("action", offer->action);
            o.set("sentence", offer->sentence);
            o.set("converted", offer->converted);
            mark.set("offer", o);
        } else {
            mark.set("offer", val::null());
        }
        // n counts only the marks set so far, so the array's indexes run from 0 without gaps.
        marks.set(n++, mark);
    }
    return marks;
}

// An unknown id or a disabled box returns false before any offer is asked. With an offer, the
// answer is Type's, so a conversion the window ignores also gives false.
bool CalculatorBinding::ConvertUnit(int id) {
    const frontend::InputBox* box = frontend::FindInputBox(id);
    if (box == nullptr || !dlg_.Window().IsEnabled(id)) return false;
    const auto offer = session::OfferConversion(*box, dlg_.Window().GetText(id));
    return offer && Type(id, offer->converted);
}

std::string CalculatorBinding::ResultsInWords() const {
    return frontend::ResultsInWords(CurrentContext());
}

std::string CalculatorBinding::StatusInWords() const {
    return frontend::StatusInWords(dlg_.Window());
}

// fields may be null or partial: every missing text becomes "". A missing or non-numeric year
// becomes -1, and month and day 0; MakeCalculationSheet receives these values as they are.
val CalculatorBinding::SizingSheet(const val& fields) const {
    frontend::SheetFields given;
    given.title = Text(FieldOf(fields, "title"));
    given.project = Text(FieldOf(fields, "project"));
    given.tag = Text(FieldOf(fields, "tag"));
    given.customer = Text(FieldOf(fields, "customer"));
    const val date = FieldOf(fields, "date");
    const CivilDate day{Integer(FieldOf(date, "year"), -1), Integer(FieldOf(date, "month"), 0),
                        Integer(FieldOf(date, "day"), 0)};
    const frontend::CalculationSheet sheet =
        frontend::MakeCalculationSheet(dlg_.Window(), Pipe(), given, day);
    val result = val::object();
    result.set("refused", sheet.refused);
    result.set("html", sheet.html);
    result.set("fileName", sheet.fileName);
    result.set("chartError", sheet.chartError);
    return result;
}

// The headings come from the ranges themselves. The table pairs headings.caption with the ranges'
// rows, marking the current one. chart is "" when the ranges carry no chart, so the page tests the
// text for emptiness.
val CalculatorBinding::CurrentRanges(const val& required) const {
    const frontend::CurrentRanges ranges =
        frontend::CurrentRangesOf(CurrentContext(), RequiredOf(required));
    const frontend::RangesHeadings headings = frontend::RangesHeadingsOf(ranges);
    val out = val::object();
    out.set("title", headings.title);
    out.set("note", headings.note);
    out.set("table",
            TableObject(frontend::SizingRowsTable(headings.caption, ranges.rows, ranges.current)));
    out.set("chart", ranges.chart ? sizing::RangeChartSvg(*ranges.chart) : std::string());
    return out;
}

// Not const, so AnswerFinder may change finderConditions_, the same member FinderConditions reads
// its key from. The form's four texts are passed in the order minFlow, maxFlow, unit, diameters,
// and a missing one is "".
val CalculatorBinding::WhichSensorFits(const val& form) {
    const frontend::FinderAnswer answer =
        frontend::AnswerFinder(CurrentContext(), finderConditions_,
                               {Text(FieldOf(form, "minFlow")), Text(FieldOf(form, "maxFlow")),
                                Text(FieldOf(form, "unit")), Text(FieldOf(form, "diameters"))});
    const val notes = ArrayOf(answer.notes, [](const frontend::NoteList& note) {
        val o = val::object();
        o.set("title", note.title);
        o.set("lines", Strings(note.lines));
        return o;
    });
    val out = val::object();
    out.set("conditions", answer.conditions);
    out.set("conditionsKey", answer.conditionsKey);
    out.set("reference", answer.reference);
    out.set("error", answer.error);
    // table is null when the answer has none; nothing, notes and required are set in either case.
    out.set("table", answer.table ? TableObject(*answer.table) : val::null());
    out.set("nothing", answer.nothing);
    out.set("notes", notes);
    out.set("required", RequiredObject(answer.required));
    return out;
}

// One context feeds both Of and Key, so the sentence and the key describe the same window state.
// The page compares key with the last answer's conditionsKey to decide whether to search again.
val CalculatorBinding::FinderConditions() {
    const CalculationContext context = CurrentContext();
    val out = val::object();
    out.set("text", frontend::ConditionsSentence(finderConditions_.Of(context)));
    out.set("key", finderConditions_.Key(context));
    return out;
}

// Each unit as {text, label}, in the order FinderUnits gives them.
val CalculatorBinding::FinderUnits() const {
    return ArrayOf(frontend::FinderUnits(CurrentContext()), [](const frontend::FinderUnit& unit) {
        val o = val::object();
        o.set("text", unit.text);
        o.set("label", unit.label);
        return o;
    });
}

// An empty projectText starts from a fresh project; any other text is read whole. The point is
// built from the window and the pipe even when reading failed. PointProblem, and the search for an
// existing tag, run only while no error has been found, so the first error found is the one
// reported.
emscripten::val CalculatorBinding::AddToProject(const std::string& projectText,
                                                const emscripten::val& fields) {
    emscripten::val out = emscripten::val::object();
    project::Project p;
    std::string error;
    if (!projectText.empty()) {
        project::ProjectReading reading = project::ReadProjectText(projectText);
        // A whole-file error comes before the first point error. Any unreadable point refuses the
        // addition, because writing the project back would drop that point.
        error = !reading.error.empty()         ? reading.error
                : !reading.pointErrors.empty() ? reading.pointErrors.front()
                                               : std::string();
        p = std::move(reading.project);
    }
    project::MeasuringPoint point = project::PointFromWindow(dlg_.Window(), Pipe());
    // Tag and note are trimmed. A required flow replaces the window's only when it is not empty
    // after trimming; otherwise PointFromWindow's value stays.
    point.tag = std::string(frontend::TrimmedFormText(Text(FieldOf(fields, "tag"))));
    point.note = std::string(frontend::TrimmedFormText(Text(FieldOf(fields, "note"))));
    const std::string low(frontend::TrimmedFormText(Text(FieldOf(fields, "requiredMin"))));
    const std::string high(frontend::TrimmedFormText(Text(FieldOf(fields, "requiredMax"))));
    if (!low.empty()) point.requiredMin = low;
    if (!high.empty()) point.requiredMax = high;
    if (error.empty()) error = project::PointProblem(point);
    project::MeasuringPoint* existing = error.empty() ? p.Find(point.tag) : nullptr;
    // replace must be the boolean true: 1 or "yes" counts as no replace.
    if (existing && !FieldOf(fields, "replace").isTrue())
        error = "the tag \"" + point.tag + "\" is in the project already";
    if (error.empty()) {
        // Overwriting in place keeps the point's position in the file; a new tag is appended at
        // the end.
        if (existing)
            *existing = point;
        else
            p.points.push_back(point);
    }
    out.set("error", error);
    out.set("text", error.empty() ? project::ProjectText(p) : projectText);
    return out;
}

// The text is read even when empty. A whole-file error wins, and the tag is looked up only without
// one.
val CalculatorBinding::LoadPoint(const std::string& projectText, const std::string& tag) {
    const project::ProjectReading reading = project::ReadProjectText(projectText);
    std::string error = reading.error;
    const project::MeasuringPoint* point = error.empty() ? reading.project.Find(tag) : nullptr;
    if (error.empty() && !point) {
        // A point that could not be read is named by its own message.
        const std::string named = "point \"" + tag + "\"";
        // A tag "P1" gives the prefix `point "P1"` with its closing quote, so a message about
        // "P10" does not match. When several messages match, the last one wins.
        for (const std::string& e : reading.pointErrors)
            if (e.starts_with(named)) error = e;
        if (error.empty()) error = "no point has the tag \"" + tag + "\"";
    }
    if (point) {
        // A refused load replaces error with the loader's message and leaves pipe_ as it was.
        const project::LoadedPoint loaded = project::LoadPointIntoWindow(dlg_, *point);
        error = loaded.error;
        if (error.empty()) {
            // The window is the point's now: a pipe chosen before is no
            // longer what its diameter box shows.
            pipe_ = frontend::ChosenPipe();
            if (!loaded.pipeName.empty()) {
                // A named pipe that FindPipe does not know leaves no chosen pipe. Remember is
                // called after the load, so it sees the loaded diameter.
                if (const sizing::PipeLookup found = sizing::FindPipe(loaded.pipeName))
                    pipe_.Remember(dlg_.Window(), *found.pipe);
            }
        }
    }
    val out = val::object();
    out.set("error", error);
    // Reported through Pipe(), so it is "" when no pipe was remembered.
    out.set("pipe", Pipe());
    return out;
}

}  // namespace tarnvik::web
