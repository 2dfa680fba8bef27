// Reading a pipe's name as users write it, without regard to case and
// spacing: `2"`, `2in`, `2 inch`, `NPS2`, `1-1/2"`, `1 1/2 in`, `1.5"`,
// `sch40`, `Sch 40`, `STD`, `XS`, `40S`, `DN50 M`, `DN50-M`,
// `EN10255 M DN50`, `dn50 medium`, `B36.19M 2" sch 10`, typographic inch
// marks and vulgar fractions included. The reading says what the name
// asks for; which pipes that is, is the lookup's (sizing/pipe_lookup.h).
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "sizing/pipe_dimensions.h"

namespace tarnvik::sizing {

// How a name gives its size: in inches ("2in", "NPS 2"), as a DN
// ("DN50"), or as a bare number that may be either.
enum class PipeSizeKind { Inch, Dn, Bare };

// What a name asks for. Only the parts the name gives are set.
struct PipeQuery {
    bool blank = true;  // the name holds nothing to read
    const PipeStandard* standard = nullptr;
    std::optional<PipeSizeKind> sizeKind;
    double size = 0.0;  // in inches or as a DN, as sizeKind says
    // The schedule, weight class or series in lower case, one of the
    // DesignationKeys: "m", "h", "10", "40", "80", "std", "xs", "5s",
    // "10s", "40s", "80s".
    std::string designation;
    std::string problem;  // why the name cannot be read; empty when it can
};

PipeQuery ReadPipeName(std::string_view name);

// Letters, digits and fraction bars only, in lower case: "NPS 1-1/2 Sch
// 40" and "nps 1 1/2 sch40" both become "nps11/2sch40". For comparing
// names by their spelling.
std::string SqueezedPipeName(std::string_view text);

// What a PipeQuery's designation may be to name a pipe of this
// designation: {"40", "std"} for "Sch 40 / STD", {"5s"} for "Sch 5S".
std::vector<std::string> DesignationKeys(std::string_view designation);

}  // namespace tarnvik::sizing
