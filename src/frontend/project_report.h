// The project report: one self-contained HTML document for the customer
// that prints on A4, a summary table of every measuring point with its
// verdict first, then each point's sizing sheet on a page of its own with
// its required range marked on the range chart. Like the sizing sheet it
// loads nothing and runs no script.
#pragma once

#include <string>

#include "core/civil_date.h"
#include "project/measuring_point.h"

namespace tarnvik::frontend {

struct ProjectReport {
    std::string html;
    // Points that fit, do not fit, were refused by the window, or have no
    // required range: what the summary counts.
    std::size_t fits = 0;
    std::size_t misses = 0;
    std::size_t rejected = 0;
    std::size_t unchecked = 0;
};

// Every point's results computed again on a fresh window. A date that
// does not exist leaves the date off.
ProjectReport MakeProjectReport(const project::Project& project, const CivilDate& date);

}  // namespace tarnvik::frontend
