// One line of a project's summary: what the customer's table and the
// report's first page list for each measuring point, every figure as the
// window shows it.
#pragma once

#include <string>
#include <vector>

#include "project/measuring_point.h"
#include "project/point_results.h"

namespace tarnvik::project {

struct PointSummary {
    std::string tag;
    std::string note;
    std::string sensor;
    std::string section;   // "" where the type has none
    std::string pipe;      // the pipe's name, "" for none
    std::string diameter;  // the inner diameter in mm as shown
    std::string range;
    std::string gas;
    std::string unit;  // the flows' unit text as shown: "Nm3/h"
    std::string requiredMin;
    std::string requiredMax;
    std::string minFlow;
    std::string maxFlow;
    std::string headroom;  // HeadroomText, "" where there is none
    std::string lowEnd;    // LowEndText, "" where there is none
    std::string verdict;   // "fits", "does not fit", "rejected", "" for no range
    std::string reason;    // why it does not fit or was rejected
};

PointSummary Summarise(const MeasuringPoint& point, const PointResults& results);

// The verdict's one word for tables: see PointSummary::verdict.
std::string VerdictWord(const Verdict& verdict);

// The summary as CSV (RFC 4180): a header row of keys, then one row per
// point. With decimalComma, semicolons separate and numbers have a
// decimal comma, for spreadsheets of decimal-comma locales.
std::string SummaryCsv(const std::vector<PointSummary>& rows, bool decimalComma);

}  // namespace tarnvik::project
