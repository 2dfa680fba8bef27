// Where the calculator window paints its logo, and which of the logo's
// colours is see-through. Every driver places and keys it alike.
#pragma once

namespace tarnvik {

struct PixelPoint {
    int x = 0;
    int y = 0;
};

// The logo bitmap's pixel whose colour is drawn as transparent (its
// background); every other colour, pure white included, is drawn.
inline constexpr PixelPoint kLogoKeyPixel{10, 10};

// The top left corner of the logo in client coordinates, for a window whose
// outer size, frame and caption bar included, is outerWidth x outerHeight:
// a fixed distance from the outer right and bottom edges, so the distance
// from the client area's edges shrinks by the frame the desktop draws.
PixelPoint LogoTopLeft(int outerWidth, int outerHeight, int logoWidth, int logoHeight);

}  // namespace tarnvik
