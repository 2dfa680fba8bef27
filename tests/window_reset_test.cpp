// Resetting a used window to a started one, the way drivers that need many
// fresh windows get them: the reset window must be indistinguishable from a
// freshly started one, stay wired to itself and keep its own message box.
#include <gtest/gtest.h>

#include <bit>
#include <functional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "action_replay.h"
#include "core/control_ids.h"
#include "named_case.h"
#include "ui/tarnvik_dlg.h"

namespace tarnvik {
namespace {

// Floats compare by their bits, so that a NaN result equals itself.
bool Same(float a, float b) {
    // Comparing bits also makes +0 and -0 differ, which operator== would treat as equal.
    return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b);
}

// Keeps at most the first 40 characters between double quotes and puts "..." before the closing
// quote when text was cut. For example, the 5000 sevens of kLong print as 40 sevens followed by
// ...".
std::string Quoted(const std::string& text) {
    std::string quoted(1, '"');
    quoted += text.substr(0, 40);
    quoted += text.size() > 40 ? "...\"" : "\"";
    return quoted;
}

// Empty when the two windows show and hold the same, otherwise the first
// difference found.
std::string Difference(const CTarnvikDlg& a, const CTarnvikDlg& b) {
    // Collects the prefix naming the current control, so each return can report which control
    // differed.
    std::ostringstream out;
    const dialog::Dialog& x = a.Window();
    const dialog::Dialog& y = b.Window();
    // The templates are compared by address, so both windows must refer to one template object;
    // equal copies still count as a difference.
    if (&x.Template() != &y.Template()) return "template";
    if (x.Controls().size() != y.Controls().size()) return "number of controls";
    for (std::size_t i = 0; i < x.Controls().size(); ++i) {
        const dialog::Control& c = x.Controls()[i];
        const dialog::Control& d = y.Controls()[i];
        out << "control #" << i << " (" << c.id << ") ";
        // Controls are paired by index, so the same controls in another order are reported as an
        // identity difference at the first misplaced one.
        if (c.id != d.id || c.kind != d.kind || c.row != d.row) return out.str() + "identity";
        if (c.text != d.text) return out.str() + "text " + Quoted(c.text) + " vs " + Quoted(d.text);
        if (c.enabled != d.enabled) return out.str() + "enabled";
        if (c.checked != d.checked) return out.str() + "checked";
        if (c.items != d.items) return out.str() + "items";
        if (c.selection != d.selection) return out.str() + "selection";
        if (c.x != d.x || c.y != d.y || c.width != d.width || c.height != d.height)
            return out.str() + "position";
        if (c.font != d.font) return out.str() + "font";
        if (c.radioGroup != d.radioGroup) return out.str() + "radio group";
        // Clears the prefix so the next control's message carries only its own number.
        out.str("");
    }
    if (x.Result() != y.Result()) return "dialog result";
    if (x.IconSet() != y.IconSet()) return "icon";
    if (a.ApplicationName() != b.ApplicationName()) return "application name";

    const CalculatorState& s = a.State();
    const CalculatorState& t = b.State();
    // Each table lists the state members to compare, and one loop checks them all; a member
    // missing from the tables is not compared.
    const std::string CalculatorState::*texts[] = {
        &CalculatorState::diameterText,
        &CalculatorState::maxFlowText,
        &CalculatorState::maxFlowUnitText,
        &CalculatorState::profileFactorText,
        &CalculatorState::referenceTemperatureText,
        &CalculatorState::referencePressureText,
        &CalculatorState::maxVelocityText,
        &CalculatorState::processPressureText,
        &CalculatorState::gasConstantText,
        &CalculatorState::processTemperatureText,
        &CalculatorState::velocityUnitText,
    };
    for (const auto member : texts)
        if (s.*member != t.*member)
            return "bound text " + Quoted(s.*member) + " vs " + Quoted(t.*member);
    const float CalculatorState::*floats[] = {
        &CalculatorState::diameter,       &CalculatorState::maxFlow,
        &CalculatorState::minFlow,        &CalculatorState::maxVelocity,
        &CalculatorState::velocityFactor, &CalculatorState::CutoffFactor,
        &CalculatorState::CutoffVelocity,
    };
    // Same is used so that a NaN held by both states counts as equal, which != would reject.
    for (const auto member : floats)
        if (!Same(s.*member, t.*member)) return "a float member of the state";
    const int CalculatorState::*ints[] = {
        &CalculatorState::CalculationEnabled, &CalculatorState::SensorIndex,
        &CalculatorState::UnitCode,           &CalculatorState::FlowType,
        &CalculatorState::GasCount,           &CalculatorState::VisibleGasCount,
    };
    for (const auto member : ints)
        if (s.*member != t.*member) return "an integer member of the state";
    if (s.standardReference != t.standardReference || s.normReference != t.normReference)
        return "reference flags";
    if (s.recalculations != t.recalculations) return "recalculation count";
    // Sizes are checked first so the entry loop below indexes both lists within range.
    if (s.gasList.filled != t.gasList.filled ||
        s.gasList.entries.size() != t.gasList.entries.size())
        return "gas list size";
    for (std::size_t i = 0; i < s.gasList.entries.size(); ++i) {
        const GasEntry& g = s.gasList.entries[i];
        const GasEntry& h = t.gasList.entries[i];
        if (g.name != h.name || !Same(g.gasConstant, h.gasConstant)) return "gas list entry";
    }
    return "";
}

// A started window whose message boxes are recorded.
struct Recorded {
    CTarnvikDlg dlg{"tarnvik-calc"};
    std::vector<std::string> messages;

    Recorded() {
        // The hook is set before OnInitDialog, so messages raised while starting are recorded as
        // well.
        dlg.Window().SetMessageBoxHook(
            [this](std::string_view text, std::string_view) { messages.emplace_back(text); });
        dlg.OnInitDialog();
    }
    // The hook captures this, so a copy would keep recording into the original's vector; copying
    // is therefore deleted.
    Recorded(const Recorded&) = delete;
    Recorded& operator=(const Recorded&) = delete;
};

struct Use {
    const char* name;
    std::function<void(dialog::Dialog&)> act;
};

// Far longer than the 40 characters Quoted prints, and long enough to grow the boxes' text
// buffers.
const std::string kLong(5000, '7');

const Use kUses[] = {
    {"untouched", [](dialog::Dialog&) {}},
    {"qa20v_captions_moved",
     [](dialog::Dialog& w) {
         w.UserChoose(id::kSensorType, "QA20-V");
         w.UserType(id::kReferenceTemperature, "15");
     }},
    {"message_box_shown",
     [](dialog::Dialog& w) {
         w.UserChoose(id::kSensorType, "QA70");
         w.UserType(id::kProcessPressure, "-2");
     }},
    {"long_texts",
     [](dialog::Dialog& w) {
         w.UserChoose(id::kSensorType, "QA70");
         w.UserChoose(id::kGasType, "Others");
         for (int box : {id::kDiameter, id::kProcessPressure, id::kProcessTemperature,
                         id::kGasConstant, id::kInletHumidity})
             w.UserType(box, kLong);
     }},
    {"process_sensor_cfm_fad_custom",
     [](dialog::Dialog& w) {
         w.UserChoose(id::kSensorType, "QA90");
         w.UserChoose(id::kCutoffList, "30");
         w.UserClick(id::kUnitCfm);
         w.UserClick(id::kFlowTypeFad);
         w.UserClick(id::kCustomReference);
         // The comma serves as a decimal separator here.
         w.UserType(id::kReferenceTemperature, "12,5");
     }},
    {"ended_by_escape", [](dialog::Dialog& w) { w.UserEscape(); }},
    {"ended_by_enter",
     [](dialog::Dialog& w) {
         w.UserType(id::kDiameter, "80");
         w.UserEnter();
     }},
};

// What a driver does next with a fresh window, a rejected pressure included.
void Follow(dialog::Dialog& w) {
    w.UserChoose(id::kSensorType, "QA70");
    w.UserClick(id::kUnitKgh);
    w.UserType(id::kProcessPressure, "7");
    // Clearing first means the characters of "-1.5" are typed into an empty box.
    w.UserType(id::kProcessPressure, "");
    w.UserTypeChars(id::kProcessPressure, "-1.5");  // rejected at the last character
}

class ResetAfterUse : public ::testing::TestWithParam<Use> {};

TEST_P(ResetAfterUse, GivesAFreshStartedWindowWiredToItself) {
    // started is the source of the reset, working is used and then reset, and fresh is the
    // reference that is never used before Follow.
    Recorded started;
    Recorded working;
    Recorded fresh;
    GetParam().act(working.dlg.Window());
    // Messages raised by the use are skipped, so only those after the reset are compared with
    // fresh's.
    const std::size_t messagesBefore = working.messages.size();

    // Assigning from another window is the reset under test.
    working.dlg = started.dlg;
    EXPECT_EQ(Difference(working.dlg, fresh.dlg), "");

    Follow(working.dlg.Window());
    Follow(fresh.dlg.Window());
    ASSERT_EQ(fresh.messages.size(), 1u);
    // Running the same Follow on both shows the reset window also reacts like a fresh one, not
    // just that it looks like one.
    EXPECT_EQ(Difference(working.dlg, fresh.dlg), "");
    // The working window's own hook took the message, not the started one's.
    EXPECT_EQ(std::vector<std::string>(
                  working.messages.begin() + static_cast<std::ptrdiff_t>(messagesBefore),
                  working.messages.end()),
              fresh.messages);
    // An empty list shows the reset did not leave working's dialog reporting into started's hook.
    EXPECT_TRUE(started.messages.empty());
    // The started window saw none of it.
    Recorded again;
    // Comparing with a newly started window shows the reset left its source unchanged.
    EXPECT_EQ(Difference(started.dlg, again.dlg), "");
}

INSTANTIATE_TEST_SUITE_P(Uses, ResetAfterUse, ::testing::ValuesIn(kUses),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Reset, ReusesTheWorkingWindowsStorage) {
    Recorded started;
    Recorded working;
    // kUses[3] is long_texts, which grows the boxes' text to 5000 characters.
    kUses[3].act(working.dlg.Window());  // long texts
    const dialog::Control* box = working.dlg.Window().Find(id::kProcessPressure);
    const dialog::Control* gases = working.dlg.Window().Find(id::kGasType);
    // The buffer addresses are taken before the reset so they can be compared with those that
    // follow it.
    const char* text = box->text.data();
    const std::string* items = gases->items.data();
    const std::size_t itemCapacity = gases->items.capacity();
    const char* bound = working.dlg.State().processPressureText.data();

    working.dlg.ResetTo(started.dlg);
    // ASSERT stops here if the text is wrong, so the address checks run only on a correctly reset
    // box.
    ASSERT_EQ(box->text, "6.0");
    // The test requires the same buffer, meaning the started text is copied into the existing
    // storage rather than into a new allocation.
    EXPECT_EQ(box->text.data(), text);
    EXPECT_EQ(gases->items.data(), items);
    EXPECT_EQ(gases->items.capacity(), itemCapacity);
    EXPECT_EQ(working.dlg.State().processPressureText.data(), bound);
}

TEST(Reset, OfAWindowToItselfChangesNothing) {
    Recorded working;
    // kUses[4] is process_sensor_cfm_fad_custom, a state far from the started one.
    kUses[4].act(working.dlg.Window());
    const CTarnvikDlg before(working.dlg);
    const auto revision = working.dlg.Window().Revision();
    CTarnvikDlg& self = working.dlg;
    working.dlg = self;
    EXPECT_EQ(Difference(working.dlg, before), "");
    // Unlike a reset from another window (next test), resetting to itself must not advance the
    // revision.
    EXPECT_EQ(working.dlg.Window().Revision(), revision);
}

TEST(Reset, TellsAViewToMirrorAgain) {
    Recorded started;
    Recorded working;
    const auto revision = working.dlg.Window().Revision();
    working.dlg = started.dlg;  // nothing differs, but a view cannot know that
    // The revision has to advance even though the contents are equal.
    EXPECT_GT(working.dlg.Window().Revision(), revision);
}

// Windows left in whatever state random user actions reach, then reset.
TEST(Reset, AfterRandomUseGivesAFreshStartedWindow) {
    Recorded started;
    Recorded fresh;
    // Fixed seeds make every run replay the same actions; the failing seed is printed with the
    // difference.
    for (unsigned seed = 1; seed <= 20; ++seed) {
        std::mt19937 random(seed);
        std::vector<std::uint8_t> bytes(1500);
        for (auto& b : bytes) b = static_cast<std::uint8_t>(random());
        testing_support::ActionReplay replay;
        const std::uint8_t* data = bytes.data();
        std::size_t size = bytes.size();
        // Step consumes bytes through data and size and returns false once it stops; the empty
        // loop runs it until then.
        while (replay.Step(data, size)) {
        }
        CTarnvikDlg used(replay.Window());
        used = started.dlg;
        ASSERT_EQ(Difference(used, fresh.dlg), "") << "seed " << seed;
    }
}

}  // namespace
}  // namespace tarnvik
