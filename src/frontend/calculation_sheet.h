// The sizing sheet of the calculation a window shows, made the same way by
// every driver: the window's inputs and results, the user's fields, the
// date, the program's version and the range chart of the window's sensor
// type. Where the chart cannot be drawn the sheet is still made, with a
// note in the chart's place; the driver tells the user the same reason.
#pragma once

#include <string>
#include <string_view>

#include "core/civil_date.h"
#include "dialog/dialog.h"

namespace tarnvik::frontend {

inline constexpr std::string_view kDefaultSheetTitle = "Sizing sheet";

// What the user adds to a sheet. Blanks around a field are dropped; an
// empty field is left off the page, an empty title is kDefaultSheetTitle.
struct SheetFields {
    std::string title{kDefaultSheetTitle};
    std::string project;
    std::string tag;
    std::string customer;
};
// The fields as the sheet prints them: trimmed, the title defaulted.
SheetFields NormalisedSheetFields(const SheetFields& fields);

struct CalculationSheet {
    std::string html;  // the page, complete
    // The name to offer for it: "QA30 sizing sheet 2024-05-17.html".
    std::string fileName;
    // Why the range chart is not on the sheet; empty when it is.
    std::string chartError;
    // Why there is no sheet at all (WhyNoDocuments): html and fileName
    // are empty then. Empty when the sheet was made.
    std::string refused;
};

// Refused (see CalculationSheet::refused) while the window's results
// belong to other inputs than its boxes show. pipeName, when not empty, is the pipe whose inner
// diameter the window's diameter box shows (frontend::ChosenPipe). A date that does not exist
// (IsoDateText gives no text) leaves the date off the sheet and its name.
CalculationSheet MakeCalculationSheet(const dialog::Dialog& window, std::string_view pipeName,
                                      const SheetFields& fields, const CivilDate& date);

// The sheet's file name: the sensor type, then "sizing sheet" and the
// date text (when not empty); a slash in the type becomes a dash, so the
// name names no folder.
std::string SheetFileName(std::string_view sensor, std::string_view dateText);

}  // namespace tarnvik::frontend
