// Units typed into a box: where what the window leaves unread of a text is
// a unit the box's quantity knows ("100 psig" in the bar(g) box, "95F" in
// a °C box, `2.067"` in the mm box), the conversion into the box's own
// unit, offered to the user and, on the command line, applied where the
// value names its unit. The window itself never converts: it reads 100,
// 95 and 2.067.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "session/input_boxes.h"

namespace tarnvik::session {

// The standard atmosphere, the step between a gauge and an absolute
// pressure where the unit names one and the box the other.
inline constexpr double kStandardAtmosphereBar = 1.01325;
// 1 psi in bar, from 1 lb = 0.45359237 kg, g = 9.80665 m/s² and
// 1 in = 0.0254 m: 0.0689475729316836133... bar, the nearest double.
inline constexpr double kBarPerPsi = 0.06894757293168361;
inline constexpr double kMillimetresPerInch = 25.4;

struct ConversionOffer {
    std::string number;     // the number as typed: "100"
    std::string unit;       // the unit as typed: "psig"
    std::string converted;  // the text to type into the box: "6.894757"
    // The conversion in double from the typed number; converted is the
    // shortest text the box reads as this value's float.
    double value = 0.0;
    // How the unit was taken, where it matters: the standard atmosphere
    // between gauge and absolute, or the box's own reference for a unit
    // that names none ("kPa taken as gauge, as the box").
    std::string note;
    // The offer as a sentence: "100 psig is 6.894757 bar(g) (with the
    // standard atmosphere 1.01325 bar between gauge and absolute)".
    std::string sentence;
    // The offer as a button or menu entry: "Type 6.894757 bar(g)".
    std::string action;
};

// The conversion of text for box, where the window reads a finite number
// from it and the trimmed rest is one of the box's units: pressure boxes
// psi(g)/psig, psi(a)/psia, psi, kPa, MPa, bar(a)/bara, bar(g)/barg, bar
// (kPa(g) and the like too); temperature boxes °F, F, K, °C, C; the
// diameter box (commas read as points) in, inch, inches, `"`, mm. Nothing
// for any other text, or where the converted value has no short text
// (ShortestFloatText).
std::optional<ConversionOffer> OfferConversion(const InputBox& box, std::string_view text);

}  // namespace tarnvik::session
