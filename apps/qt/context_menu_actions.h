// What the calculator window offers beyond its own controls, from a
// context menu and from the keyboard, without touching the controls:
//  - "Pipe sizes…" (Ctrl+D): the pipe sizes dialog; a chosen pipe's inner
//    diameter is typed into the diameter box as the user would type it;
//  - "Save sizing sheet…" (Ctrl+S): the calculation as a printable page;
//  - "Copy results" (Ctrl+C where no text is selected): the inputs and
//    results as tab-separated lines for a spreadsheet;
//  - "Convert …" (Ctrl+T) in a box holding a number with a unit the box
//    knows ("100 psig" in the bar(g) box): types the converted number
//    into the box as the user would type it;
//  - the project commands (project_actions.h).
// The sheet and the copy are refused, with the reason, while the window's
// results belong to other inputs than its boxes show.
// The menu opens on the window's face and on every control without a menu
// of its own; the edit boxes keep their Cut/Copy/Paste menu with these
// entries added below. The menu and the dialogs are made on first use.
#pragma once

#include <QDate>
#include <QObject>
#include <QString>
#include <functional>
#include <optional>
#include <string>

#include "frontend/calculation_sheet.h"
#include "frontend/chosen_pipe.h"
#include "sizing/pipe_dimensions.h"

class QAction;
class QMenu;
class QMessageBox;
class QPoint;
class QWidget;

namespace tarnvik::dialog {
class Dialog;
}

namespace tarnvik::qt {

class TarnvikWindow;
class PipeSizesDialog;
class ProjectActions;

// The questions saving a sheet asks; tests answer them without dialogs.
struct SheetPrompts {
    // The fields to print, starting from the last ones; nullopt cancels.
    std::function<std::optional<frontend::SheetFields>(QWidget* parent,
                                                       const frontend::SheetFields& given)>
        askFields;
    // The file to write, offered as suggested; empty cancels.
    std::function<QString(QWidget* parent, const QString& suggested)> askFileName;
    std::function<QDate()> today;
    // After the sheet is written: offers to open it in the browser.
    // chartNote says why the range chart is missing, if it is.
    std::function<void(QWidget* parent, const QString& path, const QString& chartNote)> offerToOpen;
    // Shows why the sheet or the copy is refused (box is ready to show).
    std::function<void(QMessageBox& box)> showRefusal;
};

class ContextMenuActions : public QObject {
  public:
    // Adds the actions and their shortcuts to window, and watches its
    // edit boxes for their context menu and Ctrl+C. model is window's.
    ContextMenuActions(TarnvikWindow& window, dialog::Dialog& model);

    // The window's context menu at globalPos.
    void ShowMenu(const QPoint& globalPos);

    void OpenPipeSizes();
    // Types pipe's inner diameter into the diameter box as a user does,
    // and remembers the pipe for the sheet and the copied results. False
    // (and nothing typed) while the box is disabled.
    bool TypePipe(const sizing::PipeSize& pipe);
    void SaveSizingSheet();
    void CopyResults();
    // Types the conversion on offer for the box with the focus (see
    // session::OfferConversion); false, and nothing typed, without one.
    bool ConvertUnit();

    // The pipe whose inner diameter the diameter box shows; empty once the
    // user or the window changed the box (or it was never set).
    std::string PipeName() const;

    // After every user event: forgets the pipe once the box changed.
    void AfterUserInput();

    SheetPrompts& Prompts() { return prompts_; }
    ProjectActions& Projects() const { return *projects_; }
    QAction* PipeSizesAction() const { return pipeSizes_; }
    QAction* SaveSheetAction() const { return saveSheet_; }
    QAction* CopyResultsAction() const { return copyResults_; }
    QAction* ConvertUnitAction() const { return convertUnit_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // Shows why the results may not leave the window now, and true, where
    // they may not (frontend::WhyNoDocuments); else false.
    bool RefusedDocuments(const QString& title);
    // fileName in the folder of the last sheet, else the documents folder.
    QString SuggestedSheetPath(const QString& fileName) const;
    // The pipe of a point loaded into the window, as if chosen in the
    // pipe sizes dialog; "" forgets a pipe the box no longer shows.
    void RememberPipe(const std::string& name);

    TarnvikWindow& window_;
    dialog::Dialog& model_;
    QAction* pipeSizes_;
    QAction* saveSheet_;
    QAction* copyResults_;
    QAction* convertUnit_;
    QMenu* menu_ = nullptr;                  // made on first use
    PipeSizesDialog* pipeDialog_ = nullptr;  // made on first use
    ProjectActions* projects_;               // a child of the window
    frontend::ChosenPipe pipe_;
    frontend::SheetFields fields_;  // the last sheet's, offered again
    QString folder_;                // where the last sheet went
    SheetPrompts prompts_;
};

}  // namespace tarnvik::qt
