// The project file: one JSON document, UTF-8, that names its format and
// version and holds the project's fields and its measuring points'
// inputs in order, never their results.
//
//   {
//     "format": "tarnvik-project",
//     "version": 1,
//     "title": "...", "customer": "...", "project-number": "...",
//     "author": "...", "notes": "...",
//     "points": [
//       {"tag": "FT-101", "note": "...",
//        "inputs": {"sensor": "QA40", "pipe": "NPS 2 Sch 40", "unit": "Nm3/h"},
//        "required-min": "5", "required-max": "60"}
//     ]
//   }
//
// The same project is always written as the same bytes: fixed key order
// (the inputs in the order the window applies them), two spaces of
// indentation, "\n" line ends and a final newline. A file is written
// atomically (portable/file_replace.h) and reading never changes it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "project/measuring_point.h"

namespace tarnvik::project {

inline constexpr std::string_view kProjectFormat = "tarnvik-project";
inline constexpr int kProjectVersion = 1;

// The document of a project, deterministic bytes.
std::string ProjectText(const Project& project);

struct ProjectReading {
    Project project;  // every point that could be read, in the file's order
    // Why the document as a whole cannot be read (not JSON, cut off, not a
    // project, a newer version, a bad project field), with its place:
    // "line 3, column 14: ..." or "key \"title\": ...". Nothing else is
    // then set.
    std::string error;
    // One message per point that could not be read, naming the point by
    // its tag ("point \"FT-101\": ...") or, without one, its number
    // ("point 3: ..."); the others are still read.
    std::vector<std::string> pointErrors;
    // ReadProjectFile only: the file's bytes as they were read, so that a
    // caller can later tell whether another program changed the file
    // without reading it a second time (which could see other bytes).
    std::string fileText;

    bool Complete() const { return error.empty() && pointErrors.empty(); }
};

ProjectReading ReadProjectText(std::string_view text);

// The file at path (UTF-8) read whole: an error naming the file for one
// that cannot be opened or read, else the reading of its text with every
// message prefixed by the path.
ProjectReading ReadProjectFile(const std::string& path);

// Writes the project's document to path, replacing the old file only when
// the new one is complete; empty on success, else why (naming the path).
std::string WriteProjectFile(const std::string& path, const Project& project);

}  // namespace tarnvik::project
