// tarnvik-calc table: the range table of one sensor type as text, CSV,
// JSON or an SVG chart.
#pragma once

#include <ostream>

#include "cli/sizing_options.h"

namespace CLI {
class App;
}

namespace tarnvik::cli {

class TableCommand {
  public:
    void Add(CLI::App& parent);
    bool Parsed() const;
    int Run(std::ostream& out, std::ostream& err) const;

  private:
    enum class Format { Text, Csv, Json, Svg };

    CLI::App* app_ = nullptr;
    SizingOptions options_;
    Format format_ = Format::Text;
};

}  // namespace tarnvik::cli
