// The library speaks UTF-8, Windows' wide-character calls UTF-16: the
// conversions at the boundary, and the text of a window.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

namespace tarnvik::windows {

std::wstring Wide(std::string_view utf8);
std::string Utf8(std::wstring_view wide);

// The window's text (GetWindowTextW), whole.
std::wstring WindowText(HWND window);

}  // namespace tarnvik::windows
