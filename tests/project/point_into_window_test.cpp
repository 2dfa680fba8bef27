// Choosing a point in a window the user works in: the window shows what a
// fresh window shows for the point, or stays exactly as it was.
#include "project/point_into_window.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/control_ids.h"
#include "project/point_results.h"
#include "session/session.h"

namespace tarnvik::project {
namespace {

// What a view can show of a control.
struct Shown {
    int id;
    std::string text;
    bool enabled;
    bool checked;
    std::vector<std::string> items;
    int selection;
    // The defaulted comparison covers every field, so a control that differs only in enabled,
    // checked, its items or its selection makes two windows unequal.
    bool operator==(const Shown&) const = default;
};
// Controls are listed in the order Controls() gives them, so equal lists also require the same
// controls in the same order.
std::vector<Shown> ShownBy(const dialog::Dialog& window) {
    std::vector<Shown> shown;
    for (const dialog::Control& c : window.Controls())
        shown.push_back({c.id, c.text, c.enabled, c.checked, c.items, c.selection});
    return shown;
}

// Every point here has the tag P-1 and no pipe unless a test sets one.
MeasuringPoint Point(std::vector<std::pair<session::Opt, std::string>> options) {
    MeasuringPoint point;
    point.tag = "P-1";
    for (auto& [opt, value] : options) point.options[opt] = value;
    return point;
}

// A window the user has already worked in, its message boxes recorded.
struct LiveWindow {
    LiveWindow() {
        // Each message box is recorded as "caption: text" instead of being shown, so a test can
        // count the boxes and check their caption.
        dlg.Window().SetMessageBoxHook([this](std::string_view text, std::string_view caption) {
            messages.push_back(std::string(caption) + ": " + std::string(text));
        });
        // Initialised before typing; the typed process pressure of 3 makes this window differ from
        // a fresh one, so matching a fresh window later proves the point replaced the user's
        // input.
        dlg.OnInitDialog();
        dlg.Window().UserType(id::kProcessPressure, "3");
    }
    // The tests expect this name both from ApplicationName() and as the caption of the window's
    // message boxes.
    CTarnvikDlg dlg{"Tarnvik Calculator"};
    std::vector<std::string> messages;
};

TEST(PointIntoWindow, ShowsWhatAFreshWindowShowsForThePoint) {
    LiveWindow live;
    const MeasuringPoint point = Point({{session::Opt::Sensor, "QA70"},
                                        {session::Opt::Gas, "Air"},
                                        {session::Opt::Unit, "kg/h"},
                                        {session::Opt::ProcessPressure, "7.5"}});
    // The reference: a fresh session given the same point, with which the live window must agree
    // control by control.
    session::Session fresh;
    std::string pipeName;
    ASSERT_EQ(ApplyPointInputs(fresh, point, pipeName), "");

    // A higher revision afterwards shows the load was made as a change that views are told of.
    const std::uint64_t before = live.dlg.Window().Revision();
    const LoadedPoint loaded = LoadPointIntoWindow(live.dlg, point);
    ASSERT_EQ(loaded.error, "");
    EXPECT_EQ(ShownBy(live.dlg.Window()), ShownBy(fresh.Window()));
    EXPECT_GT(live.dlg.Window().Revision(), before) << "views would not mirror the point";

    // Still the user's window: its own name and message boxes.
    EXPECT_EQ(live.dlg.ApplicationName(), "Tarnvik Calculator");
    // A negative pressure typed by the user still raises a message box in the live window, and its
    // caption is still the application's name.
    live.dlg.Window().UserType(id::kProcessPressure, "-2");
    ASSERT_EQ(live.messages.size(), 1u);
    // rfind from position 0 checks only the prefix; the message text after the caption is not
    // fixed here.
    EXPECT_EQ(live.messages[0].rfind("Tarnvik Calculator: ", 0), 0u) << live.messages[0];
}

TEST(PointIntoWindow, RefusedPointLeavesTheWindowAsItWas) {
    // Two refusals of different kinds: a section DN999 for QA60, and a negative process pressure
    // of -2.
    for (const MeasuringPoint& point :
         {Point({{session::Opt::Sensor, "QA60"}, {session::Opt::Section, "DN999"}}),
          Point({{session::Opt::Sensor, "QA70"},
                 {session::Opt::Unit, "kg/h"},
                 {session::Opt::ProcessPressure, "-2"}})}) {
        LiveWindow live;
        const std::vector<Shown> before = ShownBy(live.dlg.Window());
        const LoadedPoint loaded = LoadPointIntoWindow(live.dlg, point);
        // The refusal comes from the point's inputs, not from a disabled control, so the error
        // must not mention "disabled".
        EXPECT_NE(loaded.error, "");
        EXPECT_EQ(loaded.error.find("disabled"), std::string::npos) << loaded.error;
        EXPECT_EQ(loaded.pipeName, "");
        // Every control must show exactly what it did before, including the user's typed 3, and no
        // message box may appear.
        EXPECT_EQ(ShownBy(live.dlg.Window()), before) << loaded.error;
        EXPECT_TRUE(live.messages.empty()) << "the user's window showed a message for the point";
    }
}

// With a pipe given, the load types that pipe's diameter into the diameter box and returns the
// pipe's name.
TEST(PointIntoWindow, NamesThePipeItTypedTheDiameterOf) {
    LiveWindow live;
    MeasuringPoint point = Point({{session::Opt::Sensor, "QA30"}, {session::Opt::Range, "M"}});
    point.pipe = "2in sch40";
    const LoadedPoint loaded = LoadPointIntoWindow(live.dlg, point);
    ASSERT_EQ(loaded.error, "");
    EXPECT_FALSE(loaded.pipeName.empty());
    EXPECT_NE(live.dlg.Window().GetText(id::kDiameter), "");
}

}  // namespace
}  // namespace tarnvik::project
