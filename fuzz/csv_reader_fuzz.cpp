// A CSV list, whatever its bytes: reading never crashes, records come in
// the order of their lines, a record that cannot be read has an error and
// no fields, and importing it as points reports each bad row by its line.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "project/csv_reader.h"
#include "project/point_import.h"

namespace {

void Require(bool condition) {
    if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tarnvik::project;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::size_t line = 0;
    for (const CsvRecord& r : ReadCsv(text)) {
        Require(r.line > line);
        line = r.line;
        Require(r.error.empty() != r.fields.empty());
    }
    Project project;
    const PointImport imported = ImportPointsCsv(text, size % 2 == 1, project);
    Require(imported.imported == project.points.size());
    for (const std::string& e : imported.rowErrors) Require(e.substr(0, 5) == "line ");
    if (!imported.error.empty()) Require(project.points.empty());
    return 0;
}
