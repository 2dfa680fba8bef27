// Where the window paints its logo: a fixed distance from the window's
// outer right and bottom edges, so a thicker frame moves it in the client
// area.
#include "ui/window_logo.h"

#include <gtest/gtest.h>

#include <string>

#include "named_case.h"

namespace tarnvik {
namespace {

struct LogoCase {
    const char* name;
    int outerWidth, outerHeight;
    int x, y;
};

class LogoTopLeftTest : public testing::TestWithParam<LogoCase> {};

TEST_P(LogoTopLeftTest, FromTheOuterEdges) {
    const LogoCase& c = GetParam();
    const PixelPoint at = LogoTopLeft(c.outerWidth, c.outerHeight, 139, 45);
    EXPECT_EQ(at.x, c.x);
    EXPECT_EQ(at.y, c.y);
}

INSTANTIATE_TEST_SUITE_P(Windows, LogoTopLeftTest,
                         testing::Values(LogoCase{"client_area_only", 707, 564, 438, 459},
                                         LogoCase{"with_a_frame_and_caption", 723, 620, 454, 515}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(LogoKeyPixel, IsInsideTheBitmap) {
    EXPECT_EQ(kLogoKeyPixel.x, 10);
    EXPECT_EQ(kLogoKeyPixel.y, 10);
}

}  // namespace
}  // namespace tarnvik
