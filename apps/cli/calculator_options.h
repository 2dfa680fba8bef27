// The calculator's options on a (sub)command: one per input of the window
// (--sensor, --diameter, --process-pressure, ...), and --as-typed, which
// lets a TEXT through that the window reads only in part.
#pragma once

#include <array>
#include <initializer_list>
#include <string>
#include <vector>

#include "dialog/dialog.h"
#include "session/calculation_context.h"
#include "session/named_options.h"
#include "session/typed_values.h"

namespace CLI {
class App;
class Option;
}  // namespace CLI

namespace tarnvik::cli {

// The calculator's options of one (sub)command, bound to CLI11.
class CalculatorOptions {
  public:
    // Options in skip are not offered; --diameter may be offered as a
    // list (see Diameters).
    void Add(CLI::App& app, std::initializer_list<session::Opt> skip, bool diameterList = false);

    // The options given once; a diameter list is read by Diameters().
    session::OptionValues Values() const;
    const std::vector<std::string>& Diameters() const { return diameters_; }
    bool AnyGiven() const;

  private:
    static std::size_t Index(session::Opt o) { return static_cast<std::size_t>(o); }

    std::array<std::string, session::kOptCount> text_;
    std::array<CLI::Option*, session::kOptCount> option_{};
    std::vector<std::string> diameters_;
    bool diameterList_ = false;
};

// What preparing the options left for after the window took them: the
// units converted, to show beside the inputs, and whether values out of
// their physical range are let through.
struct PreparedValues {
    bool asTyped = false;
    std::vector<session::ConvertedValue> converted{};

    // The message for the first box out of its physical range, unless
    // asTyped; else empty. optionPrefix and the as-typed name as in
    // session::StrictNaming.
    std::string OutOfRange(const dialog::Dialog& window, std::string_view optionPrefix = "--",
                           std::string_view asTypedName = "--as-typed") const;
    // Marks each converted input of context with what the user gave.
    void NoteConversions(CalculationContext& context) const;
};

// --as-typed on one (sub)command: without it, a TEXT the window would not
// read whole is refused.
class AsTypedOption {
  public:
    void Add(CLI::App& app);
    bool Given() const { return asTyped_; }
    // Spells the names in values as the window does; converts the values
    // that name their unit (100 psig, 2.067in) into their box's unit,
    // listed in converted, and the diameters alike (unless --as-typed was
    // given); the message for a unit text that contradicts --reference,
    // or for the first value the window would not read whole (unless
    // --as-typed was given).
    std::string Prepare(session::OptionValues& values,
                        std::vector<std::string>* diameters = nullptr,
                        std::vector<session::ConvertedValue>* converted = nullptr) const;

  private:
    bool asTyped_ = false;
};

}  // namespace tarnvik::cli
