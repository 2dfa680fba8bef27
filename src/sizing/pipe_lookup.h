// The pipe a name means, written as users write it (sizing/pipe_names.h),
// or why it names no single pipe with the near matches to suggest; and a
// standard by its id or name.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "sizing/pipe_dimensions.h"

namespace tarnvik::sizing {

// By id or name, without regard to case, spaces, dashes and dots:
// "EN 10255", "en10255", "B36.19M", "asme b36.10m". Null when none.
const PipeStandard* FindPipeStandard(std::string_view text);

// Why a name names no single pipe, as data for the caller to show.
struct PipeNameError {
    std::string message;                  // one line, ready for the user
    std::string reason;                   // the message without the list of candidates
    std::vector<std::string> candidates;  // canonical names of the near matches
};

struct PipeLookup {
    const PipeSize* pipe = nullptr;  // null when the name named no single pipe
    PipeNameError error;             // set when pipe is null
    explicit operator bool() const { return pipe != nullptr; }
};

// The pipe a name means. A DN with a schedule names the ASME pipe of that
// DN ("DN50 Sch 40" is NPS 2 Sch 40); a bare number is an inch size or a
// DN, whichever exists. A name that fits several pipes, none, or cannot
// be read is an error that lists the near matches: the pipes it fits, the
// neighbouring sizes, or the names closest in spelling.
PipeLookup FindPipe(std::string_view name);

}  // namespace tarnvik::sizing
