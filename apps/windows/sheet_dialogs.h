// The questions saving a sizing sheet asks, as Windows asks them: the
// fields to print, the file (the common Save As dialog), and whether to
// open the saved page in the default browser (ShellExecuteW), where it
// prints or saves as PDF.
#pragma once

#include <windows.h>

#include <optional>
#include <string>

#include "frontend/calculation_sheet.h"

namespace tarnvik::windows {

// Title, project, tag and customer, starting from given; nullopt when the
// user cancels.
std::optional<frontend::SheetFields> AskSheetFields(HINSTANCE instance, HWND owner,
                                                    const frontend::SheetFields& given);

// The file to write, suggested as the full path; ".html" is added to a
// name without one. Empty when the user cancels.
std::wstring AskSheetFileName(HWND owner, const std::wstring& suggested);

// Says where the sheet went (and chartNote, if any) and offers to open it.
void OfferToOpenSheet(HWND owner, const std::wstring& path, const std::wstring& chartNote);

}  // namespace tarnvik::windows
