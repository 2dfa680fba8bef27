// The result area's two fonts: 20 pixels high in a dialog of 6 x 13 px
// base units (8-point "MS Shell Dlg" at 96 dots per inch) in the
// platform's default face, normal and bold, made with CreateFontIndirectW.
// At another scale they grow with the dialog's own base units, so they
// keep their room beside the captions the dialog manager scaled; they are
// made once, and again only when the window moves to a monitor of another
// scale (WM_DPICHANGED), so they stay crisp.
#pragma once

#include <windows.h>

#include "dialog/dialog.h"

namespace tarnvik::windows {

class ResultFonts {
  public:
    // Both fonts for a dialog at dpi (96 = 100 %; see DialogDpi). A window that changes its DPI
    // makes new fonts, sets them on its controls, and only then lets the
    // old ones go.
    explicit ResultFonts(UINT dpi);
    ~ResultFonts();
    ResultFonts(const ResultFonts&) = delete;
    ResultFonts& operator=(const ResultFonts&) = delete;

    // The font of a role; null for the dialog's own font, which the
    // template sets.
    HFONT For(dialog::FontRole role) const;
    UINT Dpi() const { return dpi_; }

  private:
    HFONT result_ = nullptr;
    HFONT bold_ = nullptr;
    UINT dpi_ = 96;
};

// The scale of a dialog as dots per inch: 96 where its vertical dialog
// base unit is 13 px, the unit the window was drawn for.
UINT DialogDpi(HWND dialog);

// The LOGFONTW of a result font at dpi: height 20 px at 96 dpi (the
// character cell), width, escapement and orientation 0, weight 0 or 700,
// not italic, underlined or struck out, character set 0, default
// precisions, quality and pitch, no face name.
LOGFONTW ResultLogFont(UINT dpi, bool bold);

}  // namespace tarnvik::windows
