// The calculation as text for the clipboard: one line per input and per
// result, "label TAB value TAB unit", so that it pastes into a spreadsheet
// as three columns; an input the window read differently from its text
// adds a fourth cell that says so.
#pragma once

#include <string>

#include "session/calculation_context.h"

namespace tarnvik::frontend {

// Inputs first, then the five results, in the context's order. An input's
// unit is the one its caption ends with ("Process pressure (bar(g))" gives
// "Process pressure" and "bar(g)"); radios show their caption. A tab or a
// line break inside a text becomes a space, so no cell spills into the
// next. Lines end with "\n". Where the window read a box differently
// from its text, the value is the number it read and a fourth cell says
// `typed "7,5", read as 7`; a converted unit's says `typed "100 psig"`.
std::string CopiedResultsText(const CalculationContext& context);

}  // namespace tarnvik::frontend
