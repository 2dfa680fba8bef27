// "Which sensor fits?" asked from beside a window: a flow range, a unit
// and diameters or pipes as a user writes them into a form, searched at
// the conditions the user has set in the window and at the reference
// conditions the chosen unit text names. The page asks it; the command
// line's `find` takes the same answer from the sensor finder.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "frontend/current_ranges.h"
#include "frontend/rows_table.h"
#include "session/calculation_context.h"
#include "sizing/sensor_finder.h"

namespace tarnvik::frontend {

// The diameters field: entries separated by ";", each a pipe's name or
// diameters in millimetres (several with white space between; a comma
// may be a decimal mark, as the diameter box reads "12,5" as 12.5).
struct DiameterEntries {
    std::vector<std::string> diameters;  // as typed into the diameter box
    std::vector<std::string> pipes;      // per diameter: the pipe's name, "" for a number
    std::string error;                   // for a name that names no single pipe
};
DiameterEntries ReadDiameterEntries(std::string_view text);

// The conditions a user has set in a window, for a search over every
// sensor type: the inputs that differ from what a fresh window shows for
// the same type. (Every input, defaults included, would leave out the
// types that cannot take it, such as QA20-V with its fixed reference
// conditions.) The search sets the type, its place, the unit and the
// reference conditions itself: the reference is the unit text's.
// Keeps what a fresh window shows for each type it was asked about.
class FinderConditions {
  public:
    std::vector<ContextEntry> Of(const CalculationContext& window);
    // A text that differs exactly where the conditions or the window's
    // reference conditions do: a search is due again when it changed, and
    // its words on the reference with it.
    std::string Key(const CalculationContext& window);

  private:
    const CalculationContext& FreshWindowOf(const std::string& sensor);
    std::vector<std::pair<std::string, CalculationContext>> fresh_;
};

// "With the window's Gas type N2, Process pressure (bar(g)) 7." or what
// holds without any.
std::string ConditionsSentence(const std::vector<ContextEntry>& conditions);
// A text that differs exactly where the conditions' keys or values do: a
// search is due again when it changed.
std::string ConditionsKey(const std::vector<ContextEntry>& conditions);

// The form as the user filled it in, texts as typed.
struct FinderForm {
    std::string minFlow;
    std::string maxFlow;
    std::string unit;       // as the finder's unit list offers it: "sm3/h", "Nm3/h", "kg/h"
    std::string diameters;  // see ReadDiameterEntries
};

struct FinderAnswer {
    std::string conditions;     // ConditionsSentence of the conditions searched at
    std::string conditionsKey;  // FinderConditions::Key of the window
    std::string reference;      // ReferenceSentence of the unit searched in
    // A request the finder refused, or a pipe name naming no single pipe;
    // nothing else but the conditions is set then.
    std::string error;
    // The fits, or when nothing fits the nearest with what they miss.
    std::optional<RowsTable> table;
    std::string nothing;  // without a table: "Nothing measures 5 to 400 m3/h."
    std::vector<NoteList> notes;
    // The flow range searched for, to mark on the current ranges' chart;
    // none after an error.
    std::optional<RequiredFlow> required;
    sizing::FindResult found;
};

// The search at the window's conditions, at the reference conditions
// of the form's unit text: never at the window's reference behind the
// user's back. The custom text ("m3/h") means the window's custom
// reference conditions, and is refused while the window has none.
// conditions keeps the fresh windows' inputs between searches.
FinderAnswer AnswerFinder(const CalculationContext& window, FinderConditions& conditions,
                          const FinderForm& form);

// A unit a search can be asked in, as the window can show it: with the
// reference conditions it names.
struct FinderUnit {
    std::string text;   // the form's unit: "sm3/h", "Nm3/h", "m3/h" (custom), "kg/h"
    std::string label;  // as a list shows it: "m3/h (custom reference: 15.0 °C, 1013.25 hPa)"
};

// Each unit of the window in its order, a volume unit at standard and at
// norm reference conditions and, while the window is at custom reference
// conditions, at those; a mass unit once.
std::vector<FinderUnit> FinderUnits(const CalculationContext& window);

// Which reference conditions a search in unit takes, in words, and where
// the window's differ, which unit text would search at those:
// "Flows at standard reference conditions (20 °C, 1000 hPa), as sm3/h
// says. The window is at norm reference conditions: choose Nm3/h for
// them."
std::string ReferenceSentence(const CalculationContext& window, std::string_view unit);

}  // namespace tarnvik::frontend
