// A measuring point's tag, note, required range and verdict beside the
// results, as the calculator, --batch and project list print them.
#pragma once

#include <optional>
#include <ostream>
#include <string>

#include "cli/point_fields.h"
#include "cli/result_output.h"
#include "project/measuring_point.h"
#include "project/point_results.h"

namespace tarnvik::cli {

// The point's line of JSON: "tag" and "note" first (where given), then
// the --json object's result keys and "inputs", then where a range is
// required "required-min", "required-max", "fits", "headroom", "low-end"
// (where there is one) and "reason" (when it does not fit). A point the
// window refused is "tag", "note" and "error" only, as a batch line that
// fails.
std::string PointJsonLine(const PointFields& fields, const project::PointResults& results);

// The same keys around an existing results object: tag and note put
// before its keys, the verdict's after them.
Json WithPointKeys(const Json& results, const PointFields& fields, const project::Verdict& verdict);
// The line of results with inputs and the point's keys, byte for byte
// DumpLine(WithPointKeys(ResultsWithInputsJson(results, inputs), ...)),
// written without building the object.
std::string PointLine(const PointFields& fields, const session::Results& results,
                      const CalculationContext& inputs, const project::Verdict& verdict);

// "Required flow  5 to 60 sm3/h" and "Verdict  fits" lines under the
// results table, and the tag and note above the inputs.
void PrintPointLines(std::ostream& out, const PointFields& fields, const std::string& unit,
                     const project::Verdict& verdict);

// The required range in words: "5 to 60", "at least 5", "at most 60".
std::string RequiredWords(const std::optional<std::string>& min,
                          const std::optional<std::string>& max);

}  // namespace tarnvik::cli
