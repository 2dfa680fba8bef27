// tarnvik-calc sheet: the sizing sheet of one calculation, a printable
// HTML page with the inputs, the results and the range chart of the
// chosen sensor type, written to a file or to standard output. Where the
// chart cannot be drawn the page is written without it and stderr says
// why.
#pragma once

#include <optional>
#include <ostream>
#include <string>

#include "cli/calculator_options.h"
#include "core/civil_date.h"
#include "frontend/calculation_sheet.h"
#include "session/named_options.h"

namespace CLI {
class App;
}

namespace tarnvik::cli {

// The day printed on a sheet. sourceDateEpoch is the SOURCE_DATE_EPOCH of
// the environment (null or empty: not set): a whole number of seconds
// since 1970 whose date is taken in UTC, so that a page can be made again
// byte for byte; without it, today's local date. error is set for a value
// that is not such a number.
struct SheetDate {
    CivilDate date;
    std::string error;
};
SheetDate SheetDateOf(const char* sourceDateEpoch);

class SheetCommand {
  public:
    // The subcommand with the sheet's own options; the caller adds the
    // calculator's options and --pipe to the returned app.
    CLI::App& Add(CLI::App& parent);
    bool Parsed() const;

    // values and pipe as for the calculator.
    int Run(session::OptionValues values, const std::optional<std::string>& pipe,
            const PreparedValues& prepared, const char* sourceDateEpoch, std::ostream& out,
            std::ostream& err) const;

  private:
    CLI::App* app_ = nullptr;
    frontend::SheetFields fields_;
    std::string output_;
};

}  // namespace tarnvik::cli
