// tarnvik-calc find: the sensor types, sections and ranges that measure a
// flow range, as text, CSV, JSON or an SVG chart.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "cli/sizing_options.h"

namespace CLI {
class App;
}

namespace tarnvik::cli {

class FindCommand {
  public:
    void Add(CLI::App& parent);
    bool Parsed() const;
    // Exit status 1 when nothing fits.
    int Run(std::ostream& out, std::ostream& err) const;

  private:
    enum class Format { Text, Csv, Json, Svg };

    CLI::App* app_ = nullptr;
    SizingOptions options_;
    std::string minFlow_;
    std::string maxFlow_;
    std::string minHeadroom_;           // percent; empty: the default
    std::vector<std::string> sensors_;  // --sensor, in the order given
    Format format_ = Format::Text;
};

}  // namespace tarnvik::cli
