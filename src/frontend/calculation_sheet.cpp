/*
 * Assembles the sizing sheet for a window. It refuses when WhyNoDocuments gives a reason;
 * otherwise it fills a SizingSheet with the trimmed fields, the ISO date, the version, the
 * window's calculation context and its range chart, renders it to HTML and names the file.
 */
#include "frontend/calculation_sheet.h"

#include <algorithm>
#include <utility>

#include "core/control_ids.h"
#include "frontend/current_ranges.h"
#include "frontend/documents_refusal.h"
#include "frontend/form_text.h"
#include "frontend/program_version.h"
#include "session/calculation_context.h"
#include "sizing/sizing_sheet.h"

namespace tarnvik::frontend {

namespace {

std::string Field(std::string_view text) {
    return std::string(TrimmedFormText(text));
}

}  // namespace

SheetFields NormalisedSheetFields(const SheetFields& fields) {
    SheetFields out{Field(fields.title), Field(fields.project), Field(fields.tag),
                    Field(fields.customer)};
    // A title that is empty once trimmed, such as "  ", becomes "Sizing sheet".
    if (out.title.empty()) out.title = kDefaultSheetTitle;
    return out;
}

std::string SheetFileName(std::string_view sensor, std::string_view dateText) {
    std::string name(sensor);
    // For example, sensor "X/1" with an empty date gives "X-1 sizing sheet.html"; an empty sensor
    // gives "sizing sheet.html" with no leading space.
    std::replace(name.begin(), name.end(), '/', '-');
    if (!name.empty()) name += ' ';
    name += "sizing sheet";
    if (!dateText.empty()) name += " " + std::string(dateText);
    return name + ".html";
}

CalculationSheet MakeCalculationSheet(const dialog::Dialog& window, std::string_view pipeName,
                                      const SheetFields& fields, const CivilDate& date) {
    // A refused sheet leaves html, fileName and chartError empty.
    if (std::string why = WhyNoDocuments(window); !why.empty()) {
        CalculationSheet refused;
        refused.refused = std::move(why);
        return refused;
    }
    SheetFields printed = NormalisedSheetFields(fields);
    sizing::SizingSheet sheet;
    sheet.title = std::move(printed.title);
    sheet.project = std::move(printed.project);
    sheet.tag = std::move(printed.tag);
    sheet.customer = std::move(printed.customer);
    sheet.date = IsoDateText(date);
    sheet.version = ProgramVersion();
    sheet.context = ReadCalculationContext(window, pipeName);
    CurrentRanges ranges = CurrentRangesOf(sheet.context);
    sheet.chart = std::move(ranges.chart);
    sheet.chartError = ranges.error;

    CalculationSheet out;
    out.html = sizing::SizingSheetHtml(sheet);
    // Uses sheet.date, so a date that gives no text is left off both the page and the name.
    out.fileName = SheetFileName(window.SelectedItem(id::kSensorType), sheet.date);
    out.chartError = std::move(ranges.error);
    return out;
}

}  // namespace tarnvik::frontend
