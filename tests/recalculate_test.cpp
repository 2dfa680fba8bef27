/*
 * Window tests of the recalculation: each test chooses a sensor or gas or types into a box, then
 * compares the dialog's box texts and state with values worked out here. They pin the start-up
 * defaults and the cut-off velocity referred to process conditions. They also pin minimum flow as
 * maximum flow over a per-type divisor, the fixed velocity for helium and hydrogen, decimal-comma
 * reading, and "N/A" for values that are no finite number. A process pressure below -1 brings up a
 * message and skips the recalculation, but the box keeps the text for the next one.
 */
#include <cmath>

#include "core/numbers.h"
#include "window_fixture.h"

namespace tarnvik {
namespace {

using testing_support::WindowTest;

class Recalculate : public WindowTest {};

TEST_F(Recalculate, StartUpShowsQA10AtItsDefaults) {
    // QA10, DN8 (15.0 mm), range S (35.73 sm/s), Air, l/min, standard reference.
    EXPECT_EQ(text(id::kDiameter), "15.0");
    EXPECT_EQ(text(id::kProfileFactor), "0.660");
    EXPECT_EQ(text(id::kMaxFlow), "250.0");
    EXPECT_EQ(text(id::kMaxFlowUnit), "sl/min");
    EXPECT_EQ(text(id::kMinFlow), "5.0");  // divisor 50
    EXPECT_EQ(text(id::kMinFlowUnit), "sl/min");
    EXPECT_EQ(text(id::kMaxVelocity), "35.7");
    EXPECT_EQ(text(id::kVelocityUnit), "sm/s");
    EXPECT_EQ(text(id::kCutoffVelocity), "N/A");
    EXPECT_EQ(text(id::kCutoffVelocityUnit), "m/s");
    EXPECT_EQ(text(id::kStatusLine), "");
}

// The referral of the cut-off velocity to process conditions, done the way
// the window does it, to pin the value before the referral.
float ReferToProcess(float cutoff, float processTemperature, float processPressure) {
    // The cut-off is scaled by the absolute process temperature, then divided by 293.15 and by the
    // process pressure. Floats are rounded at the same steps as in the window, so a tolerance of
    // 2e-6 is enough.
    const float t = static_cast<float>((processTemperature + 273.15) * cutoff);
    return t * 1000.0f / 1000.0f / static_cast<float>(20.0f + 273.15) / processPressure;
}

TEST_F(Recalculate, QA70CutoffVelocityFromProcessConditions) {
    ChooseSensor("QA70");
    // The arguments are the window's values after QA70 is chosen. Choosing cut-off 30 then raises
    // the shown velocity from 2.9 to 4.4 and stores 30 as the factor.
    EXPECT_NEAR(state().CutoffVelocity, ReferToProcess(19.62526f, 35.0f, 7.01325f), 2e-6);
    EXPECT_EQ(text(id::kCutoffVelocity), "2.9");
    ASSERT_TRUE(window().UserChoose(id::kCutoffList, "30"));
    EXPECT_EQ(text(id::kCutoffVelocity), "4.4");
    EXPECT_EQ(state().CutoffFactor, 30.0f);
}

// One type and its divisor. The name is separate from the sensor because gtest parameter names may
// not contain the hyphen in "QA20-V".
struct DivisorCase {
    const char* name;
    const char* sensor;
    int divisor;
};

class MinimumFlow : public WindowTest, public ::testing::WithParamInterface<DivisorCase> {};

TEST_P(MinimumFlow, IsTheMaximumFlowOverTheTypesDivisor) {
    ChooseSensor(GetParam().sensor);
    // The division is done in double and rounded to float once, so EXPECT_EQ can demand exact
    // equality. Example: QA10 gives 250.0 / 50 = 5.0, as in the start-up test.
    const float expected =
        static_cast<float>(static_cast<double>(state().maxFlow) / GetParam().divisor);
    EXPECT_EQ(state().minFlow, expected);
    EXPECT_EQ(text(id::kMinFlow), FormatFixed(expected, 1));
    // None of the listed types shows a cut-off velocity.
    EXPECT_EQ(text(id::kCutoffVelocity), "N/A");
}

INSTANTIATE_TEST_SUITE_P(
    Types, MinimumFlow,
    ::testing::Values(DivisorCase{"QA10", "QA10", 50}, DivisorCase{"QA20", "QA20", 100},
                      DivisorCase{"QA20V", "QA20-V", 100}, DivisorCase{"QA30", "QA30", 250},
                      DivisorCase{"QA40", "QA40", 250}, DivisorCase{"QA50", "QA50", 250},
                      DivisorCase{"QA60", "QA60", 250}, DivisorCase{"QA80", "QA80", 250}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Recalculate, HeliumAndHydrogenUseFiftyTwoStandardMetresPerSecond) {
    for (const char* gas : {"He", "H2"}) {
        SCOPED_TRACE(gas);
        // Whatever type, section and range: the same velocity (both gas
        // factor tables hold 1.0 for these gases).
        std::vector<std::string> shown;
        // For He and H2, the maximum velocity text must be the same for QA30 with S and HS, QA60
        // with DN80, and QA80. The gas is chosen again after each sensor change.
        ChooseSensor("QA30");
        ChooseGas(gas);
        shown.push_back(text(id::kMaxVelocity));
        ASSERT_TRUE(window().UserChoose(id::kRange, "HS"));
        shown.push_back(text(id::kMaxVelocity));
        ChooseSensor("QA60");
        ChooseGas(gas);
        ASSERT_TRUE(window().UserChoose(id::kSection, "DN80"));
        shown.push_back(text(id::kMaxVelocity));
        ChooseSensor("QA80");
        ChooseGas(gas);
        shown.push_back(text(id::kMaxVelocity));
        for (const std::string& v : shown) EXPECT_EQ(v, shown[0]);

        // QA70 refers 52.0 sm/s to norm conditions (0 C, 1013.2 hPa) alone.
        ChooseSensor("QA70");
        ChooseGas(gas);
        ASSERT_TRUE(window().UserChoose(id::kRange, "HS"));
        // k is 273.15 over 1013.2 times 293.15, computed in float, so k times 52 sm/s must match
        // the state exactly.
        const float k = 1000.0f * static_cast<float>(0.0f + 273.15) / (1013.2f * 293.15f);
        EXPECT_EQ(state().maxVelocity, k * 52.0f);
    }
}

TEST_F(Recalculate, DiameterTakesADecimalComma) {
    ChooseSensor("QA30");
    // The diameter box reads a comma as a decimal point and shows a dot instead. With several
    // commas, reading stops at the second one, so "1,2,3" reads as 1.2 while the box shows
    // "1.2.3".
    Type(id::kDiameter, "12,5");
    EXPECT_EQ(state().diameter, 12.5f);
    EXPECT_EQ(text(id::kDiameter), "12.5");
    Type(id::kDiameter, "1,2,3");
    EXPECT_EQ(state().diameter, 1.2f);
    EXPECT_EQ(text(id::kDiameter), "1.2.3");
}

TEST_F(Recalculate, OtherBoxesEndTheNumberAtAComma) {
    ChooseSensor("QA30");
    Click(id::kCustomReference);
    // In the reference temperature box, the number ends at the comma, so "20,5" reads as 20 and
    // gives the same maximum flow as "20".
    Type(id::kReferenceTemperature, "20,5");
    const std::string commaResult = text(id::kMaxFlow);
    Type(id::kReferenceTemperature, "20");
    EXPECT_EQ(text(id::kMaxFlow), commaResult);
    EXPECT_EQ(text(id::kReferenceTemperature), "20");
}

TEST_F(Recalculate, ZeroDiameterShowsZeroFlowAndNoMinimum) {
    for (const char* sensor : {"QA30", "QA70", "QA90"}) {
        ChooseSensor(sensor);
        // A zero diameter gives 0.0 flow and no minimum. QA70 and QA90 still show 2.9, so the
        // cut-off velocity does not follow the diameter.
        Type(id::kDiameter, "0");
        SCOPED_TRACE(sensor);
        EXPECT_EQ(text(id::kMaxFlow), "0.0");
        EXPECT_EQ(text(id::kMinFlow), "N/A");
        if (std::string(sensor) != "QA30") {
            EXPECT_EQ(text(id::kCutoffVelocity), "2.9");
        }
    }
}

// Below zero absolute, the cut-off velocity is NaN and shows as N/A, and so does the minimum flow.
TEST_F(Recalculate, NegativeAbsolutePressureGivesNoCutoffAndNoMinimum) {
    ChooseSensor("QA70");
    Type(id::kInletPressure, "0.5");
    Type(id::kProcessPressure, "-0.9");  // -0.4 bar absolute
    EXPECT_EQ(text(id::kCutoffVelocity), "N/A");
    EXPECT_EQ(text(id::kMinFlow), "N/A");
    EXPECT_TRUE(std::isnan(state().CutoffVelocity));
}

TEST_F(Recalculate, EmptyInletPressureMakesTheGaugeValueAbsolute) {
    ChooseSensor("QA70");
    Type(id::kInletPressure, "");
    // With the inlet pressure empty, typing 7.01325 as process pressure must give the same cut-off
    // velocity as a fresh dialog's QA70 defaults.
    Type(id::kProcessPressure, "7.01325");
    CTarnvikDlg other;
    other.OnInitDialog();
    ASSERT_TRUE(other.Window().UserChoose(id::kSensorType, "QA70"));
    EXPECT_EQ(text(id::kCutoffVelocity), other.Window().GetText(id::kCutoffVelocity));
}

TEST_F(Recalculate, ValuesThatAreNoNumberShowNotAvailable) {
    ChooseSensor("QA30");
    Type(id::kDiameter, "1e39");  // infinite as a float
    EXPECT_EQ(text(id::kMaxFlow), "N/A");
    EXPECT_EQ(text(id::kMinFlow), "N/A");
    Type(id::kDiameter, "nan");
    EXPECT_EQ(text(id::kProfileFactor), "N/A");
    EXPECT_EQ(text(id::kMaxFlow), "N/A");
    ChooseGas("Others");
    Type(id::kDiameter, "50");
    Type(id::kGasConstant, "0");  // the gas-constant ratio becomes infinite
    EXPECT_EQ(text(id::kMaxFlow), "N/A");
    EXPECT_EQ(text(id::kMaxVelocity), "N/A");
}

class ProcessPressureCheck : public WindowTest {
  protected:
    ProcessPressureCheck() { ChooseSensor("QA70"); }
};

// -1 is accepted without a message. -1.5 brings up one message with the caption "tarnvik" and
// leaves the recalculation count and the results untouched.
TEST_F(ProcessPressureCheck, MinusOneRecalculatesBelowItShowsTheMessage) {
    Type(id::kProcessPressure, "-1");
    EXPECT_TRUE(messages.empty());
    const std::string atMinusOne = text(id::kMaxFlow);
    const long runs = state().recalculations;
    Type(id::kProcessPressure, "-1.5");
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], "Pressure is not correct!");
    EXPECT_EQ(captions[0], "tarnvik");
    EXPECT_EQ(state().recalculations, runs);
    EXPECT_EQ(text(id::kMaxFlow), atMinusOne);
    EXPECT_EQ(text(id::kProcessPressure), "-1.5");  // the box keeps the rejected text
}

TEST_F(ProcessPressureCheck, TypingCharacterByCharacter) {
    Type(id::kProcessPressure, "");
    const long runs = state().recalculations;
    ASSERT_TRUE(window().UserTypeChars(id::kProcessPressure, "-1."));
    // Each typed character recalculates, and "-", "-1" and "-1." all pass. The "5" makes -1.5,
    // which is refused with a message and no recalculation.
    EXPECT_EQ(state().recalculations, runs + 3);  // "-", "-1", "-1."
    EXPECT_TRUE(messages.empty());
    ASSERT_TRUE(window().UserTypeChars(id::kProcessPressure, "5"));
    EXPECT_EQ(state().recalculations, runs + 3);
    EXPECT_EQ(messages.size(), 1u);
}

TEST_F(ProcessPressureCheck, ARejectedTextIsUsedByTheNextRecalculation) {
    Type(id::kProcessPressure, "-1.5");
    ASSERT_EQ(messages.size(), 1u);
    // A change to another box recalculates with the refused text still in the process-pressure
    // box.
    Type(id::kProcessTemperature, "20");
    EXPECT_EQ(text(id::kCutoffVelocity), "N/A");  // -1.5 + 1.01325 < 0 bar absolute
}

// Without OnInitDialog, Recalculate changes nothing. Every box other than the diameter keeps its
// initial text: input and output boxes stay empty, the others keep their caption, and the count
// stays at 0.
TEST(RecalculateDisabled, ChangesNoBox) {
    CTarnvikDlg dlg;
    auto& w = dlg.Window();
    w.SetText(id::kDiameter, "25");
    dlg.Recalculate();
    for (const auto& c : w.Controls()) {
        if (c.id == id::kDiameter) continue;
        EXPECT_EQ(c.text, c.row->kind == dialog::ControlKind::InputBox ||
                                  c.row->kind == dialog::ControlKind::OutputBox
                              ? ""
                              : std::string(c.row->caption))
            << c.id;
    }
    EXPECT_EQ(dlg.State().recalculations, 0);
}

TEST_F(Recalculate, TransfersWithoutChangesWriteNothing) {
    // Loading and then storing the bound texts with no change in between leaves the window's
    // revision unchanged, so no box is rewritten.
    dlg.LoadBoundTexts();
    const auto revision = window().Revision();
    dlg.StoreBoundTexts();
    EXPECT_EQ(window().Revision(), revision);
}

}  // namespace
}  // namespace tarnvik
