// The window's input boxes as the quantities they hold: what each box's
// number stands for, in which unit, and how a sentence names it ("the
// process pressure box takes bar(g)"). Reading a box's text, converting a
// unit typed into it and the messages about both start from here.
#pragma once

#include <span>
#include <string_view>

namespace tarnvik::session {

// What a box's number stands for: the physical range it must keep and
// the units a text may name.
enum class BoxQuantity {
    Diameter,           // mm
    GasConstant,        // J/kg*K
    Temperature,        // °C
    ReferencePressure,  // hPa, absolute
    GaugePressure,      // bar(g)
    AbsolutePressure,   // bar(a)
    Humidity,           // %
};

struct InputBox {
    int control;
    std::string_view key;   // the command line's option name: "process-pressure"
    std::string_view name;  // in a sentence: "process pressure"
    BoxQuantity quantity;
    std::string_view unit;  // as the window's caption gives it: "bar(g)"
};

// Every input box of the window, in the order the command line applies them.
std::span<const InputBox> InputBoxes();
// Null for a control, or an option name, that is no input box.
const InputBox* FindInputBox(int control);
const InputBox* FindInputBox(std::string_view key);

}  // namespace tarnvik::session
