// A control's accessible object with the name and description the
// library gives it. The standard object of an edit box or a list takes
// its name from the static text before it in the template's order, which
// for several boxes of the calculator window is another box's label (the
// template lists some labels after their boxes). A box answers
// WM_GETOBJECT with this wrapper around its standard object: the name and
// description are the library's, everything else the standard object's.
#pragma once

#include <windows.h>

#include <string>

namespace tarnvik::windows {

struct AccessibleLabel {
    std::wstring name;
    std::wstring description;  // empty: the standard object's
};

// The answer to WM_GETOBJECT (wParam, lParam) for control; 0 when the
// request is not for its client object, or the object cannot be made
// (the caller then lets the control answer).
LRESULT AnswerGetObject(HWND control, WPARAM wParam, LPARAM lParam, const AccessibleLabel& label);

}  // namespace tarnvik::windows
