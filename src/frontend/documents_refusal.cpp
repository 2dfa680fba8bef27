/*
 * Refuses documents only while the enabled process pressure box holds a value that the window,
 * reading it as a float, finds below -1.
 */
#include "frontend/documents_refusal.h"

#include "core/control_ids.h"
#include "core/float_text.h"
#include "core/numbers.h"

namespace tarnvik::frontend {

std::string WhyNoDocuments(const dialog::Dialog& window) {
    if (!window.IsEnabled(id::kProcessPressure)) return "";
    const std::string& text = window.GetText(id::kProcessPressure);
    // The window's own check, on the float it reads.
    if (!(static_cast<float>(ParseNumber(text)) < -1.0f)) return "";
    return "The process pressure box holds " + WindowNumberText(text) +
           " bar(g), below -1 bar(g), which the window rejects (\"Pressure is not correct!\"): "
           "the results it shows belong to the pressure before. Correct the process pressure "
           "first.";
}

}  // namespace tarnvik::frontend
