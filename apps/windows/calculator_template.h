// The calculator window's dialog template, made at run time from the
// library's template table: every control with its identifier, caption,
// geometry in dialog units, group and tab marks, in template order, so
// that the dialog manager gives the window its Enter and Escape, tab
// order and radio groups.
#pragma once

#include <windows.h>

#include "dialog/dialog.h"
#include "template_bytes.h"

namespace tarnvik::windows {

// The item of one control of the window: its class and styles by kind,
// the width the presentation facts draw it at, the marks as WS_GROUP and
// WS_TABSTOP. Radios are plain BS_RADIOBUTTON: the dialog model decides
// every check, and the view mirrors it.
DialogItem CalculatorItem(const dialog::Control& control);

// The whole template for the window's model (its controls in template
// order): a fixed-size popup with caption bar, system menu and modal
// frame, no minimise or maximise box, its own taskbar button, in 8-point
// "MS Shell Dlg" with DS_SETFONT (DS_SHELLFONT would take Tahoma, in
// which twelve captions wrap).
TemplateBytes CalculatorTemplate(const dialog::Dialog& model);

}  // namespace tarnvik::windows
