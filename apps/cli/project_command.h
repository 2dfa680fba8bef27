// tarnvik-calc project: a plant's measuring points in one file. new, add,
// remove, list, report, import and export; the points, verdicts, file and
// CSV are the library's (src/project), this only reads options and
// prints.
#pragma once

#include <optional>
#include <ostream>
#include <string>

#include "cli/byte_source.h"
#include "cli/calculator_options.h"
#include "cli/decimal_comma_option.h"
#include "cli/pipe_option.h"
#include "cli/point_output.h"
#include "project/measuring_point.h"

namespace CLI {
class App;
}

namespace tarnvik::cli {

class ProjectCommand {
  public:
    void Add(CLI::App& parent);
    bool Parsed() const;
    int Run(ByteSource& in, std::ostream& out, std::ostream& err);

  private:
    int New(std::ostream& err) const;
    int AddPoint(std::ostream& out, std::ostream& err) const;
    int Remove(std::ostream& err) const;
    int List(ByteSource& in, std::ostream& out, std::ostream& err, bool exportCsv) const;
    int Import(ByteSource& in, std::ostream& out, std::ostream& err) const;
    int Report(ByteSource& in, std::ostream& out, std::ostream& err) const;

    CLI::App* app_ = nullptr;
    CLI::App* new_ = nullptr;
    CLI::App* add_ = nullptr;
    CLI::App* remove_ = nullptr;
    CLI::App* list_ = nullptr;
    CLI::App* report_ = nullptr;
    CLI::App* import_ = nullptr;
    CLI::App* export_ = nullptr;

    std::string file_;
    project::ProjectFields fields_;
    PointFields point_;
    bool replace_ = false;
    CalculatorOptions calculator_;
    PipeOption pipe_;
    AsTypedOption asTyped_;
    bool json_ = false;
    bool csv_ = false;
    bool exportCsv_ = false;
    DecimalCommaOption listComma_;
    DecimalCommaOption importComma_;
    DecimalCommaOption exportComma_;
    std::string output_;
};

}  // namespace tarnvik::cli
