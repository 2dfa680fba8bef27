// "Add this calculation" takes a point from what a window shows; the
// point recalculates to exactly that.
#include "project/point_from_window.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "named_case.h"
#include "project/point_results.h"
#include "session/session.h"

namespace tarnvik::project {
namespace {

using tarnvik::PrintTo;

// One case of a point built from window inputs; the test applies the actions to a fresh session,
// reads a point back from the window and requires that replaying it gives the same results and the
// same count of inputs.
struct WindowCase {
    const char* name;
    // Copied into the given point's options and then applied to the window together; the start_up
    // case has none and so checks the window exactly as it opens.
    std::vector<std::pair<session::Opt, std::string>> actions;  // as a user types or chooses
    // When set, the point read back must carry the pipe name that ApplyPointInputs reported in
    // pipeName, not this text, so "2in sch40" is compared against that name; when empty, the point
    // read back must have no pipe at all.
    std::optional<std::string> pipe;
    // The flag expected on the point read back, since the given point is always applied as typed;
    // it is true only for the comma decimal "7,5" and the out-of-range diameter.
    bool asTyped;  // the point must replay its texts as typed
};

class PointFromAWindow : public testing::TestWithParam<WindowCase> {};

TEST_P(PointFromAWindow, RecalculatesToWhatTheWindowShows) {
    const WindowCase& c = GetParam();
    session::Session window;
    std::string pipeName;
    MeasuringPoint given;
    for (const auto& [opt, value] : c.actions) given.options[opt] = value;
    given.pipe = c.pipe;
    // Set for every case so that inputs the window takes only as typed, such as "7,5" or a
    // diameter of 99999999, are still applied; the RefusedInputs cases in point_results_test show
    // both refused without it.
    given.asTyped = true;
    // An empty text means every input was taken; pipeName is filled here and is needed by
    // PointFromWindow below.
    ASSERT_EQ(ApplyPointInputs(window, given, pipeName), "");

    // Rebuilds the point from the window's state alone; pipeName lets it name the pipe whose
    // diameter the window shows.
    const MeasuringPoint point = PointFromWindow(window.Window(), pipeName);
    EXPECT_EQ(point.pipe, c.pipe ? std::optional(pipeName) : std::nullopt);
    EXPECT_EQ(point.asTyped, c.asTyped);
    // A separate evaluator replays the rebuilt point in a window of its own, so a match shows the
    // point carries everything the first window showed.
    PointEvaluator evaluator;
    const PointResults again = evaluator.Evaluate(point);
    ASSERT_TRUE(again.accepted) << again.error;
    EXPECT_EQ(again.results, window.Read());
    // Only the count of recorded inputs is compared: an input dropped or added while rebuilding
    // changes it even when the results agree.
    EXPECT_EQ(ReadCalculationContext(evaluator.Window(), again.pipeName).inputs.size(),
              ReadCalculationContext(window.Window(), pipeName).inputs.size());
}

// The lambda turns each case's name into the test name suffix, such as pipe_by_name, so a failure
// names its case.
INSTANTIATE_TEST_SUITE_P(
    Cases, PointFromAWindow,
    testing::Values(
        WindowCase{"start_up", {}, std::nullopt, false},
        WindowCase{"section_and_norm_unit",
                   {{session::Opt::Sensor, "QA60"},
                    {session::Opt::Section, "DN25"},
                    {session::Opt::Range, "L"},
                    {session::Opt::Unit, "Nm3/h"}},
                   std::nullopt,
                   false},
        WindowCase{"pipe_by_name",
                   {{session::Opt::Sensor, "QA30"}, {session::Opt::Range, "M"}},
                   "2in sch40",
                   false},
        WindowCase{"process_and_gas",
                   {{session::Opt::Sensor, "QA70"},
                    {session::Opt::Gas, "Air"},
                    {session::Opt::Unit, "kg/h"},
                    {session::Opt::FlowType, "fad"},
                    {session::Opt::ProcessPressure, "7.5"},
                    {session::Opt::InletPressure, "0.98"}},
                   std::nullopt,
                   false},
        WindowCase{"custom_reference",
                   {{session::Opt::Sensor, "QA40"},
                    {session::Opt::Reference, "custom"},
                    {session::Opt::ReferenceTemperature, "15"},
                    {session::Opt::ReferencePressure, "1013.25"}},
                   std::nullopt,
                   false},
        WindowCase{"read_in_part",
                   {{session::Opt::Sensor, "QA70"}, {session::Opt::ProcessPressure, "7,5"}},
                   std::nullopt,
                   true},
        WindowCase{"outside_physical_range",
                   {{session::Opt::Sensor, "QA30"}, {session::Opt::Diameter, "99999999"}},
                   std::nullopt,
                   true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tarnvik::project
