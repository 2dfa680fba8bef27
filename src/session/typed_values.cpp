/*
 * Checks and rewrites values typed into the window's boxes. TypedValueProblem reads a value the
 * way its box would, with a diameter's commas turned into points first, and builds a message only
 * where that reading stops short of the whole text. TypedValuesProblem returns the first such
 * message, over the options in NamedOptions order and then the extra diameters. ConvertNamedUnits
 * replaces each typed value whose trailing unit OfferConversion knows with the number in the box's
 * own unit, so "100 psig" becomes a plain number.
 */
#include "session/typed_values.h"

#include "core/numbers.h"
#include "session/input_boxes.h"
#include "session/message_text.h"
#include "session/unit_conversion.h"

namespace tarnvik::session {

namespace {

// True for the empty text too, and for text made only of spaces and the characters from tab to
// carriage return, the C white space.
bool IsBlank(std::string_view text) {
    for (const char c : text)
        if (c != ' ' && (c < '\t' || c > '\r')) return false;
    return true;
}

// Drops leading white space only; anything after the number is kept as it is.
std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && IsBlank(text.substr(0, 1))) text.remove_prefix(1);
    return text;
}

// What the box holds, for the message: "the process pressure box takes
// bar(g)".
std::string BoxTakes(Opt opt) {
    const InputBox* box = FindInputBox(OptionOf(opt).name);
    // An option without a box of its own adds no clause, so the message goes straight on to the
    // advice.
    if (box == nullptr) return "";
    return "the " + std::string(box->name) + " box takes " + std::string(box->unit) + "; ";
}

// The advice for a text the window does not read whole.
std::string Advice(Opt opt, std::string_view value) {
    const bool diameter = opt == Opt::Diameter;
    // A comma is suggested away only where pointing it makes the whole text read: "7,5" becomes
    // "7.5", which is offered; "7,5 kg" still does not read whole and gets the general advice.
    if (!diameter && value.find(',') != std::string_view::npos) {
        std::string pointed(value);
        CommasToPoints(pointed);
        if (ReadsWhole(pointed))
            return "write " + Quoted(Trimmed(pointed)) +
                   ", with a decimal point (only --diameter takes a decimal comma)";
    }
    return diameter ? "write the number alone, in mm, with a decimal point or comma"
                    : "write the number alone, with a decimal point";
}

}  // namespace

std::string TypedValueProblem(Opt opt, std::string_view value, const StrictNaming& naming) {
    if (OptionOf(opt).action != Action::Type) return "";
    // The diameter box turns commas into points before it reads.
    std::string read(value);
    if (opt == Opt::Diameter) CommasToPoints(read);
    if (ReadsWhole(read)) return "";

    std::string text(naming.optionPrefix);
    text += OptionOf(opt).name;
    text += ' ';
    text += Quoted(value);
    const std::size_t length = NumberLength(read);
    // Blankness is tested on the value as given and before the number's length, so empty and
    // white-space values get their own wording rather than "no number".
    if (IsBlank(value)) {
        text += " is empty: the window would read it as 0";
    } else if (length == 0) {
        text += " is no number: the window would read it as 0";
    } else {
        // Only the part the window takes is quoted: for "2in" the message says it would be read
        // only in part, as 2.
        text += " would be read only in part, as " +
                Shortened(Trimmed(std::string_view(read).substr(0, length)));
    }
    text += "; " + BoxTakes(opt) + Advice(opt, value);
    text += ", or give ";
    text += naming.asTyped;
    text += " to type it as it is";
    return text;
}

std::vector<ConvertedValue> ConvertNamedUnits(OptionValues& values,
                                              std::vector<std::string>* diameters) {
    std::vector<ConvertedValue> converted;
    for (const NamedOption& o : NamedOptions()) {
        if (!values[o.opt] || o.action != Action::Type) continue;
        const InputBox* box = FindInputBox(o.name);
        if (box == nullptr) continue;
        std::optional<ConversionOffer> offer = OfferConversion(*box, *values[o.opt]);
        if (!offer) continue;
        // The given text is recorded before it is overwritten, so the caller sees both forms of
        // each converted option.
        converted.push_back({o.opt, *values[o.opt], offer->converted, offer->note});
        values[o.opt] = offer->converted;
    }
    if (diameters != nullptr)
        for (std::string& d : *diameters)
            if (auto offer = OfferConversion(*FindInputBox("diameter"), d)) d = offer->converted;
    return converted;
}

std::string TypedValuesProblem(const OptionValues& values, const StrictNaming& naming,
                               const std::vector<std::string>& diameters) {
    for (const NamedOption& o : NamedOptions()) {
        if (!values[o.opt]) continue;
        if (std::string problem = TypedValueProblem(o.opt, *values[o.opt], naming);
            !problem.empty())
            return problem;
    }
    for (const std::string& d : diameters)
        if (std::string problem = TypedValueProblem(Opt::Diameter, d, naming); !problem.empty())
            return problem;
    return "";
}

}  // namespace tarnvik::session
