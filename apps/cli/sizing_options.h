// The options table and find share: the calculator's options with
// --diameter and --pipe as the list of diameters to try, --as-typed, and
// --decimal-comma for their CSV.
#pragma once

#include <initializer_list>
#include <string>

#include "cli/calculator_options.h"
#include "cli/decimal_comma_option.h"
#include "cli/pipe_option.h"
#include "cli/result_output.h"
#include "session/named_options.h"

namespace CLI {
class App;
}

namespace tarnvik::cli {

// What the options ask of a table or a search.
struct SizingInput {
    session::OptionValues values;  // names spelled as the window spells them
    DiameterList diameters;        // --diameter and --pipe in the order given
    CsvStyle csv;
};

class SizingOptions {
  public:
    // The calculator's options but those in skip, --pipe and --as-typed.
    void Add(CLI::App& app, std::initializer_list<session::Opt> skip);
    // --decimal-comma, added where the command lists it.
    void AddDecimalComma(CLI::App& app) { decimalComma_.Add(app); }

    // The input; the message of what is wrong instead. csv: whether the
    // command writes CSV.
    std::string Read(bool csv, SizingInput& input) const;

  private:
    CalculatorOptions calculator_;
    PipeOption pipes_;
    AsTypedOption asTyped_;
    DecimalCommaOption decimalComma_;
};

}  // namespace tarnvik::cli
