/*
 * Turns a number followed by a unit into the number that a box's own unit would hold, and phrases
 * the result as a sentence and as a button text. OfferConversion splits the text where the number
 * ends, trims the rest, and passes it to Pressure, Temperature or Diameter according to the box's
 * quantity. Each of these folds the unit to lower case without blanks and returns the value, and
 * for pressures a note on the gauge or absolute reference. The value is then written as its
 * shortest float text; any step that finds nothing gives no offer.
 */
#include "session/unit_conversion.h"

#include <cmath>

#include "core/float_text.h"
#include "core/numbers.h"

namespace tarnvik::session {

namespace {

bool IsCSpace(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && IsCSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsCSpace(text.back())) text.remove_suffix(1);
    return text;
}

char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// The unit without blanks, in lower case, for comparing.
std::string Folded(std::string_view unit) {
    // Only ASCII letters are lowered, so "°F" folds to "°f" and "Bar (G)" to "bar(g)".
    std::string folded;
    for (const char c : unit)
        if (!IsCSpace(c)) folded += Lower(c);
    return folded;
}

bool StartsWith(std::string_view text, std::string_view prefix) {
    return text.substr(0, prefix.size()) == prefix;
}

enum class Reference { Unnamed, Gauge, Absolute };

struct Conversion {
    double value;
    std::string note;
};

// A pressure unit: psi, kPa, MPa or bar, then "(g)", "(a)", or for psi
// and bar a bare "g" or "a".
std::optional<Conversion> Pressure(double x, std::string_view typed, bool gaugeBox) {
    const std::string unit = Folded(typed);
    struct Base {
        std::string_view name;
        bool bareLetter;  // psig, barg
    };
    // No base is the start of another, so the order of this list decides nothing.
    static constexpr Base kBases[] = {{"psi", true}, {"kpa", false}, {"mpa", false}, {"bar", true}};
    for (const Base& base : kBases) {
        if (!StartsWith(unit, base.name)) continue;
        // "mPa" is the millipascal: the megapascal wants its capital M.
        if (base.name == "mpa" && Trimmed(typed).front() != 'M') return std::nullopt;
        const std::string_view suffix = std::string_view(unit).substr(base.name.size());
        Reference reference;
        if (suffix.empty())
            reference = Reference::Unnamed;
        else if (suffix == "(g)" || (base.bareLetter && suffix == "g"))
            reference = Reference::Gauge;
        else if (suffix == "(a)" || (base.bareLetter && suffix == "a"))
            reference = Reference::Absolute;
        else
            return std::nullopt;

        // Every unit is brought to bar first: 100 psi is 6.894757... bar, 250 kPa is 2.5 and 0.3
        // MPa is 3.
        double bar = x;
        if (base.name == "psi")
            bar = x * kBarPerPsi;
        else if (base.name == "kpa")
            bar = x / 100.0;
        else if (base.name == "mpa")
            bar = x * 10.0;

        Conversion c{bar, ""};
        const std::string_view boxReference = gaugeBox ? "gauge" : "absolute";
        if (reference == Reference::Unnamed) {
            c.note = std::string(Trimmed(typed)) + " taken as " + std::string(boxReference) +
                     ", as the box";
        } else if ((reference == Reference::Gauge) != gaugeBox) {
            c.value = gaugeBox ? bar - kStandardAtmosphereBar : bar + kStandardAtmosphereBar;
            c.note = "with the standard atmosphere 1.01325 bar between gauge and absolute";
        }
        return c;
    }
    return std::nullopt;
}

std::optional<Conversion> Temperature(double x, std::string_view typed) {
    const std::string unit = Folded(typed);
    if (unit == "°f" || unit == "f" || unit == "degf")
        return Conversion{(x - 32.0) * 5.0 / 9.0, ""};
    if (unit == "k") return Conversion{x - 273.15, ""};
    if (unit == "°c" || unit == "c" || unit == "degc") return Conversion{x, ""};
    return std::nullopt;
}

std::optional<Conversion> Diameter(double x, std::string_view typed) {
    const std::string unit = Folded(typed);
    if (unit == "in" || unit == "inch" || unit == "inches" || unit == "\"")
        return Conversion{x * kMillimetresPerInch, ""};
    if (unit == "mm") return Conversion{x, ""};
    return std::nullopt;
}

}  // namespace

std::optional<ConversionOffer> OfferConversion(const InputBox& box, std::string_view text) {
    std::string pointed;
    if (box.quantity == BoxQuantity::Diameter) {
        // The view is pointed at this copy, which is declared outside the branch so that it
        // outlives the view for the rest of the function.
        pointed = text;
        CommasToPoints(pointed);
        text = pointed;
    }
    const std::size_t length = NumberLength(text);
    if (length == 0) return std::nullopt;
    const double x = ParseNumber(text);
    if (!std::isfinite(x)) return std::nullopt;
    const std::string_view unit = Trimmed(text.substr(length));
    // A number alone has nothing to convert, because the box reads it whole.
    if (unit.empty()) return std::nullopt;

    std::optional<Conversion> c;
    switch (box.quantity) {
        case BoxQuantity::GaugePressure:
        case BoxQuantity::AbsolutePressure:
            c = Pressure(x, unit, box.quantity == BoxQuantity::GaugePressure);
            break;
        case BoxQuantity::Temperature:
            c = Temperature(x, unit);
            break;
        case BoxQuantity::Diameter:
            c = Diameter(x, unit);
            break;
        default:
            break;
    }
    if (!c) return std::nullopt;
    // Without a text for the value there is nothing to type, so no offer is made.
    std::optional<std::string> converted = ShortestFloatText(c->value);
    if (!converted) return std::nullopt;

    ConversionOffer offer;
    offer.number = Trimmed(text.substr(0, length));
    offer.unit = unit;
    offer.converted = *std::move(converted);
    offer.value = c->value;
    offer.note = std::move(c->note);
    offer.sentence =
        offer.number + " " + offer.unit + " is " + offer.converted + " " + std::string(box.unit);
    if (!offer.note.empty()) offer.sentence += " (" + offer.note + ")";
    offer.action = "Type " + offer.converted + " " + std::string(box.unit);
    return offer;
}

}  // namespace tarnvik::session
