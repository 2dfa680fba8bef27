/*
 * Makes result-text fonts scaled to a dialog's DPI. DialogDpi estimates the DPI from dialog units,
 * ResultLogFont describes the font, and ResultFonts owns a regular and a bold HFONT, hands them
 * out by role and deletes both.
 */
#include "result_fonts.h"

namespace tarnvik::windows {

UINT DialogDpi(HWND dialog) {
    RECT base{0, 0, 4, 8};
    MapDialogRect(dialog, &base);
    // Eight vertical dialog units are taken as 13 pixels at 96 DPI, so 26 pixels give 192; zero
    // falls back to 96.
    return base.bottom > 0 ? static_cast<UINT>(MulDiv(96, base.bottom, 13)) : 96;
}

LOGFONTW ResultLogFont(UINT dpi, bool bold) {
    LOGFONTW font{};
    // 20 pixels at 96 DPI, 30 at 144.
    font.lfHeight = MulDiv(20, static_cast<int>(dpi), 96);
    font.lfWeight = bold ? FW_BOLD : 0;
    font.lfCharSet = 0;
    font.lfOutPrecision = OUT_DEFAULT_PRECIS;
    font.lfClipPrecision = CLIP_DEFAULT_PRECIS;
    font.lfQuality = DEFAULT_QUALITY;
    font.lfPitchAndFamily = DEFAULT_PITCH;
    return font;
}

ResultFonts::ResultFonts(UINT dpi) : dpi_(dpi) {
    const LOGFONTW result = ResultLogFont(dpi, false);
    const LOGFONTW bold = ResultLogFont(dpi, true);
    result_ = CreateFontIndirectW(&result);
    bold_ = CreateFontIndirectW(&bold);
}

ResultFonts::~ResultFonts() {
    if (result_) DeleteObject(result_);
    if (bold_) DeleteObject(bold_);
}

HFONT ResultFonts::For(dialog::FontRole role) const {
    switch (role) {
        case dialog::FontRole::Result:
            return result_;
        case dialog::FontRole::ResultBold:
            return bold_;
        // The Dialog role gets null.
        case dialog::FontRole::Dialog:
            break;
    }
    return nullptr;
}

}  // namespace tarnvik::windows
