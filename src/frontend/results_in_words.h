// What the window's results and its status line say, as words to be read
// out: one text for a live region or a screen reader to announce after a
// change, where the window itself is a grid of separate boxes.
#pragma once

#include <string>

#include "dialog/dialog.h"
#include "session/calculation_context.h"

namespace tarnvik::frontend {

// The five results in the window's order, each with its unit:
// "Profile factor 0.756; Max. flow 290.0 sm3/h; ...; Cut-off velocity not
// available." A result the window shows as "N/A" is "not available".
std::string ResultsInWords(const CalculationContext& context);

// The status line's text with its alignment blanks collapsed; empty while
// it says nothing.
std::string StatusInWords(const dialog::Dialog& window);

}  // namespace tarnvik::frontend
