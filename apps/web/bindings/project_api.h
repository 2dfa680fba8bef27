// The library's projects for JavaScript: a project travels as the text of
// its file, so that what the page keeps (in the browser's storage, in a
// downloaded file) is byte for byte what tarnvik-calc reads and writes.
// Every rule is the library's: reading, checking, CSV import, verdicts
// and the report.
#pragma once

#include <emscripten/val.h>

#include <string>

namespace tarnvik::web {

// An empty project's file text, with title and customer.
std::string NewProject(const std::string& title, const std::string& customer);

// The project in text, every point computed again: {error, pointErrors,
// fields: {title, customer, number, author, notes}, counts: {fits, misses,
// rejected, unchecked}, points: [{tag, note, requiredMin, requiredMax,
// summary, words}]}; summary holds a point's PointSummary as {sensor,
// section, pipe, diameter, range, gas, unit, minFlow, maxFlow, headroom,
// lowEnd, verdict, reason}, words the verdict in one line.
emscripten::val ReadProject(const std::string& text);

// The project with the rows of a CSV list added: {text, imported,
// rowErrors, error}; text is the new file's, unchanged where nothing
// could be imported.
emscripten::val ImportPointsCsv(const std::string& projectText, const std::string& csv,
                                bool decimalComma);

// Without the point of that tag: {text, error}.
emscripten::val RemovePoint(const std::string& projectText, const std::string& tag);

// The summary as CSV, as tarnvik-calc project export writes it:
// {csv, error}.
emscripten::val ProjectCsv(const std::string& projectText, bool decimalComma);

// The project report: {html, error}; date {year, month, day} as the
// browser's calendar reads it.
emscripten::val ProjectReportHtml(const std::string& projectText, const emscripten::val& date);

}  // namespace tarnvik::web
