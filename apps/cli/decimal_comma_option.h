// --decimal-comma on a (sub)command with --csv: semicolons between the
// fields and a decimal comma in the numbers, for spreadsheets in
// decimal-comma locales.
#pragma once

#include <string>

#include "cli/result_output.h"

namespace CLI {
class App;
}

namespace tarnvik::cli {

class DecimalCommaOption {
  public:
    void Add(CLI::App& app);
    bool Given() const { return given_; }
    // The style of the CSV written; the message when --decimal-comma is
    // given without CSV.
    std::string Style(bool csv, CsvStyle& style) const;

  private:
    bool given_ = false;
};

}  // namespace tarnvik::cli
