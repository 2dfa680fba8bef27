// How the window reads the text of each of its input boxes, for every
// driver to tell the user: the window takes the number a text starts with
// and computes with it silently, so "7,5" is 7 bar(g), "abc" and an empty
// box are 0 and "2in" is 2 mm. A driver marks such a box (visibly and for
// screen readers) until its text is read whole and in range; the window's
// own reading and its results stay exactly as they are.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "dialog/dialog.h"
#include "session/input_boxes.h"

namespace tarnvik::frontend {

using session::BoxQuantity;
using session::FindInputBox;
using session::InputBox;
using session::InputBoxes;

enum class TextReading {
    Whole,       // the text is one number, white space around it aside
    InPart,      // a number, then more the window does not read
    NotANumber,  // no number at all (or nothing): the window reads 0
};

struct BoxReading {
    const InputBox* box = nullptr;
    TextReading reading = TextReading::Whole;
    std::string readAs;  // the number the window computes with, as text: "7", "0"
    std::string rest;    // what the window does not read, trimmed: "psig"
    // For a text read whole: the physical range it leaves, as words
    // ("humidity above 100 %"); empty while in range.
    std::string outOfRange;
    // What a screen reader says of the box beside its value, and the text
    // of the visible mark: "read as 7", "not a number: read as 0",
    // "humidity above 100 %". Empty for a text read whole and in range.
    std::string description;

    bool Marked() const { return !description.empty(); }
};

// The reading of text in box. inletPressure (bar(a), as the window reads
// the inlet pressure box) makes the process pressure's absolute value.
BoxReading ReadBoxText(const InputBox& box, std::string_view text, float inletPressure = 1.01325f);

// The reading of one box of the window as it stands. A disabled box is
// never judged: it reads as read whole and in range.
BoxReading ReadInputBox(const dialog::Dialog& window, const InputBox& box);
// The marked boxes of the window, enabled ones only, in InputBoxes() order.
std::vector<BoxReading> MarkedBoxes(const dialog::Dialog& window);

// For a driver that types values for the user (the command line, a batch
// line): the first enabled box whose text is read whole but leaves its
// physical range, as a message naming its option with optionPrefix ("--"
// or "") and how to calculate with it all the same (asTyped); empty
// where there is none.
std::string FirstOutOfRange(const dialog::Dialog& window, std::string_view optionPrefix,
                            std::string_view asTyped);

}  // namespace tarnvik::frontend
