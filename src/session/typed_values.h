// Typed values the window would read only in part, or not at all. The
// window reads a box's text up to where a number ends and takes what it
// got: "7,5" is 7, "2in" is 2 mm, "abc" and the empty text are 0. A user
// at the window sees the result change as they type; a script does not,
// so the command line refuses such values unless it is asked to type
// them as they are.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "session/named_options.h"

namespace tarnvik::session {

// How the caller names the way to type values as they are, for the
// message: "--as-typed" on the command line, "\"as-typed\": true" in a
// batch line.
struct StrictNaming {
    std::string_view optionPrefix;  // "--" or ""
    std::string_view asTyped;
};

// Empty when the window reads the whole value of a typed option (white
// space around it aside; the diameter also with a decimal comma); else
// what the window would read and what to write instead. Options that are
// not typed into a box are never refused here.
std::string TypedValueProblem(Opt opt, std::string_view value, const StrictNaming& naming);

// A value given with its unit ("100 psig", "2.067in") and typed into its
// box converted into the box's unit.
struct ConvertedValue {
    Opt opt;
    std::string typed;      // as given
    std::string converted;  // as typed into the box
    std::string note;       // how the unit was taken, where it matters
};

// Converts every typed option whose value the window would read only in
// part and whose rest is a unit its box knows (OfferConversion), and the
// extra diameters alike. The conversions of the options, in the order of
// application; the diameters' are not listed.
std::vector<ConvertedValue> ConvertNamedUnits(OptionValues& values,
                                              std::vector<std::string>* diameters = nullptr);

// The first problem of the typed options in values, in the order of
// application, then of the extra diameters (a table's or finder's list).
std::string TypedValuesProblem(const OptionValues& values, const StrictNaming& naming,
                               const std::vector<std::string>& diameters = {});

}  // namespace tarnvik::session
