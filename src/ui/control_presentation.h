// How the calculator window's controls are presented beyond what the
// template and the dialog model hold: what each control is for, the name
// drivers look it up by, which are drawn wider than the template, in red
// or with a border, and what a screen reader says for each. Every driver
// (the Qt window, the web page, ...) takes these facts from here, so the
// window looks and reads the same everywhere. Which controls show the
// large result fonts is the window's own doing (it sets them at start-up),
// so drivers read that from each control's font in the dialog model.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "dialog/dialog.h"

namespace tarnvik {

enum class ControlRole {
    Decoration,     // frames, rules and the labels without an identifier
    InputCaption,   // a label the window rewrites for an input: the reference captions, "(°C)"
    Input,          // an input box
    List,           // a selection list
    Choice,         // a radio
    Result,         // an output box showing a result
    ResultUnit,     // the unit text beside a result
    ResultCaption,  // the caption of a result ("Max. flow")
    StatusLine,     // the line where the window reports its state
};

// The role's name for drivers that speak in texts: "statusLine", "result".
std::string_view RoleName(ControlRole role);

struct ControlFacts {
    int id;
    // The control's name for drivers that find controls by name rather
    // than by identifier: "diameter", "maxFlowUnit", "statusLine".
    std::string_view key;
    ControlRole role;
    // Drawn at least this wide, in dialog units; 0: as wide as the
    // template. The two bold unit boxes are widened: their longest texts
    // ("Nm3/min", "sm3/min": 76 and 73 px in the bold result font) overrun
    // the template's 72 px. They grow to the right into the free space
    // before the group frame.
    int minWidthUnits = 0;
    bool redText = false;  // the status line draws its text in red
    // An output box drawn with a border; input boxes always have one.
    bool bordered = false;
};

// Every control with an identifier, in identifier order.
std::span<const ControlFacts> AllControlFacts();
// The facts of the control with identifier id; null for none.
const ControlFacts* FactsOf(int id);
// The identifier of the control named key; dialog::kNoId for none.
int ControlIdOf(std::string_view key);

ControlRole RoleOf(const dialog::Control& control);
// The width, in pixels, a driver draws the control at.
int DrawnWidth(const dialog::Control& control);
// Input boxes, and the one output box with a border (the profile factor).
bool DrawnWithBorder(const dialog::Control& control);
bool DrawnInRed(const dialog::Control& control);

// What a screen reader should say for a control. The template gives most
// inputs no caption of their own: the label beside a box names it.
struct AccessibleText {
    std::string name;         // what the control is: its label's current text
    std::string description;  // a result box's unit text; empty otherwise
    std::string group;        // a radio's group caption; empty otherwise
};

// For the control at position `index` of window.Controls(). The texts
// follow the model: a label that the window renames (the QA20-V captions)
// renames its box too.
AccessibleText DescribeControl(const dialog::Dialog& window, std::size_t index);

// The identifier of the control whose accessible name the label at
// position `index` of window.Controls() gives (the first, where it names a
// result and its unit); dialog::kNoId for a control that is not such a
// label. A driver that names each control itself keeps such labels out of
// what a screen reader reads, so none is read twice.
int ControlNamedBy(const dialog::Dialog& window, std::size_t index);

// The position in window.Controls() of the innermost group box whose frame
// holds the control at position `index` (its top left corner inside the
// frame); kNoFrame for a control outside every frame and for the frames.
inline constexpr std::size_t kNoFrame = static_cast<std::size_t>(-1);
std::size_t FrameAround(const dialog::Dialog& window, std::size_t index);

// A caption as it is read out: the template aligns some with two blanks
// ("Cut-off  velocity"), a reader needs one, and none at the end.
std::string SpokenText(std::string_view text);

}  // namespace tarnvik
