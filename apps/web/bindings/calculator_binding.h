// One calculator for the page: a started CTarnvikDlg that the page drives
// with the user's actions and reads back as plain objects, with what the
// library's front-end API adds beside the window (the chosen pipe, the
// sizing sheet, the copied results, the current ranges, the finder).
// JavaScript knows it as `Window`. It adds no behaviour; it only
// translates between the library and JS values.
#pragma once

#include <emscripten/val.h>

#include <optional>
#include <string>

#include "frontend/chosen_pipe.h"
#include "frontend/finder_form.h"
#include "session/calculation_context.h"
#include "ui/tarnvik_dlg.h"

namespace tarnvik::web {

class CalculatorBinding {
  public:
    // Runs the start-up sequence, so the first results are already shown.
    CalculatorBinding();
    CalculatorBinding(const CalculatorBinding&) = delete;
    CalculatorBinding& operator=(const CalculatorBinding&) = delete;
    ~CalculatorBinding();

    // {caption, width, height}: the window's title and client size in pixels.
    emscripten::val Info() const;
    // One object per template row, in template order: {row, id, kind,
    // caption, tab, x, y, width, height, text, enabled, checked, items,
    // selection, font, name, description, group}.
    emscripten::val Controls() const;
    // How each row is drawn, in template order, facts that never change:
    // {row, id, key, role, drawnWidth, bordered, red, names, frame}: the library's name
    // for the control ("" without an identifier), what it is for
    // ("statusLine", "result", "input", ...), its width in pixels, a
    // border on an output box (input boxes always have one), red text;
    // names: the id of the control whose name a label gives, else null;
    // frame: the row of the group box around the control, else null.
    emscripten::val Presentation() const;
    // The object of control `id`, or null.
    emscripten::val Control(int id) const;
    // Grows with every change of any control.
    double Revision() const;
    // {inputs, results}: what the window calculated with and shows, read
    // from its controls. An input is {key, label, value, shown, derived,
    // readAs, shownInFull}: key and value as `tarnvik-calc --batch` takes
    // them; derived for one that is shown but not an input now (a disabled
    // control); readAs the number the window read where it reads the text
    // differently ("7,5" read as 7), else ""; shownInFull the value as the
    // command line's context shows it (`typed "7,5", read as 7`).
    emscripten::val Context() const;

    // User actions; false where the window would ignore them (a disabled
    // control, an entry the list does not hold, a control of another kind).
    bool Choose(int id, int index);
    bool Type(int id, const std::string& text);
    bool Click(int id);

    // callback(text, caption) runs when the window shows its message box,
    // in the middle of the handler that shows it. null removes it.
    void OnMessageBox(emscripten::val callback);

    // A pipe by name ("2in sch40", "DN50 M"): its inner diameter typed into
    // the diameter box as a user would, only while that box is enabled.
    // {pipe, error, candidates}, the pipe as Pipes() lists it or null. The
    // context names the pipe while the box still shows its diameter.
    emscripten::val TypePipe(const std::string& name);
    // The name of the pipe the diameter box shows, or "".
    std::string Pipe() const;
    // The inputs and results as tab-separated lines, "label TAB value TAB
    // unit", to paste into a spreadsheet.
    std::string ResultsText() const;
    // Why the results may not be copied nor put on a sheet now, or "".
    std::string WhyNoDocuments() const;
    // Every input box the window reads differently from its text, or
    // whose value leaves its physical range: [{id, description, offer}],
    // offer {action, sentence, converted} or null. Enabled boxes only.
    emscripten::val BoxMarks() const;
    // Types the conversion on offer for box id as a user would; false
    // where it offers none.
    bool ConvertUnit(int id);
    // The results, and the status line, as words to announce.
    std::string ResultsInWords() const;
    std::string StatusInWords() const;
    // fields: {title, project, tag, customer, date: {year, month, day}},
    // the date as the browser's clock reads it. Returns {html, fileName,
    // chartError}: the printable sizing sheet of the current calculation,
    // the name to save it as, and why the range chart is not on it (empty
    // when it is).
    emscripten::val SizingSheet(const emscripten::val& fields) const;

    // The ranges of the window's sensor type at its settings: {title,
    // note, table, chart}; table as the finder's, its rows with `current`;
    // chart an SVG text, or "" where there is none. required, when given,
    // is a finder's {low, high, unit}, marked on the chart where the
    // window shows that unit.
    emscripten::val CurrentRanges(const emscripten::val& required) const;
    // "Which sensor fits?" at the conditions set in this window. form:
    // {minFlow, maxFlow, unit, diameters}, texts as typed. Returns
    // {conditions, conditionsKey, error, table, nothing, notes, required};
    // table {caption, columns: [{heading, number}], rows: [{cells,
    // current}]} or null; notes [{title, lines}]; required {low, high,
    // unit} or null.
    emscripten::val WhichSensorFits(const emscripten::val& form);
    // The window's conditions for the finder: {text, key}. A search is due
    // again where key differs from the last answer's conditionsKey.
    emscripten::val FinderConditions();
    // [{text, label}]: the units the finder can be asked in, with the
    // reference conditions they name; the window's custom ones while it is
    // at custom reference conditions.
    emscripten::val FinderUnits() const;

    // "Add to project": the window's inputs as a point of the project in
    // projectText ("" for a new one). fields: {tag, note, requiredMin,
    // requiredMax, replace}, texts as typed. Returns {text, error}: the
    // project's new file text, or why the point was not added (no tag, a
    // tag in use without replace, a required flow that is no number, a
    // project that cannot be read whole) with text unchanged.
    emscripten::val AddToProject(const std::string& projectText, const emscripten::val& fields);
    // Choosing a point of the project in projectText: the window shows what
    // a fresh window shows after the point's inputs, and a pipe the point
    // names is the chosen pipe. Returns {error, pipe}: why the window was
    // left as it was (a project that cannot be read, no point of that tag,
    // inputs the window refuses), and the chosen pipe's name or "".
    emscripten::val LoadPoint(const std::string& projectText, const std::string& tag);

  private:
    CalculationContext CurrentContext() const;

    // The JSON object of the control at position index of the model.
    void AppendControl(std::string& out, std::size_t index) const;
    emscripten::val Parse(const std::string& json) const;

    CTarnvikDlg dlg_;
    frontend::ChosenPipe pipe_;
    frontend::FinderConditions finderConditions_;
    emscripten::val messageBox_ = emscripten::val::null();
    emscripten::val jsonParse_ = emscripten::val::global("JSON")["parse"];
    emscripten::val textDecoder_ = emscripten::val::global("TextDecoder").new_();
};

}  // namespace tarnvik::web
