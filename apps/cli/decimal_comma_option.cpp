/*
 * Adds the --decimal-comma flag to a command and turns it into the CSV style to write, or into an
 * error when CSV is not asked for.
 */
#include "cli/decimal_comma_option.h"

#include <CLI/CLI.hpp>

namespace tarnvik::cli {

void DecimalCommaOption::Add(CLI::App& app) {
    app.add_flag("--decimal-comma", given_,
                 "with --csv: semicolons between the fields and a decimal comma in the numbers, "
                 "for spreadsheets in decimal-comma locales");
}

std::string DecimalCommaOption::Style(bool csv, CsvStyle& style) const {
    if (given_ && !csv) return "--decimal-comma goes with --csv";
    style = given_ ? kDecimalCommaCsv : CsvStyle{};
    return "";
}

}  // namespace tarnvik::cli
