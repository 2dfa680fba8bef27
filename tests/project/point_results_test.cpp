// A point's results come from replaying its inputs on a fresh window; a
// point the window refuses keeps its inputs and says why.
#include "project/point_results.h"

#include <gtest/gtest.h>

#include <string>

#include "named_case.h"
#include "session/session.h"
#include "session/typed_values.h"

namespace tarnvik::project {
namespace {

using tarnvik::PrintTo;

// Builds a point tagged FT-1 from option pairs; the range and pipe are left unset for the tests to
// add.
MeasuringPoint Point(std::initializer_list<std::pair<session::Opt, const char*>> options) {
    MeasuringPoint p;
    p.tag = "FT-1";
    for (const auto& [opt, value] : options) p.options[opt] = value;
    return p;
}

TEST(PointResults, AreWhatAFreshWindowShowsForTheInputs) {
    MeasuringPoint p = Point({{session::Opt::Sensor, "QA70"},
                              {session::Opt::Unit, "kg/h"},
                              {session::Opt::ProcessPressure, "7"}});
    session::Session fresh;
    // Apply on a fresh session is the reference; ASSERT_FALSE means it reported no refusal.
    session::OptionValues values = p.options;
    ASSERT_FALSE(fresh.Apply(values));
    PointEvaluator evaluator;
    // An earlier point must leave nothing behind in the window.
    evaluator.Evaluate(Point({{session::Opt::Sensor, "QA30"}, {session::Opt::Diameter, "80"}}));
    const PointResults r = evaluator.Evaluate(p);
    ASSERT_TRUE(r.accepted) << r.error;
    EXPECT_EQ(r.results, fresh.Read());
    // No required range was set, so no fit is judged.
    EXPECT_EQ(r.verdict.fit, Fit::NotAsked);
}

TEST(PointResults, TheHurriedPickDoesNotFit) {
    MeasuringPoint p = Point({{session::Opt::Sensor, "QA60"},
                              {session::Opt::Section, "DN25"},
                              {session::Opt::Range, "L"},
                              {session::Opt::Unit, "Nm3/h"}});
    // With 60 required and 45.3 shown, (60 - 45.3) / 45.3 is 32.45 %, which reads as 32 %.
    p.requiredMin = "5";
    p.requiredMax = "60";
    PointEvaluator evaluator;
    const PointResults r = evaluator.Evaluate(p);
    ASSERT_TRUE(r.accepted) << r.error;
    // The window shows 45.3 Nm3/h at norm conditions; the verdict reads
    // that text, not the digits behind it.
    EXPECT_EQ(r.results[session::result::kMaxFlow], "45.3");
    EXPECT_EQ(r.verdict.fit, Fit::DoesNotFit);
    EXPECT_EQ(r.verdict.reason, "required maximum 60 Nm3/h is 32 % above the sensor's 45.3 Nm3/h");
}

TEST(PointResults, APipeStandsForItsDiameter) {
    MeasuringPoint p = Point({{session::Opt::Sensor, "QA30"}});
    // The pipe text is read loosely: "2in sch40" resolves to the name "NPS 2 Sch 40", and that
    // pipe's diameter is recorded as the diameter input, 52.48.
    p.pipe = "2in sch40";
    PointEvaluator evaluator;
    const PointResults r = evaluator.Evaluate(p);
    ASSERT_TRUE(r.accepted) << r.error;
    EXPECT_EQ(r.pipeName, "NPS 2 Sch 40");
    ASSERT_NE(r.inputs.Input("diameter"), nullptr);
    EXPECT_EQ(r.inputs.Input("diameter")->value, "52.48");
}

// A point's inputs are taken as a batch line takes the same inputs: a
// value with its unit is converted, one outside its physical range counts
// only as typed.
TEST(PointResults, TakeTheInputsAsABatchLineDoes) {
    PointEvaluator evaluator;
    // "100 psig" carries its own unit; the point must give what Apply gives after
    // ConvertNamedUnits has converted the same options.
    const PointResults converted =
        evaluator.Evaluate(Point({{session::Opt::Sensor, "QA70"},
                                  {session::Opt::Unit, "kg/h"},
                                  {session::Opt::ProcessPressure, "100 psig"}}));
    ASSERT_TRUE(converted.accepted) << converted.error;
    session::OptionValues values;
    values[session::Opt::Sensor] = "QA70";
    values[session::Opt::Unit] = "kg/h";
    values[session::Opt::ProcessPressure] = "100 psig";
    session::ConvertNamedUnits(values);
    session::Session fresh;
    ASSERT_FALSE(fresh.Apply(values));
    EXPECT_EQ(converted.results, fresh.Read());

    MeasuringPoint wide =
        Point({{session::Opt::Sensor, "QA30"}, {session::Opt::Diameter, "99999999"}});
    // The same diameter is refused as out of its physical range unless the point is marked as
    // typed, as the outside_physical_range case below shows.
    wide.asTyped = true;
    const PointResults asTyped = evaluator.Evaluate(wide);
    EXPECT_TRUE(asTyped.accepted) << asTyped.error;
}

// error is a prefix: only the first characters of the actual error are compared, so any text after
// it may vary.
struct RefusedCase {
    const char* name;
    MeasuringPoint point;
    std::string error;
};

class RefusedInputs : public testing::TestWithParam<RefusedCase> {};

// A refused point has no results to judge: the verdict is Rejected and its reason is the error
// itself.
TEST_P(RefusedInputs, LeaveAPointWithoutResultsAndSayWhy) {
    PointEvaluator evaluator;
    const PointResults r = evaluator.Evaluate(GetParam().point);
    EXPECT_FALSE(r.accepted);
    EXPECT_EQ(r.verdict.fit, Fit::Rejected);
    EXPECT_EQ(r.error.substr(0, GetParam().error.size()), GetParam().error);
    EXPECT_EQ(r.verdict.reason, r.error);
}

// Adds a required maximum, so the refusal is seen to take the place of a fit verdict even when a
// range is asked for.
MeasuringPoint WithRange(MeasuringPoint p) {
    p.requiredMax = "100";
    return p;
}

// A point naming both a pipe and a diameter, which is refused as a conflict.
MeasuringPoint WithPipeAndDiameter() {
    MeasuringPoint p = Point({{session::Opt::Sensor, "QA30"}, {session::Opt::Diameter, "50"}});
    p.pipe = "NPS 2 Sch 40";
    return p;
}

// Each refusal names the input and its value first: for a message box its text follows, as in
// "Pressure is not correct!", while a disabled box, an unknown sensor or a value read in part is
// checked only as far as the input and its value.
INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedInputs,
    testing::Values(
        RefusedCase{"pressure_message_box",
                    WithRange(Point({{session::Opt::Sensor, "QA70"},
                                     {session::Opt::ProcessPressure, "-1.5"}})),
                    "process-pressure \"-1.5\": Pressure is not correct!"},
        RefusedCase{"disabled_box",
                    Point({{session::Opt::Sensor, "QA40"}, {session::Opt::Diameter, "50"}}),
                    "diameter \"50\""},
        RefusedCase{"unknown_sensor", Point({{session::Opt::Sensor, "QA99"}}), "sensor \"QA99\""},
        RefusedCase{"read_in_part",
                    Point({{session::Opt::Sensor, "QA70"}, {session::Opt::ProcessPressure, "7,5"}}),
                    "process-pressure \"7,5\""},
        RefusedCase{"unknown_pipe",
                    [] {
                        MeasuringPoint p = Point({{session::Opt::Sensor, "QA30"}});
                        p.pipe = "DN 999";
                        return p;
                    }(),
                    "pipe: "},
        RefusedCase{"pipe_and_diameter", WithPipeAndDiameter(),
                    "pipe and diameter cannot be given together"},
        RefusedCase{"outside_physical_range",
                    Point({{session::Opt::Sensor, "QA30"}, {session::Opt::Diameter, "99999999"}}),
                    "diameter \"99999999\" is out of its physical range"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tarnvik::project
