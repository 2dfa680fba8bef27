// A project file, whatever its bytes: reading never crashes; a file that
// cannot be read says where (a line and column, a key, the version, or
// that it is cut off, empty or no project); a bad point is named by its
// tag or number; and what was read writes back to a document that reads
// again to the same bytes.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "project/project_file.h"

namespace {

void Require(bool condition) {
    if (!condition) std::abort();
}

bool StartsWith(std::string_view text, std::string_view prefix) {
    return text.substr(0, prefix.size()) == prefix;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tarnvik::project;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const ProjectReading reading = ReadProjectText(text);
    if (!reading.error.empty()) {
        const std::string& e = reading.error;
        Require(StartsWith(e, "line ") || StartsWith(e, "key ") || StartsWith(e, "unknown key ") ||
                StartsWith(e, "version ") || StartsWith(e, "not a Tarnvik project") ||
                StartsWith(e, "the document is cut off") || StartsWith(e, "the file is empty") ||
                StartsWith(e, "JSON nested deeper"));
        Require(reading.project.points.empty() && reading.pointErrors.empty());
        return 0;
    }
    for (const std::string& e : reading.pointErrors) Require(StartsWith(e, "point "));
    const std::string written = ProjectText(reading.project);
    const ProjectReading again = ReadProjectText(written);
    Require(again.Complete());
    Require(ProjectText(again.project) == written);
    return 0;
}
