// The window's pipe, its results as text and its sizing sheet: the
// library's lookup, clipboard text and sheet generator for the page.
#include <string>

#include "core/control_ids.h"
#include "frontend/chosen_pipe.h"
#include "frontend/copied_results.h"
#include "frontend/current_ranges.h"
#include "sizing/sizing_sheet.h"
#include "sizing_api.h"
#include "window_api.h"

#ifndef TARNVIK_VERSION
#error "TARNVIK_VERSION must name the project version"
#endif

namespace tarnvik::web {

using emscripten::val;

namespace {

// Reads one field of the page's object as text. A missing object gives "", and so does an
// undefined or null field. Any other value goes through JavaScript's String, so a number comes
// back as its digits.
std::string Field(const val& fields, const char* name) {
    if (fields.isUndefined() || fields.isNull()) return std::string();
    const val v = fields[name];
    if (v.isUndefined() || v.isNull()) return std::string();
    return val::global("String")(v).as<std::string>();
}

}  // namespace

// The name pipe_ holds is read along with the controls, so the context names the pipe while the
// diameter box still shows its diameter.
CalculationContext WindowApi::CurrentContext() const {
    return ReadCalculationContext(dlg_, Pipe());
}

val WindowApi::TypePipe(const std::string& name) {
    const sizing::PipeLookup found = sizing::FindPipe(name);
    val result = PipeLookupObject(found);
    // A name that matches no pipe returns the lookup's error and candidates and leaves the window
    // as it is.
    if (!found) return result;
    // Where the window refuses a pipe now, the found pipe stays in the result, error carries the
    // reason, and nothing is typed.
    if (std::string why = frontend::WhyNoPipe(dlg_.Window()); !why.empty()) {
        result.set("error", why);
        return result;
    }
    // Typed through Type, as a user would, so the window recalculates. The pipe is remembered
    // after this, against the box's new text.
    Type(id::kDiameter, found.pipe->innerText);
    pipe_.Remember(dlg_.Window(), *found.pipe);
    return result;
}

std::string WindowApi::Pipe() const {
    return pipe_.Name(dlg_.Window());
}

std::string WindowApi::ResultsText() const {
    return frontend::CopiedResultsText(CurrentContext());
}

val WindowApi::SizingSheet(const val& fields) const {
    sizing::SizingSheet sheet;
    // An empty title leaves the sheet's own title in place. The other fields are set as given,
    // empty ones too.
    if (const std::string title = Field(fields, "title"); !title.empty()) sheet.title = title;
    sheet.project = Field(fields, "project");
    sheet.tag = Field(fields, "tag");
    sheet.customer = Field(fields, "customer");
    sheet.date = Field(fields, "date");
    sheet.version = TARNVIK_VERSION;
    sheet.context = CurrentContext();
    std::string chartError;
    // chartError is filled only when the chart cannot be drawn; the html is made either way.
    sheet.chart = frontend::CurrentRangeChart(sheet.context, chartError);
    val result = val::object();
    result.set("html", sizing::SizingSheetHtml(sheet));
    result.set("chartError", chartError);
    return result;
}

}  // namespace tarnvik::web
