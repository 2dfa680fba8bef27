// The library's functions for JavaScript that need no calculator of their
// own: the sizing functions (requests and results as plain objects, the
// same finder and range table as `tarnvik-calc find` and `tarnvik-calc
// table`), the pipe table, the controls' names and the caret rule.
#pragma once

#include <emscripten/val.h>

#include <string>

#include "sizing/pipe_lookup.h"

namespace tarnvik::web {

// request: {minFlow, maxFlow, options: {unit, gas, ...}, diameters: [...],
// pipes: [...]}, flows as the user wrote them; pipes, when given, holds
// one entry per diameter: the pipe's name it is the inner diameter of, ""
// for a number. Returns {error, fits, nearest, leftOut, notUsed}; a row is
// {sensor, section, diameter, pipe, range, results, minFlow, maxFlow,
// misses}, results keyed as `tarnvik-calc --json` keys them.
emscripten::val FindSensors(const emscripten::val& request);

// request: {options: {sensor, unit, ...}, diameters: [...], pipes: [...]}.
// Returns {error, rows}.
emscripten::val RangeTable(const emscripten::val& request);

// The pipe table as `tarnvik-calc pipes` lists it: [{name, standard, size,
// designation, outside, wall, inner}], millimetres as exact texts.
emscripten::val Pipes();

// The pipe a name means, as users write it ("2in sch40", "DN50 M"):
// {pipe, error, candidates}; pipe is an entry as Pipes() lists it, or null
// with the reason and the near matches' names.
emscripten::val FindPipe(const std::string& name);
// The same object for a lookup made already.
emscripten::val PipeLookupObject(const sizing::PipeLookup& found);

// The controls' identifiers by name, as the library names them: {diameter:
// id, maxFlow: id, sensorType: id, statusLine: id, ...}. Pages and tests
// look controls up here rather than writing their numbers.
emscripten::val ControlIds();

// The caret once the window rewrote a box's text, in UTF-16 code units as
// the input element counts them (frontend::CaretAfterRewrite).
int CaretAfterRewrite(const std::u16string& before, const std::u16string& after, int caret);

// {x, y}: where the window's logo goes in the client area, for the
// window's outer size (title bar and frame included) and the logo's size.
emscripten::val LogoTopLeft(int outerWidth, int outerHeight, int logoWidth, int logoHeight);

// request: {sensor, rows, current, required}: rows as RangeTable returns
// them; current {section, diameter, range}, the choice to highlight;
// required {low, high}, the flows as the user wrote them (left out when
// either is not a plain number). Returns the chart as an SVG text.
std::string RangeChart(const emscripten::val& request);

}  // namespace tarnvik::web
