#include "project/point_from_window.h"

#include "frontend/box_reading.h"
#include "session/calculation_context.h"
#include "session/typed_values.h"

namespace tarnvik::project {

MeasuringPoint PointFromWindow(const dialog::Dialog& window, std::string_view pipeName) {
    MeasuringPoint point;
    const CalculationContext context =
        ReadCalculationContext(window, pipeName, ContextParts::InputValues);
    for (const ContextEntry& e : context.inputs) {
        if (e.key == "pipe") {
            point.pipe = e.value;
            continue;
        }
        if (e.derived) continue;
        const session::NamedOption* option = session::FindNamedOption(e.key);
        if (!option) continue;
        // The pipe typed the diameter; the point names the pipe instead.
        if (option->opt == session::Opt::Diameter && !pipeName.empty()) continue;
        point.options[option->opt] = e.value;
    }
    // A box keeps the text the user typed, also one it read only in part
    // ("7,5" as 7) or one outside its physical range (a humidity of 150):
    // such a point replays its texts as typed, as the window computed.
    point.asTyped =
        !session::TypedValuesProblem(point.options, {.optionPrefix = "", .asTyped = "as-typed"})
             .empty() ||
        !frontend::FirstOutOfRange(window, "", "as-typed").empty();
    return point;
}

}  // namespace tarnvik::project
