/*
 * Tests the calculator dialog through the WindowTest fixture. They cover the state and controls
 * the window opens with, result fonts, ending by Enter or Escape, independent and copied windows,
 * and sameness under a decimal-comma locale. They also check the dialog template's rows and that
 * the direct handler lookup agrees with the event wiring table.
 */
#include "locale_guard.h"
#include "ui/calculator_template.h"
#include "ui/event_wiring.h"
#include "window_fixture.h"

namespace tarnvik {
namespace {

using testing_support::WindowTest;

class StartUp : public WindowTest {};

TEST_F(StartUp, LeavesTheStateTheWindowOpensWith) {
    EXPECT_EQ(state().SensorIndex, 0);
    EXPECT_EQ(window().GetSelection(id::kSensorType), 0);
    EXPECT_EQ(Items(id::kSensorType),
              (std::vector<std::string>{"QA10", "QA20", "QA30", "QA40", "QA50", "QA60", "QA70",
                                        "QA80", "QA20-V", "QA90"}));
    EXPECT_EQ(Items(id::kGasType), (std::vector<std::string>{"Air", "N2"}));
    EXPECT_EQ(window().GetSelection(id::kGasType), 0);
    EXPECT_EQ(Items(id::kCutoffList), (std::vector<std::string>{"20", "30"}));
    EXPECT_EQ(window().GetSelection(id::kCutoffList), 0);
    EXPECT_EQ(text(id::kGasConstant), "287.0");
    EXPECT_FALSE(enabled(id::kGasConstant));
    EXPECT_TRUE(checked(id::kUnitLmin));
    // UnitCode 16 goes with the L/min radio being the checked one.
    EXPECT_EQ(state().UnitCode, 16);
    EXPECT_TRUE(checked(id::kStandardReference));
    EXPECT_TRUE(state().standardReference);
    EXPECT_EQ(state().velocityFactor, 1.0f);
    EXPECT_EQ(state().CutoffFactor, 20.0f);
    EXPECT_EQ(state().FlowType, 0);
    EXPECT_EQ(state().CalculationEnabled, 1);
    EXPECT_EQ(state().GasCount, 14);
    EXPECT_EQ(state().VisibleGasCount, 2);

    const std::pair<int, const char*> boxes[] = {
        {id::kProcessPressure, "6.0"},       {id::kProcessTemperature, "35.0"},
        {id::kProcessHumidity, "90.0"},      {id::kInletPressure, "1.01325"},
        {id::kInletTemperature, "25.0"},     {id::kInletHumidity, "50.0"},
        {id::kReferenceTemperature, "20.0"}, {id::kReferencePressure, "1000.0"},
        {id::kVelocityUnit, "sm/s"},         {id::kCutoffVelocityUnit, "m/s"},
        {id::kMinFlowUnit, "sl/min"},        {id::kMaxFlowUnit, "sl/min"},
    };
    for (const auto& [control, expected] : boxes) EXPECT_EQ(text(control), expected) << control;
    // The template's captions and place until a type change moves them.
    EXPECT_EQ(text(id::kReferenceTemperatureLabel), "Reference temperature");
    EXPECT_EQ(window().Find(id::kDegreesLabel)->x, 144);
    EXPECT_EQ(window().Find(id::kDegreesLabel)->y, 481);
    EXPECT_TRUE(window().IconSet());
}

TEST_F(StartUp, OnlyTheFinalGasSelectionRecalculates) {
    // Opening recalculates twice, and each gas selection made before the final one causes no
    // recalculation.
    EXPECT_EQ(state().recalculations, 2);  // inside the reference selection, then its own
}

TEST_F(StartUp, ResultFontsOnTheResultArea) {
    using dialog::FontRole;
    for (int control : {id::kMaxFlowLabel, id::kMinFlowLabel, id::kMaxVelocityLabel,
                        id::kMaxVelocity, id::kVelocityUnit, id::kCutoffVelocityLabel,
                        id::kCutoffVelocity, id::kCutoffVelocityUnit})
        EXPECT_EQ(window().Find(control)->font, FontRole::Result) << control;
    for (int control : {id::kMaxFlow, id::kMaxFlowUnit, id::kMinFlow, id::kMinFlowUnit})
        EXPECT_EQ(window().Find(control)->font, FontRole::ResultBold) << control;
    int plain = 0;
    for (const auto& c : window().Controls()) plain += c.font == FontRole::Dialog;
    // 74 controls in all; the 8 Result and 4 ResultBold controls above leave 62 with the plain
    // dialog font.
    EXPECT_EQ(plain, 74 - 12);
}

TEST_F(StartUp, EnterLoadsTheTextsAndEndsWithOk) {
    ChooseSensor("QA30");
    window().UserType(id::kDiameter, "80");
    // SetText runs no handler, yet the state holds "21" after Enter, so the OK path reads the box
    // itself.
    window().SetText(id::kReferenceTemperature, "21");  // no handler runs inside the OK path
    window().UserEnter();
    EXPECT_EQ(window().Result(), dialog::DialogResult::Ok);
    EXPECT_EQ(state().referenceTemperatureText, "21");
    // Once the window has ended, UserType refuses input and returns false.
    EXPECT_FALSE(window().UserType(id::kDiameter, "90"));  // an ended window takes no input
}

TEST_F(StartUp, EscapeCancelsAndReleasesTheGasList) {
    window().UserEscape();
    EXPECT_EQ(window().Result(), dialog::DialogResult::Cancel);
    // Escape empties the gas list, so a later OnGasChanged finds no gas and leaves the gas
    // constant as it was.
    EXPECT_EQ(state().gasList.filled, 0);
    dlg.OnGasChanged();  // a late call finds no gas and does nothing
    EXPECT_EQ(text(id::kGasConstant), "287.0");
}

TEST_F(StartUp, WindowsAreIndependent) {
    CTarnvikDlg other;
    other.OnInitDialog();
    ChooseSensor("QA70");
    EXPECT_EQ(other.State().SensorIndex, 0);
    // The other window keeps the first sensor's maximum flow while this fixture's window changes
    // to QA70.
    EXPECT_EQ(other.Window().GetText(id::kMaxFlow), "250.0");
}

TEST_F(StartUp, ACopyIsAnIndependentWindowInTheSameState) {
    CTarnvikDlg copy(dlg);
    // Compares controls by index, so both windows must have the same controls in the same order; y
    // is not compared.
    auto sameControls = [](const dialog::Dialog& a, const dialog::Dialog& b) {
        for (std::size_t i = 0; i < a.Controls().size(); ++i) {
            const auto& x = a.Controls()[i];
            const auto& y = b.Controls()[i];
            if (x.text != y.text || x.enabled != y.enabled || x.checked != y.checked ||
                x.items != y.items || x.selection != y.selection || x.x != y.x || x.font != y.font)
                return false;
        }
        return true;
    };
    EXPECT_TRUE(sameControls(copy.Window(), window()));
    std::vector<std::string> copied;
    copy.Window().SetMessageBoxHook(
        [&](std::string_view text, std::string_view) { copied.emplace_back(text); });
    ASSERT_TRUE(copy.Window().UserChoose(id::kSensorType, "QA70"));
    // The negative process pressure raises exactly one message box, on the copy's hook.
    ASSERT_TRUE(copy.Window().UserType(id::kProcessPressure, "-2"));
    EXPECT_EQ(copied.size(), 1u);
    // messages is the fixture's record of the original window's message boxes.
    EXPECT_TRUE(messages.empty());  // the original's hook was not copied
    EXPECT_EQ(state().SensorIndex, 0);
    EXPECT_EQ(text(id::kMaxFlow), "250.0");
    // Driven alike, the copy and the original show the same.
    ChooseSensor("QA70");
    Type(id::kProcessPressure, "-2");
    EXPECT_TRUE(sameControls(copy.Window(), window()));
}

// Every box text of a window driven the same way.
std::vector<std::string> DriveAndRead() {
    // A fresh window for each call, so both runs start from the same state.
    CTarnvikDlg dlg;
    dlg.OnInitDialog();
    auto& w = dlg.Window();
    w.UserChoose(id::kSensorType, "QA70");
    w.UserType(id::kDiameter, "12,5");
    w.UserType(id::kProcessPressure, "6.5");
    w.UserClick(id::kUnitKgmin);
    std::vector<std::string> texts;
    for (const auto& c : w.Controls()) texts.push_back(c.text);
    return texts;
}

TEST(Locale, DecimalCommaLocaleGivesTheSameWindow) {
    const std::vector<std::string> c = DriveAndRead();
    // The guard switches to a decimal-comma locale for this scope, and the test is skipped if that
    // locale is missing; the first run above used the default locale.
    testing_support::LocaleGuard guard(testing_support::kDecimalCommaLocale);
    TARNVIK_SKIP_WITHOUT_LOCALE(guard);
    EXPECT_EQ(DriveAndRead(), c);
}

TEST(DialogTemplate, RowsGeometryAndGroups) {
    const dialog::DialogTemplate& t = MainDialogTemplate();
    EXPECT_EQ(t.caption, "Tarnvik Calculator V3.3");
    // 74 rows, matching the 74 controls the opened window has.
    ASSERT_EQ(t.rows.size(), 74u);
    EXPECT_EQ(dialog::UnitsToPixelsX(t.width), 707);
    EXPECT_EQ(dialog::UnitsToPixelsY(t.height), 564);
    EXPECT_EQ(t.rows[0].id, id::kUnitM3h);
    EXPECT_EQ(t.rows[73].id, id::kDegreesLabel);
    EXPECT_EQ(t.rows[62].caption, "Standard reference conditions");
    int tabs = 0;
    for (const auto& r : t.rows) tabs += r.tab;
    EXPECT_EQ(tabs, 24);
}

TEST(EventWiring, EveryInputHasExactlyOneHandler) {
    std::vector<std::pair<int, dialog::Event>> seen;
    for (const EventWiring& w : MainEventWiring()) {
        // Checks each (id, event) pair against all earlier ones, so any duplicate fails with its
        // id.
        for (const auto& s : seen) EXPECT_FALSE(s.first == w.id && s.second == w.event) << w.id;
        seen.emplace_back(w.id, w.event);
    }
    EXPECT_EQ(seen.size(), 5u + 10u + 10u + 4u + 3u + 2u);
}

// The direct lookup the window dispatches through answers exactly as the
// wiring table does, for every id of the range, the commands and beyond.
TEST(EventWiring, DirectLookupAgreesWithTheTable) {
    using dialog::Event;
    // Besides every id in the range, 0, the id just below it and the id just past it must get no
    // handler.
    std::vector<int> ids = {0, dialog::kFirstControlId - 1,
                            dialog::kFirstControlId + dialog::kControlIdSpan};
    for (int i = 0; i < dialog::kControlIdSpan; ++i) ids.push_back(dialog::kFirstControlId + i);
    for (int control : ids) {
        for (int e = 0; e < dialog::kEventCount; ++e) {
            const auto event = static_cast<Event>(e);
            WiredHandler wired = nullptr;
            for (const EventWiring& w : MainEventWiring())
                if (w.id == control && w.event == event) wired = w.handler;
            // With no duplicate pairs, the table's match is unique; Takes must be true exactly
            // when a handler is wired.
            EXPECT_EQ(HandlerFor(control, event), wired) << control << " event " << e;
            EXPECT_EQ(MainHandledEvents().Takes(control, event), wired != nullptr)
                << control << " event " << e;
        }
    }
}

}  // namespace
}  // namespace tarnvik
