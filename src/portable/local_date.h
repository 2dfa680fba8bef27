// Today's date where the user is: the only date the library takes from
// the operating system, which knows the time zone.
#pragma once

#include <optional>

#include "core/civil_date.h"

namespace tarnvik::portable {

// Nothing when the system cannot tell.
std::optional<CivilDate> LocalDateToday();

}  // namespace tarnvik::portable
