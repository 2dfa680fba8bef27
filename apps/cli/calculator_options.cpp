/*
 * Binds each window option to a CLI11 option and reads the given ones back as OptionValues. Add
 * must run before parsing; Values and AnyGiven only make sense afterwards. AsTypedOption::Prepare
 * fixes names, converts unit texts and checks that values read whole. PreparedValues carries the
 * as-typed choice and the conversions on to the range check and the printed inputs.
 */
#include "cli/calculator_options.h"

#include <CLI/CLI.hpp>
#include <algorithm>

#include "frontend/box_reading.h"
#include "session/option_names.h"
#include "session/typed_values.h"

namespace tarnvik::cli {

using session::NamedOption;
using session::NamedOptions;
using session::Opt;

// Each named option not in skip gets one flag "--name". A diameter offered as a list fills
// diameters_ and is then left out of Values.
void CalculatorOptions::Add(CLI::App& app, std::initializer_list<Opt> skip, bool diameterList) {
    for (const NamedOption& o : NamedOptions()) {
        if (std::find(skip.begin(), skip.end(), o.opt) != skip.end()) continue;
        const std::string flag = "--" + std::string(o.name);
        const std::string help(o.help);
        CLI::Option* added = nullptr;
        if (o.opt == Opt::Diameter && diameterList) {
            diameterList_ = true;
            added = app.add_option(flag, diameters_, help + "; may be repeated");
        } else {
            added = app.add_option(flag, text_[Index(o.opt)], help);
        }
        added->type_name(std::string(o.valueName));
        // A skipped option keeps a null slot, which Values and AnyGiven pass over.
        option_[Index(o.opt)] = added;
    }
}

session::OptionValues CalculatorOptions::Values() const {
    session::OptionValues values;
    for (const NamedOption& o : NamedOptions()) {
        const CLI::Option* added = option_[Index(o.opt)];
        // count() > 0 means the flag was given at least once; the last text CLI11 stored for it is
        // taken.
        if (added && added->count() > 0 && !(o.opt == Opt::Diameter && diameterList_))
            values[o.opt] = text_[Index(o.opt)];
    }
    return values;
}

bool CalculatorOptions::AnyGiven() const {
    for (const CLI::Option* o : option_)
        if (o && o->count() > 0) return true;
    return false;
}

std::string PreparedValues::OutOfRange(const dialog::Dialog& window, std::string_view optionPrefix,
                                       std::string_view asTypedName) const {
    // With as-typed, every value is let through, however far out of its range.
    if (asTyped) return "";
    return frontend::FirstOutOfRange(window, optionPrefix, asTypedName);
}

// Marks the matching input entry for each conversion; derived entries sharing the key are left
// alone.
void PreparedValues::NoteConversions(CalculationContext& context) const {
    for (const session::ConvertedValue& c : converted)
        for (ContextEntry& e : context.inputs)
            if (e.key == session::OptionOf(c.opt).name && !e.derived) e.typed = c.typed;
}

void AsTypedOption::Add(CLI::App& app) {
    app.add_flag("--as-typed", asTyped_,
                 "type each TEXT into its box as it is, even where the window reads it only in "
                 "part (7,5 as 7) or not at all");
}

std::string AsTypedOption::Prepare(session::OptionValues& values,
                                   std::vector<std::string>* diameters,
                                   std::vector<session::ConvertedValue>* converted) const {
    // Runs even with --as-typed, so names are spelled as the window does in both cases.
    if (std::string problem = session::CanonicalNames(values, "--"); !problem.empty())
        return problem;
    if (asTyped_) return "";
    std::vector<session::ConvertedValue> made = session::ConvertNamedUnits(values, diameters);
    // The conversions are handed out only when the caller asks for them, but the values are
    // converted either way.
    if (converted != nullptr) *converted = std::move(made);
    return session::TypedValuesProblem(
        values, {.optionPrefix = "--", .asTyped = "--as-typed"},
        diameters != nullptr ? *diameters : std::vector<std::string>{});
}

}  // namespace tarnvik::cli
