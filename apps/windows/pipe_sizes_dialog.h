// The "Pipe sizes" dialog: the pipes of EN 10255 and ASME B36.10M and
// B36.19M with outside diameter, wall and inner diameter, a filter box
// that takes a name as it is written (`2" sch40`, `DN50 M`) or part of
// one (`sch 80s`, `STD`) through the library's pipe filter, and "Use
// inner diameter". While the window's diameter box takes no pipe, the
// dialog says why and the button stays off.
#pragma once

#include <windows.h>

#include <string>

#include "sizing/pipe_dimensions.h"

namespace tarnvik::windows {

// The chosen pipe, or null when the dialog was closed.
const sizing::PipeSize* ChoosePipe(HINSTANCE instance, HWND owner, bool allowed,
                                   const std::wstring& whyNot);

}  // namespace tarnvik::windows
