/*
 * Loads the logo bitmap on each call and takes the colour of its key pixel as the colour to leave
 * out. It then draws the bitmap scaled from 96 DPI to the dialog's DPI, at the place LogoTopLeft
 * gives for the outer size at 100 %, and releases the memory DC and the bitmap before returning.
 */
#include "logo_painter.h"

#include "resources/resource_ids.h"
#include "ui/window_logo.h"

namespace tarnvik::windows {

void PaintLogo(HINSTANCE instance, HDC dc, const RECT& outer, UINT dpi) {
    auto* bitmap = static_cast<HBITMAP>(
        LoadImageW(instance, MAKEINTRESOURCEW(IDB_LOGO), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
    if (!bitmap) return;
    BITMAP info{};
    GetObjectW(bitmap, sizeof info, &info);
    HDC memory = CreateCompatibleDC(dc);
    HGDIOBJ previous = SelectObject(memory, bitmap);
    // The key pixel must lie inside the bitmap; a smaller bitmap draws nothing.
    if (info.bmWidth > kLogoKeyPixel.x && info.bmHeight > kLogoKeyPixel.y) {
        const COLORREF key = GetPixel(memory, kLogoKeyPixel.x, kLogoKeyPixel.y);
        const int scale = static_cast<int>(dpi);
        // The place at 100 %, from the outer size at 100 %, then scaled.
        const PixelPoint at =
            LogoTopLeft(MulDiv(outer.right - outer.left, 96, scale),
                        MulDiv(outer.bottom - outer.top, 96, scale), info.bmWidth, info.bmHeight);
        // Each 100 % value is scaled by dpi/96: at 144 DPI a 40-pixel offset becomes 60 and a
        // 100-pixel width 150.
        TransparentBlt(dc, MulDiv(at.x, scale, 96), MulDiv(at.y, scale, 96),
                       MulDiv(info.bmWidth, scale, 96), MulDiv(info.bmHeight, scale, 96), memory, 0,
                       0, info.bmWidth, info.bmHeight, key);
    }
    // The bitmap is selected out again before the DC and the bitmap are deleted.
    SelectObject(memory, previous);
    DeleteDC(memory);
    DeleteObject(bitmap);
}

}  // namespace tarnvik::windows
