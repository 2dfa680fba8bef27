// The logo on the window's face: bitmap resource 146, loaded on every
// paint, its background colour (the pixel at column 10, row 10) left out
// with TransparentBlt, its top left corner placed by the window's OUTER
// size. At another scale than 100 % the bitmap, its place and the
// distances grow with the dialog (result_fonts.h, DialogDpi), so the
// picture keeps its place among the controls.
#pragma once

#include <windows.h>

namespace tarnvik::windows {

// Paints the logo on dc (the window's client area); outer is the window's
// rectangle, frame and caption bar included. Nothing is drawn when the
// bitmap cannot be loaded: the logo is an ornament. dpi is the dialog's
// scale (96 at 100 %).
void PaintLogo(HINSTANCE instance, HDC dc, const RECT& outer, UINT dpi);

}  // namespace tarnvik::windows
