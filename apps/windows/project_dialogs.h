// The dialogs of the window's project commands, as Windows asks: the new
// project's fields and the point to add (small template dialogs whose
// labels are the fields' names for screen readers), the common Open and
// Save As dialogs, the list of points (a report-view list: Enter loads the
// chosen point, Delete removes it) and the offer to open the report.
#pragma once

#include <windows.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "frontend/window_project.h"
#include "project/measuring_point.h"

namespace tarnvik::windows {

// Title, customer, project number, author and notes; nullopt cancels.
std::optional<project::ProjectFields> AskProjectFields(HINSTANCE instance, HWND owner);

// "Add this calculation": tag, note and the required flows in unit (the
// window's flow unit as shown), starting from given; nullopt cancels.
std::optional<frontend::PointEntry> AskPointEntry(HINSTANCE instance, HWND owner,
                                                  const frontend::PointEntry& given,
                                                  const std::wstring& unit);

// The common dialog for a project file: Save As (".json" added to a name
// without one) or Open (an existing file). Empty when cancelled.
std::wstring AskProjectFileName(HWND owner, const std::wstring& title,
                                const std::wstring& suggested, bool forSaving);

// Save As for the report's HTML file; empty when cancelled.
std::wstring AskReportFileName(HWND owner, const std::wstring& suggested);

// Says where the report went and offers to open it in the browser.
void OfferToOpenReport(HWND owner, const std::wstring& path);

// What the list of points shows and does.
struct PointsList {
    std::wstring heading;  // the project's file, or that none is open
    std::wstring notice;   // shown above the list when not empty
    std::vector<frontend::ProjectRow> rows;
    // Removes the point of a tag (asking first) and gives the rows after.
    std::function<std::vector<frontend::ProjectRow>(const std::string& tag)> remove;
};

// The list; the tag of the point to load into the window, or empty.
std::string ChoosePoint(HINSTANCE instance, HWND owner, PointsList& list);

// The texts of a row in the list's columns: tag, note, sensor, range,
// required, min. flow, max. flow, headroom, verdict.
std::vector<std::wstring> PointCells(const frontend::ProjectRow& row);

}  // namespace tarnvik::windows
