// The JavaScript names of the library's web API (see README, "In a browser").
#include <emscripten/bind.h>

#include "calculator_binding.h"
#include "project_api.h"
#include "sizing_api.h"

// Each EMSCRIPTEN_BINDINGS block runs once as the module loads and registers its names on the
// module object; the block's identifier only has to differ from the other blocks' identifiers.
EMSCRIPTEN_BINDINGS(tarnvik_window) {
    using tarnvik::web::CalculatorBinding;
    // JavaScript sees the C++ class CalculatorBinding as Window and builds it with no arguments;
    // every instance holds its own dialog member, started by its constructor, so a page needs no
    // separate initialisation call.
    emscripten::class_<CalculatorBinding>("Window")
        .constructor<>()
        .function("info", &CalculatorBinding::Info)
        .function("controls", &CalculatorBinding::Controls)
        .function("presentation", &CalculatorBinding::Presentation)
        .function("control", &CalculatorBinding::Control)
        .function("revision", &CalculatorBinding::Revision)
        .function("context", &CalculatorBinding::Context)
        .function("whyNoDocuments", &CalculatorBinding::WhyNoDocuments)
        .function("boxMarks", &CalculatorBinding::BoxMarks)
        .function("convertUnit", &CalculatorBinding::ConvertUnit)
        .function("choose", &CalculatorBinding::Choose)
        .function("type", &CalculatorBinding::Type)
        .function("click", &CalculatorBinding::Click)
        .function("onMessageBox", &CalculatorBinding::OnMessageBox)
        .function("typePipe", &CalculatorBinding::TypePipe)
        .function("pipe", &CalculatorBinding::Pipe)
        .function("resultsText", &CalculatorBinding::ResultsText)
        .function("resultsInWords", &CalculatorBinding::ResultsInWords)
        .function("statusInWords", &CalculatorBinding::StatusInWords)
        .function("sizingSheet", &CalculatorBinding::SizingSheet)
        .function("currentRanges", &CalculatorBinding::CurrentRanges)
        .function("whichSensorFits", &CalculatorBinding::WhichSensorFits)
        .function("finderConditions", &CalculatorBinding::FinderConditions)
        .function("finderUnits", &CalculatorBinding::FinderUnits)
        .function("addToProject", &CalculatorBinding::AddToProject)
        .function("loadPoint", &CalculatorBinding::LoadPoint);
}

// Registered as plain module functions rather than Window methods, so a page calls them on the
// module itself, with no Window instance involved in the call.
EMSCRIPTEN_BINDINGS(tarnvik_sizing) {
    emscripten::function("findSensors", &tarnvik::web::FindSensors);
    emscripten::function("rangeTable", &tarnvik::web::RangeTable);
    emscripten::function("rangeChart", &tarnvik::web::RangeChart);
    emscripten::function("pipes", &tarnvik::web::Pipes);
    emscripten::function("findPipe", &tarnvik::web::FindPipe);
    emscripten::function("controlIds", &tarnvik::web::ControlIds);
    emscripten::function("caretAfterRewrite", &tarnvik::web::CaretAfterRewrite);
    emscripten::function("logoTopLeft", &tarnvik::web::LogoTopLeft);
}

// The project functions are likewise plain module functions, outside Window.
EMSCRIPTEN_BINDINGS(tarnvik_project) {
    emscripten::function("newProject", &tarnvik::web::NewProject);
    emscripten::function("readProject", &tarnvik::web::ReadProject);
    emscripten::function("importPointsCsv", &tarnvik::web::ImportPointsCsv);
    emscripten::function("removePoint", &tarnvik::web::RemovePoint);
    emscripten::function("projectCsv", &tarnvik::web::ProjectCsv);
    // The JavaScript name projectReport drops the Html of ProjectReportHtml; every other function
    // name in these blocks is its C++ name with a lower-case first letter, and the class name
    // Window is the only other name that differs.
    emscripten::function("projectReport", &tarnvik::web::ProjectReportHtml);
}
