// How far apart two names are in typing slips, for every suggestion of a
// name the user may have meant: an option's value, a pipe's name.
#pragma once

#include <cstddef>
#include <string_view>

namespace tarnvik::session {

// The number of slips that turn one name into the other: a character
// added, dropped or changed, or two neighbouring characters swapped ("nsp"
// is one slip from "nps"). ASCII letters match without regard to case.
std::size_t EditDistance(std::string_view a, std::string_view b);

}  // namespace tarnvik::session
