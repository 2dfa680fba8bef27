/*
 * Checks what each control of the main window presents to assistive drivers: its name, unit
 * description, radio group, role, enclosing frame and how it is drawn. Most tests read a live
 * window from the WindowTest fixture, sometimes after a click or a sensor choice, and look
 * controls up by identifier. Labels are checked against the controls they name, so a label a
 * driver hides is always spoken as part of another control's name. The ControlFacts tests check
 * the per-identifier table against the dialog template, requiring that every identifier has
 * exactly one entry with a unique key.
 */
#include "ui/control_presentation.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "ui/calculator_template.h"
#include "window_fixture.h"

namespace tarnvik {
namespace {

using testing_support::WindowTest;

class ControlPresentationTest : public WindowTest {
  protected:
    // Turns an identifier into the control's index in the window and describes it. An identifier
    // missing from the window records a failure and returns an empty description, so the calling
    // test can go on.
    AccessibleText Of(int control) {
        const auto controls = window().Controls();
        for (std::size_t i = 0; i < controls.size(); ++i)
            if (controls[i].id == control) return DescribeControl(window(), i);
        ADD_FAILURE() << "no control " << control;
        return {};
    }
};

TEST_F(ControlPresentationTest, BoxesAndListsTakeTheirLabels) {
    struct Row {
        int control;
        const char* name;
    };
    // A box or list takes its label's text, unit included where the label shows one. The cut-off
    // list and the cut-off velocity box therefore get different names.
    const Row rows[] = {
        {id::kProcessPressure, "Process pressure (bar(g))"},
        {id::kMaxFlow, "Max. flow"},
        {id::kSensorType, "Sensor type"},
        {id::kDiameter, "Pipe inner diameter (mm)"},
        {id::kCutoffList, "Cut-off velocity (sm/s)"},
        {id::kCutoffVelocity, "Cut-off velocity"},
        {id::kReferenceTemperature, "Reference temperature (°C)"},
        {id::kReferencePressure, "Reference pressure (hPa)"},
        {id::kMinFlowUnit, "Min. flow unit"},
        {id::kInletHumidity, "Inlet humidity (%)"},
    };
    for (const Row& r : rows) EXPECT_EQ(Of(r.control).name, r.name) << r.control;
}

TEST_F(ControlPresentationTest, EveryBoxAndListHasAName) {
    const auto controls = window().Controls();
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const auto kind = controls[i].kind;
        // Labels and group boxes are left out of this check, since only boxes, lists and radios
        // must carry a name.
        if (kind == dialog::ControlKind::InputBox || kind == dialog::ControlKind::OutputBox ||
            kind == dialog::ControlKind::Combo || kind == dialog::ControlKind::Radio) {
            EXPECT_FALSE(DescribeControl(window(), i).name.empty()) << controls[i].id;
        }
    }
}

TEST_F(ControlPresentationTest, ResultsDescribeTheirUnitAsShown) {
    // The description is the unit currently shown beside a result, so it must follow the unit
    // choice.
    EXPECT_EQ(Of(id::kMaxFlow).description, "sl/min");
    EXPECT_EQ(Of(id::kMaxVelocity).description, "sm/s");
    // After the cfm unit is chosen, both flow and velocity descriptions switch to imperial units.
    Click(id::kUnitCfm);
    EXPECT_EQ(Of(id::kMaxFlow).description, "scfm");
    EXPECT_EQ(Of(id::kCutoffVelocity).description, "ft/min");
    // An input box has no unit description.
    EXPECT_EQ(Of(id::kDiameter).description, "");
}

TEST_F(ControlPresentationTest, RenamedLabelsRenameTheirBoxes) {
    // Choosing this sensor relabels the reference fields. The box names must follow the label text
    // as it now reads, not the template's text.
    ChooseSensor("QA20-V");
    EXPECT_EQ(Of(id::kReferenceTemperature).name, "Actual temperature (°C)");
    EXPECT_EQ(Of(id::kReferencePressure).name, "Actual pressure (mbar(a))");
}

TEST_F(ControlPresentationTest, RadiosNameTheirGroup) {
    EXPECT_EQ(Of(id::kUnitKgh).group, "Flow unit");
    EXPECT_EQ(Of(id::kUnitKgh).name, "kg/h");
    EXPECT_EQ(Of(id::kFlowTypeFad).group, "Flow type");
    EXPECT_EQ(Of(id::kNormReference).group, "Medium and Reference");
    // A control outside any radio group has an empty group.
    EXPECT_EQ(Of(id::kDiameter).group, "");
}

// A driver hides the labels that name a control it names itself: each
// such label must be one whose text that control's name reads, and only
// the status line, which names nothing, is left to be read as text.
TEST_F(ControlPresentationTest, EveryLabelNamesTheControlWhoseNameItIs) {
    const auto controls = window().Controls();
    for (std::size_t i = 0; i < controls.size(); ++i) {
        // ControlNamedBy gives the identifier of the control a label names, or kNoId.
        const int named = ControlNamedBy(window(), i);
        if (controls[i].kind != dialog::ControlKind::Label) {
            // Only labels may name a control.
            EXPECT_EQ(named, dialog::kNoId) << "row " << i + 1 << " is no label";
            continue;
        }
        if (controls[i].id == id::kStatusLine) {
            EXPECT_EQ(named, dialog::kNoId) << "the status line";
            continue;
        }
        ASSERT_NE(named, dialog::kNoId) << "label " << controls[i].text << " names nothing";
        // Compares against SpokenText of the label, so runs of blanks in the label's text do not
        // stop the match.
        EXPECT_NE(Of(named).name.find(SpokenText(controls[i].text)), std::string::npos)
            << "label " << controls[i].text << " names " << named << " as " << Of(named).name;
    }
}

TEST_F(ControlPresentationTest, ControlsBelongToTheFrameAroundThem) {
    const auto controls = window().Controls();
    // Returns the frame's text, "none" when the control has no frame, or "no control" when the
    // identifier is absent, so a failure message tells these cases apart.
    auto frameOf = [&](int control) -> std::string {
        for (std::size_t i = 0; i < controls.size(); ++i) {
            if (controls[i].id != control) continue;
            const std::size_t frame = FrameAround(window(), i);
            return frame == kNoFrame ? "none" : controls[frame].text;
        }
        return "no control";
    };
    struct Row {
        int control;
        const char* frame;
    };
    const Row rows[] = {
        {id::kSensorType, "Sensor selection"},
        {id::kDiameter, "Sensor selection"},
        {id::kCutoffList, "Sensor selection"},
        {id::kMaxFlow, "Calculator output"},
        {id::kMaxFlowLabel, "Calculator output"},
        {id::kStatusLine, "Calculator output"},
        {id::kUnitKgh, "Flow unit"},
        {id::kFlowTypeFad, "Flow type"},
        {id::kGasType, "Medium and Reference"},
        {id::kNormReference, "Medium and Reference"},
        {id::kDegreesLabel, "Medium and Reference"},
        {id::kProcessPressure, "Process conditions"},
        {id::kInletHumidity, "Process conditions"},
    };
    for (const Row& r : rows) EXPECT_EQ(frameOf(r.control), r.frame) << "control " << r.control;
    for (std::size_t i = 0; i < controls.size(); ++i) {
        // A group box must itself lie in no frame: frames do not nest.
        if (controls[i].kind == dialog::ControlKind::GroupBox) {
            EXPECT_EQ(FrameAround(window(), i), kNoFrame) << controls[i].text;
        }
    }
}

// Every control of the template with an identifier has its facts, under
// a name of its own; the drivers find controls by these names.
TEST(ControlFacts, CoverTheTemplateOnceEach) {
    std::set<int> templateIds;
    for (const dialog::TemplateRow& row : MainDialogTemplate().rows)
        if (row.id != dialog::kNoId) templateIds.insert(row.id);
    std::set<int> ids;
    std::set<std::string_view> keys;
    int last = 0;
    for (const ControlFacts& f : AllControlFacts()) {
        // Identifiers must strictly rise through the table, which also rules out a repeated
        // identifier.
        EXPECT_GT(f.id, last) << f.key << ": identifier order";
        last = f.id;
        // A key seen twice fails here.
        EXPECT_TRUE(keys.insert(f.key).second) << f.key;
        ids.insert(f.id);
        // Each lookup must round-trip: by identifier to this very entry, and by key back to its
        // identifier.
        EXPECT_EQ(FactsOf(f.id), &f) << f.key;
        EXPECT_EQ(ControlIdOf(f.key), f.id) << f.key;
    }
    // Facts and template must cover the same identifiers, with none left out and none extra.
    EXPECT_EQ(ids, templateIds);
    EXPECT_EQ(FactsOf(dialog::kNoId), nullptr);
    EXPECT_EQ(FactsOf(1018), nullptr);
    // An unknown key gives kNoId rather than some other control's identifier.
    EXPECT_EQ(ControlIdOf("noSuchControl"), dialog::kNoId);
}

// The names are the named constants' own, so C++ and JavaScript agree.
TEST(ControlFacts, KeysNameTheConstants) {
    struct Named {
        int id;
        std::string_view key;
    };
    // Each key is the constant's name without the leading k and with its first letter in lower
    // case, for example kMaxFlowUnit becomes maxFlowUnit.
    const Named named[] = {
        {id::kDiameter, "diameter"},
        {id::kMaxFlowUnit, "maxFlowUnit"},
        {id::kProfileFactor, "profileFactor"},
        {id::kStatusLine, "statusLine"},
        {id::kSensorType, "sensorType"},
        {id::kUnitKgh, "unitKgh"},
        {id::kFlowTypeDryAir, "flowTypeDryAir"},
        {id::kDegreesLabel, "degreesLabel"},
    };
    for (const Named& n : named) EXPECT_EQ(FactsOf(n.id)->key, n.key) << n.key;
}

TEST_F(ControlPresentationTest, RolesFollowTheControls) {
    const auto controls = window().Controls();
    for (const dialog::Control& c : controls) {
        const ControlRole role = RoleOf(c);
        const std::string what = std::string(RoleName(role)) + " " + std::to_string(c.id);
        switch (c.kind) {
            case dialog::ControlKind::InputBox:
                EXPECT_EQ(role, ControlRole::Input) << what;
                break;
            case dialog::ControlKind::Combo:
                EXPECT_EQ(role, ControlRole::List) << what;
                break;
            case dialog::ControlKind::Radio:
                EXPECT_EQ(role, ControlRole::Choice) << what;
                break;
            case dialog::ControlKind::OutputBox:
                // An output box is either a result or a result's unit box.
                EXPECT_TRUE(role == ControlRole::Result || role == ControlRole::ResultUnit) << what;
                // A result is described by its unit; a unit is not.
                break;
            default:
                // A control with no identifier is decoration. A label with an identifier is
                // checked by name below instead.
                if (c.id == dialog::kNoId) {
                    EXPECT_EQ(role, ControlRole::Decoration) << what;
                }
                break;
        }
    }
    // Controls whose kind alone does not fix their role are checked one by one.
    EXPECT_EQ(RoleOf(*window().Find(id::kStatusLine)), ControlRole::StatusLine);
    EXPECT_EQ(RoleOf(*window().Find(id::kMaxFlowLabel)), ControlRole::ResultCaption);
    EXPECT_EQ(RoleOf(*window().Find(id::kReferencePressureLabel)), ControlRole::InputCaption);
    // RoleName gives the camel-case name the drivers see.
    EXPECT_EQ(RoleName(ControlRole::StatusLine), "statusLine");
    EXPECT_EQ(RoleName(ControlRole::ResultUnit), "resultUnit");
}

TEST_F(ControlPresentationTest, WidthRedAndBorderAsTheWindowDrawsThem) {
    for (const dialog::Control& c : window().Controls()) {
        // Only the two flow-unit boxes are widened.
        const bool widened = c.id == id::kMaxFlowUnit || c.id == id::kMinFlowUnit;
        // The bold unit boxes reach 60 dialog units; the rest keep the template's.
        EXPECT_EQ(DrawnWidth(c), widened ? dialog::UnitsToPixelsX(60) : c.width) << c.id;
        // Only the status line is drawn in red.
        EXPECT_EQ(DrawnInRed(c), c.id == id::kStatusLine) << c.id;
        // Every input box has a border; among the other controls, only the profile factor has one.
        EXPECT_EQ(DrawnWithBorder(c),
                  c.kind == dialog::ControlKind::InputBox || c.id == id::kProfileFactor)
            << c.id;
    }
    // Confirms the widening is real: 60 dialog units is wider than the template's width for the
    // max-flow unit box.
    EXPECT_GT(dialog::UnitsToPixelsX(60), window().Find(id::kMaxFlowUnit)->width);
}

TEST(SpokenText, OneBlankBetweenWordsAndNoneAround) {
    // Runs of blanks inside the text collapse to one.
    EXPECT_EQ(SpokenText("Cut-off  velocity (sm/s)"), "Cut-off velocity (sm/s)");
    // Blanks at either end are dropped.
    EXPECT_EQ(SpokenText("  a  "), "a");
    // Empty text stays empty.
    EXPECT_EQ(SpokenText(""), "");
}

}  // namespace
}  // namespace tarnvik
