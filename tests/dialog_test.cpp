/*
 * Tests a simulated dialog window built from a template of rows, one control per row. Program
 * calls (SetText, SetCheck, SetSelection) and user calls (UserClick, UserType, UserChoose,
 * UserTypeChars) reach one event handler, and the tests check which of them raise events and when.
 * Program writes to edit boxes raise at once unless a TransferScope is alive, and a handler's own
 * writes nest inside it. An optional HandledEvents set drops events no handler takes. Copies and
 * assignments carry controls and the result but never the handler or the message-box hook.
 * Template geometry in dialog units becomes pixels by MulDiv.
 */
#include "dialog/dialog.h"

#include <gtest/gtest.h>

#include <vector>

namespace tarnvik::dialog {
namespace {

using K = ControlKind;

// The test template's controls: a radio group A, B, C (the input box
// between B and C does not end it), a second group D, E that the label
// before it starts, a read-only box, a list and a label.
constexpr int kRadioA = 1001;
constexpr int kRadioB = 1002;
constexpr int kInput = 1003;
constexpr int kRadioC = 1004;
constexpr int kRadioD = 1005;
constexpr int kRadioE = 1006;
constexpr int kOutput = 1007;
constexpr int kList = 1008;
constexpr int kLabel = 1009;

// Each row is id, kind, text, x, y, width, height and two flags; the first flag is true on A and
// on the id-less label, the two places the radio groups start.
const TemplateRow kRows[] = {
    {kRadioA, K::Radio, "a", 0, 0, 10, 10, true, false},
    {kRadioB, K::Radio, "b", 0, 10, 10, 10, false, false},
    {kInput, K::InputBox, "", 0, 20, 10, 10, false, true},  // not a radio: no effect on the group
    {kRadioC, K::Radio, "c", 0, 30, 10, 10, false, false},
    {kNoId, K::Label, "x", 0, 40, 10, 10, true, false},
    {kRadioD, K::Radio, "d", 0, 50, 10, 10, false, false},
    {kRadioE, K::Radio, "e", 0, 60, 10, 10, false, false},
    {kOutput, K::OutputBox, "", 0, 70, 10, 10, false, false},
    {kList, K::Combo, "", 0, 80, 10, 10, false, true},
    {kLabel, K::Label, "caption", 96, 296, 13, 8, true, false},
};
// The template is built from kRows, which must outlive every Dialog built from it.
const DialogTemplate kTemplate{"test", 100, 100, kRows};

// Defaulted == lets whole vectors of events be compared in one EXPECT_EQ.
struct Seen {
    int id;
    Event event;
    bool operator==(const Seen&) const = default;
};

// Every event is first recorded in seen, then forwarded to onEvent when a test has set one, so a
// test can both list events and inspect the dialog during them.
class DialogEvents : public ::testing::Test {
  protected:
    DialogEvents() {
        d.SetEventHandler([this](int id, Event e) {
            seen.push_back({id, e});
            if (onEvent) onEvent(id, e);
        });
    }
    Dialog d{kTemplate};
    std::vector<Seen> seen;
    std::function<void(int, Event)> onEvent;
};

// Writing the same text twice still raises twice, and labels raise nothing.
TEST_F(DialogEvents, ProgramWritesToEditBoxesRaiseAtOnceOutsideTransfers) {
    d.SetText(kInput, "1");
    d.SetText(kInput, "1");  // the same text again still reports
    d.SetText(kOutput, "2");
    d.SetText(kLabel, "label");  // labels report nothing
    EXPECT_EQ(seen, (std::vector<Seen>{{kInput, Event::TextChanged},
                                       {kInput, Event::TextChanged},
                                       {kOutput, Event::TextChanged}}));
    seen.clear();
    {
        Dialog::TransferScope transfer(d);
        d.SetText(kInput, "3");
    }
    EXPECT_TRUE(seen.empty());
    EXPECT_EQ(d.GetText(kInput), "3");
}

// Events are delivered synchronously: the output box's event, raised inside the input box's
// handler, runs to completion before the outer handler continues.
TEST_F(DialogEvents, WritesNestInsideTheHandler) {
    std::vector<std::string> order;
    onEvent = [&](int id, Event) {
        order.push_back("enter " + std::to_string(id));
        if (id == kInput) d.SetText(kOutput, "nested");
        order.push_back("leave " + std::to_string(id));
    };
    d.SetText(kInput, "x");
    EXPECT_EQ(order, (std::vector<std::string>{
                         "enter " + std::to_string(kInput), "enter " + std::to_string(kOutput),
                         "leave " + std::to_string(kOutput), "leave " + std::to_string(kInput)}));
}

// Program checks do not clear the group, so A and B are both checked; with two entries, selecting
// index 5 leaves no selection (-1).
TEST_F(DialogEvents, ProgramSelectionsAndChecksRaiseNothing) {
    d.AppendItem(kList, "one");
    d.AppendItem(kList, "two");
    d.SetSelection(kList, 1);
    d.SetCheck(kRadioA, true);
    d.SetCheck(kRadioB, true);  // program checks are not exclusive
    EXPECT_TRUE(seen.empty());
    EXPECT_TRUE(d.GetCheck(kRadioA) && d.GetCheck(kRadioB));
    d.SetSelection(kList, 5);
    EXPECT_EQ(d.GetSelection(kList), -1);
}

// C shares A's group because the input box between B and C does not end it, so clicking C clears
// A; D is in the next group and stays checked.
TEST_F(DialogEvents, UserClickClearsItsGroupOnlyThenRaises) {
    d.SetCheck(kRadioA, true);
    d.SetCheck(kRadioD, true);
    onEvent = [&](int, Event) {
        EXPECT_TRUE(d.GetCheck(kRadioC));  // already checked when the handler runs
        EXPECT_FALSE(d.GetCheck(kRadioA));
    };
    EXPECT_TRUE(d.UserClick(kRadioC));
    EXPECT_TRUE(d.GetCheck(kRadioD));  // the next group is untouched
    EXPECT_EQ(seen, (std::vector<Seen>{{kRadioC, Event::Clicked}}));
}

// Each refused user action returns false and raises nothing: disabled controls, read-only or label
// boxes, unknown ids, and list indexes or texts that are not entries.
TEST_F(DialogEvents, DisabledAndReadOnlyControlsIgnoreTheUser) {
    d.Enable(kRadioA, false);
    d.AppendItem(kList, "one");
    d.Enable(kList, false);
    EXPECT_FALSE(d.UserClick(kRadioA));
    EXPECT_FALSE(d.UserChoose(kList, 0));
    EXPECT_FALSE(d.UserType(kOutput, "x"));  // read-only
    EXPECT_FALSE(d.UserType(kLabel, "x"));   // a label
    EXPECT_FALSE(d.UserType(4242, "x"));     // no such control
    d.Enable(kList, true);
    EXPECT_FALSE(d.UserChoose(kList, 1));  // no such entry
    EXPECT_FALSE(d.UserChoose(kList, -1));
    EXPECT_FALSE(d.UserChoose(kList, "two"));
    EXPECT_TRUE(seen.empty());
}

// Four characters in "-1.5" give four TextChanged events; typing the same text again returns true
// but raises none.
TEST_F(DialogEvents, TypingCharacterByCharacterRaisesPerCharacter) {
    EXPECT_TRUE(d.UserTypeChars(kInput, "-1.5"));
    EXPECT_EQ(seen.size(), 4u);
    EXPECT_EQ(d.GetText(kInput), "-1.5");
    seen.clear();
    EXPECT_TRUE(d.UserType(kInput, "-1.5"));  // nothing edited: no event
    EXPECT_TRUE(seen.empty());
}

// Unlike a repeated text, choosing the entry already selected still raises SelectionChanged.
TEST_F(DialogEvents, ChoosingTheSelectedEntryAgainStillRaises) {
    d.AppendItem(kList, "one");
    d.SetSelection(kList, 0);
    EXPECT_TRUE(d.UserChoose(kList, "one"));
    EXPECT_EQ(seen, (std::vector<Seen>{{kList, Event::SelectionChanged}}));
}

// Only the registered pairs reach the handler: TextChanged on the input box and OkCommand with id
// 0, so Enter is heard and Escape, the list choice and the output write are not.
TEST_F(DialogEvents, EventsNoHandlerTakesAreNotRaised) {
    HandledEvents handled;
    handled.Add(kInput, Event::TextChanged);
    handled.Add(0, Event::OkCommand);
    d.SetEventHandler([this](int id, Event e) { seen.push_back({id, e}); }, &handled);
    d.AppendItem(kList, "one");
    d.SetText(kOutput, "output");  // an output box without a handler
    d.SetText(kInput, "input");
    EXPECT_TRUE(d.UserChoose(kList, 0));  // still a valid choice, though unheard
    d.UserEscape();
    d.UserEnter();
    EXPECT_EQ(seen, (std::vector<Seen>{{kInput, Event::TextChanged}, {0, Event::OkCommand}}));
    EXPECT_EQ(d.GetText(kOutput), "output");
}

// Copies and assigned windows take the controls but never the wiring: the
// handler and the message box belong to whoever drives a window.
TEST_F(DialogEvents, CopiesAndAssignmentsLeaveTheWiringBehind) {
    // The hook records message-box texts, which shows the copy never reaches the original's hook.
    std::vector<std::string> boxes;
    d.SetMessageBoxHook([&](std::string_view text, std::string_view) { boxes.emplace_back(text); });
    d.SetText(kInput, "typed");
    d.SetCheck(kRadioC, true);
    d.EndDialog(DialogResult::Ok);

    // The copy gets the text, the check and the Ok result, but the events and box it raises reach
    // neither seen nor boxes.
    Dialog copy(d);
    EXPECT_EQ(copy.GetText(kInput), "typed");
    EXPECT_TRUE(copy.GetCheck(kRadioC));
    EXPECT_EQ(copy.Result(), DialogResult::Ok);
    seen.clear();
    copy.SetText(kInput, "again");
    copy.MessageBox("copy", "");
    EXPECT_TRUE(seen.empty());
    EXPECT_TRUE(boxes.empty());

    Dialog target{kTemplate};
    std::vector<Seen> targetSeen;
    std::vector<std::string> targetBoxes;
    target.SetEventHandler([&](int id, Event e) { targetSeen.push_back({id, e}); });
    target.SetMessageBoxHook(
        [&](std::string_view text, std::string_view) { targetBoxes.emplace_back(text); });
    // Assignment replaces controls and result but keeps the target's own handler and hook, which
    // then receive only the target's later events.
    target = d;
    EXPECT_EQ(target.GetText(kInput), "typed");
    EXPECT_EQ(target.Result(), DialogResult::Ok);
    target.EndDialog(DialogResult::Running);
    target.SetText(kInput, "own");
    target.MessageBox("own", "");
    EXPECT_EQ(targetSeen, (std::vector<Seen>{{kInput, Event::TextChanged}}));
    EXPECT_EQ(targetBoxes, (std::vector<std::string>{"own"}));
    EXPECT_TRUE(seen.empty());
    EXPECT_TRUE(boxes.empty());
    // The original keeps "typed", so the target's writes touch only its own controls.
    EXPECT_EQ(d.GetText(kInput), "typed");
}

// After assignment the dialog refers to the other template by address, so that template must
// outlive it; the old ids are gone and the new one accepts typing.
TEST(DialogAssignment, TakesTheOtherTemplatesControls) {
    const TemplateRow rows[] = {{1050, ControlKind::InputBox, "", 0, 0, 10, 10, true, true}};
    const DialogTemplate other{"other", 50, 50, rows};
    Dialog d{kTemplate};
    d = Dialog{other};
    EXPECT_EQ(&d.Template(), &other);
    EXPECT_EQ(d.Controls().size(), 1u);
    EXPECT_EQ(d.Find(kInput), nullptr);
    EXPECT_TRUE(d.UserType(1050, "x"));
}

// For the label row, x 96*6/4 = 144, y 296*13/8 = 481, width 13*6/4 = 19.5 rounded to 20, height
// 8*13/8 = 13.
TEST(DialogGeometry, DialogUnitsBecomePixelsAsMulDiv) {
    Dialog d{kTemplate};
    const Control* label = d.Find(kLabel);
    EXPECT_EQ(label->x, 144);
    EXPECT_EQ(label->y, 481);
    EXPECT_EQ(label->width, 20);  // 13 * 6 / 4 = 19.5, rounded up
    EXPECT_EQ(label->height, 13);
    EXPECT_EQ(label->text, "caption");
    // -3*6/4 = -4.5, which rounds to -5.
    EXPECT_EQ(MulDiv(-3, 6, 4), -5);  // halves round away from zero
}

}  // namespace
}  // namespace tarnvik::dialog
