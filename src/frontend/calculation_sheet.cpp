#include "frontend/calculation_sheet.h"

#include <algorithm>
#include <utility>

#include "core/control_ids.h"
#include "frontend/current_ranges.h"
#include "frontend/form_text.h"
#include "frontend/program_version.h"
#include "session/calculation_context.h"
#include "sizing/sizing_sheet.h"

namespace tarnvik::frontend {

namespace {

bool IsLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DaysIn(int year, int month) {
    constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

void AppendDigits(std::string& out, int value, int width) {
    std::string digits = std::to_string(value);
    out.append(static_cast<std::size_t>(std::max(0, width - static_cast<int>(digits.size()))), '0');
    out += digits;
}

std::string Field(std::string_view text) {
    return std::string(TrimmedFormText(text));
}

}  // namespace

std::string DateText(const CalendarDate& date) {
    if (date.year < 0 || date.year > 9999 || date.month < 1 || date.month > 12 || date.day < 1 ||
        date.day > DaysIn(date.year, date.month))
        return {};
    std::string text;
    AppendDigits(text, date.year, 4);
    text += '-';
    AppendDigits(text, date.month, 2);
    text += '-';
    AppendDigits(text, date.day, 2);
    return text;
}

SheetFields NormalisedSheetFields(const SheetFields& fields) {
    SheetFields out{Field(fields.title), Field(fields.project), Field(fields.tag),
                    Field(fields.customer)};
    if (out.title.empty()) out.title = kDefaultSheetTitle;
    return out;
}

std::string SheetFileName(std::string_view sensor, std::string_view dateText) {
    std::string name(sensor);
    std::replace(name.begin(), name.end(), '/', '-');
    if (!name.empty()) name += ' ';
    name += "sizing sheet";
    if (!dateText.empty()) name += " " + std::string(dateText);
    return name + ".html";
}

CalculationSheet MakeCalculationSheet(const dialog::Dialog& window, std::string_view pipeName,
                                      const SheetFields& fields, const CalendarDate& date) {
    SheetFields printed = NormalisedSheetFields(fields);
    sizing::SizingSheet sheet;
    sheet.title = std::move(printed.title);
    sheet.project = std::move(printed.project);
    sheet.tag = std::move(printed.tag);
    sheet.customer = std::move(printed.customer);
    sheet.date = DateText(date);
    sheet.version = ProgramVersion();
    sheet.context = ReadCalculationContext(window, pipeName);
    CurrentRanges ranges = CurrentRangesOf(sheet.context);
    sheet.chart = std::move(ranges.chart);
    sheet.chartError = ranges.error;

    CalculationSheet out;
    out.html = sizing::SizingSheetHtml(sheet);
    out.fileName = SheetFileName(window.SelectedItem(id::kSensorType), sheet.date);
    out.chartError = std::move(ranges.error);
    return out;
}

}  // namespace tarnvik::frontend
