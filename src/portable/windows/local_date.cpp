/*
 * Today's date by the local clock, from GetLocalTime; the result is never empty.
 */
#include "portable/local_date.h"

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

namespace tarnvik::portable {

std::optional<CivilDate> LocalDateToday() {
    SYSTEMTIME t{};
    GetLocalTime(&t);
    return CivilDate{t.wYear, t.wMonth, t.wDay};
}

}  // namespace tarnvik::portable
