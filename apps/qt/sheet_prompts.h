// The questions saving a sizing sheet asks, as the window asks them: the
// fields to print, the file, and whether to open the saved page.
#pragma once

#include <QString>
#include <optional>

#include "frontend/calculation_sheet.h"

class QWidget;

namespace tarnvik::qt {

// The title and the project, tag and customer fields, starting from
// given, as the sheet prints them; nullopt when the user cancels.
std::optional<frontend::SheetFields> AskSheetFields(QWidget* parent,
                                                    const frontend::SheetFields& given);

// A file dialog for saving, suggesting the path; ".html" is added to a
// name without a suffix. Empty when the user cancels.
QString AskSheetFileName(QWidget* parent, const QString& suggested);

// Says where the sheet went (and chartNote, if any) and offers to open it
// in the web browser, from where it prints or saves as PDF.
void OfferToOpenSheet(QWidget* parent, const QString& path, const QString& chartNote);

}  // namespace tarnvik::qt
