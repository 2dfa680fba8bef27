#include "ui/window_logo.h"

namespace tarnvik {

namespace {

// The logo's distance from the window's outer right and bottom edges.
constexpr int kRightOffset = 130;
constexpr int kBottomOffset = 60;

}  // namespace

PixelPoint LogoTopLeft(int outerWidth, int outerHeight, int logoWidth, int logoHeight) {
    return {outerWidth - logoWidth - kRightOffset, outerHeight - logoHeight - kBottomOffset};
}

}  // namespace tarnvik
