// The questions saving a sizing sheet asks, as the window asks them: the
// fields to print, the file, and whether to open the saved page. The
// project report, a web page too, asks its file and offers to open it the
// same way.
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

// A file dialog titled title (objectName for tests) for saving a web page,
// suggesting the path; ".html" is added to a name without a suffix. Empty
// when the user cancels.
QString AskWebPageFileName(QWidget* parent, const QString& title, const QString& objectName,
                           const QString& suggested);
QString AskSheetFileName(QWidget* parent, const QString& suggested);

// Says where the page went ("The sizing sheet is saved as …", with note,
// if any, before the question) and offers to open it in the web browser,
// from where it prints or saves as PDF.
struct SavedWebPage {
    QString title;       // of the message boxes
    QString what;        // "The sizing sheet"
    QString objectName;  // of the message box, for tests
};
void OfferToOpenWebPage(QWidget* parent, const SavedWebPage& page, const QString& path,
                        const QString& note);
void OfferToOpenSheet(QWidget* parent, const QString& path, const QString& chartNote);

}  // namespace tarnvik::qt
