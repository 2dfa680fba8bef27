/*
 * Reads a box's text the way the window does and puts into words how the window's reading differs
 * from the text. ReadBoxText turns commas into points for the diameter box, measures the leading
 * number with NumberLength, and classifies the text as no number, a number read in part, or a
 * number read whole. Only a whole reading is checked against the box's physical range.
 * ReadInputBox and MarkedBoxes apply this to enabled boxes, taking the inlet pressure from its own
 * box, while FirstOutOfRange repeats only the range check and words a message for the first box
 * out of range.
 */
#include "frontend/box_reading.h"

#include <cmath>

#include "core/control_ids.h"
#include "core/float_text.h"
#include "core/numbers.h"
#include "session/message_text.h"

namespace tarnvik::frontend {

namespace {

bool IsCSpace(char c) {
    // Matches the C-locale white space: the space and the characters 9 to 13, from tab to carriage
    // return.
    return c == ' ' || (c >= '\t' && c <= '\r');
}

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && IsCSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsCSpace(text.back())) text.remove_suffix(1);
    return text;
}

// The physical range the value leaves, as words; empty inside it.
std::string OutOfRange(const InputBox& box, float value, float inletPressure) {
    // Checked first because every comparison with nan is false, so a nan would pass each range
    // test below.
    if (std::isnan(value)) return "not a number: read as nan";
    if (std::isinf(value))
        return value < 0.0f ? "too small: read as -inf" : "too large: read as inf";
    switch (box.quantity) {
        case BoxQuantity::Diameter:
            if (value <= 0.0f) return "diameter at or below 0 mm";
            if (value > 2000.0f) return "diameter above 2000 mm";
            return "";
        case BoxQuantity::GasConstant:
            return value <= 0.0f ? "gas constant at or below 0" : "";
        case BoxQuantity::Temperature:
            // The window adds 273.15 in double to the float it read.
            return static_cast<double>(value) < -273.15 ? "temperature below -273.15 °C" : "";
        case BoxQuantity::ReferencePressure:
            return value <= 0.0f ? "reference pressure at or below 0 hPa" : "";
        // For example, a gauge of -1.01325 with the default inlet 1.01325f sums to exactly 0 and
        // is flagged, while -1 sums to about 0.013 and passes.
        case BoxQuantity::GaugePressure:
            // The window's absolute pressure: the gauge plus the inlet
            // pressure, a sum in single precision.
            return value + inletPressure <= 0.0f
                       ? "absolute pressure at or below 0 bar(a) (gauge plus inlet pressure)"
                       : "";
        case BoxQuantity::AbsolutePressure:
            return value <= 0.0f ? "absolute pressure at or below 0 bar(a)" : "";
        case BoxQuantity::Humidity:
            if (value < 0.0f) return "humidity below 0 %";
            if (value > 100.0f) return "humidity above 100 %";
            return "";
    }
    // Reached only for a quantity the switch lists no case for, which is then never out of range.
    return "";
}

}  // namespace

BoxReading ReadBoxText(const InputBox& box, std::string_view text, float inletPressure) {
    // The diameter box turns commas into points before it reads.
    std::string pointed;
    if (box.quantity == BoxQuantity::Diameter) {
        // The copy lives to the end of the function, so text stays valid while it views it.
        pointed = text;
        CommasToPoints(pointed);
        text = pointed;
    }
    BoxReading r;
    r.box = &box;
    const std::size_t length = NumberLength(text);
    // Parsed even when no number is found, but the value is only used for a whole reading.
    const float value = static_cast<float>(ParseNumber(text));
    // An empty or blank text gives "empty: read as 0"; "abc" gives "not a number: read as 0", with
    // rest "abc" and outOfRange left empty.
    if (length == 0) {
        r.reading = TextReading::NotANumber;
        r.readAs = "0";
        r.rest = Trimmed(text);
        r.description = r.rest.empty() ? "empty: read as 0" : "not a number: read as 0";
        return r;
    }
    r.readAs = WindowNumberText(text);
    r.rest = Trimmed(text.substr(length));
    // For "2in", the length is 1 and rest is "in", so the text is read in part and its range is
    // never checked.
    if (!r.rest.empty()) {
        r.reading = TextReading::InPart;
        r.description = "read as " + r.readAs;
        return r;
    }
    r.outOfRange = OutOfRange(box, value, inletPressure);
    // The description is the range words alone, so a whole, in-range text stays unmarked.
    r.description = r.outOfRange;
    return r;
}

BoxReading ReadInputBox(const dialog::Dialog& window, const InputBox& box) {
    // A disabled box gets the default reading: whole, with an empty description, so it is never
    // marked.
    if (!window.IsEnabled(box.control)) {
        BoxReading r;
        r.box = &box;
        return r;
    }
    // The inlet box's text is read as a float, just as FirstOutOfRange does, for the gauge
    // pressure's sum.
    const float inlet = static_cast<float>(ParseNumber(window.GetText(id::kInletPressure)));
    return ReadBoxText(box, window.GetText(box.control), inlet);
}

std::vector<BoxReading> MarkedBoxes(const dialog::Dialog& window) {
    std::vector<BoxReading> marked;
    for (const InputBox& box : InputBoxes())
        if (BoxReading r = ReadInputBox(window, box); r.Marked()) marked.push_back(std::move(r));
    return marked;
}

std::string FirstOutOfRange(const dialog::Dialog& window, std::string_view optionPrefix,
                            std::string_view asTyped) {
    // Every batch line asks this, and only a box read whole can be out of
    // range: no reading texts are made for the boxes that are in range.
    const float inlet = static_cast<float>(ParseNumber(window.GetText(id::kInletPressure)));
    for (const InputBox& box : InputBoxes()) {
        if (!window.IsEnabled(box.control)) continue;
        std::string_view text = window.GetText(box.control);
        std::string pointed;
        if (box.quantity == BoxQuantity::Diameter) {
            pointed = text;
            CommasToPoints(pointed);
            text = pointed;
        }
        if (!ReadsWhole(text)) continue;
        const std::string outOfRange =
            OutOfRange(box, static_cast<float>(ParseNumber(text)), inlet);
        if (outOfRange.empty()) continue;
        // The message quotes the box's text as typed, commas included, not the pointed copy that
        // was judged.
        return std::string(optionPrefix) + std::string(box.key) + " " +
               session::Quoted(window.GetText(box.control)) + " is out of its physical range (" +
               outOfRange + "); give " + std::string(asTyped) + " to calculate with it as it is";
    }
    return "";
}

}  // namespace tarnvik::frontend
