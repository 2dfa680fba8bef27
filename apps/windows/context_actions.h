// What the calculator window offers beyond its own controls, from a
// context menu (right click, Shift+F10, the menu key) and from the
// keyboard, all through the library's front-end API:
//  - "Pipe sizes…" (Ctrl+D): the pipe table with a filter box; the chosen
//    pipe's inner diameter is typed into the diameter box as the user
//    would type it;
//  - "Save sizing sheet…" (Ctrl+S): the calculation as a printable page,
//    then the offer to open it in the browser;
//  - "Copy results" (Ctrl+C where no text is selected): the inputs and
//    results as tab-separated lines (CF_UNICODETEXT);
//  - "Type … bar(g)" (Ctrl+T) in a box holding a number with a unit the
//    box knows ("100 psig" in the bar(g) box): types the converted number
//    into the box as the user would type it. It heads the box's menu
//    where the box offers one;
//  - the project commands: "New project…" (Ctrl+N), "Open project…"
//    (Ctrl+O), "Save project as…" (Ctrl+Shift+S), "Add this
//    calculation…" (Ctrl+Shift+P), "Project points…" (Ctrl+L: a point is
//    loaded back into the window, or removed) and "Project report…"
//    (Ctrl+R). Every change is in the project file at once
//    (frontend::WindowProject) and the project is opened again at the
//    next start, so Enter or Escape closing the window loses no work.
// The sheet and the copy are refused, with the reason, while the window's
// results belong to other inputs than its boxes show.
// A modal dialog's own message loop has no place for an accelerator
// table, so the window's controls are subclassed and hand their keys here
// (WindowView::ControlProc); a subclass carries this object, where a
// message hook would need a global to find it.
#pragma once

#include <windows.h>

#include <functional>
#include <optional>
#include <string>

#include "core/civil_date.h"
#include "frontend/calculation_sheet.h"
#include "frontend/chosen_pipe.h"
#include "frontend/window_project.h"
#include "project_dialogs.h"
#include "session/unit_conversion.h"
#include "sizing/pipe_dimensions.h"

namespace tarnvik {
class CTarnvikDlg;
}
namespace tarnvik::dialog {
class Dialog;
}

namespace tarnvik::windows {

// The questions the actions ask; tests answer them without dialogs.
struct ActionPrompts {
    // The pipe to type, from the pipe sizes dialog; null when closed.
    // allowed is false (with whyNot) while the diameter box takes none.
    std::function<const sizing::PipeSize*(HWND owner, bool allowed, const std::wstring& whyNot)>
        choosePipe;
    // The sheet's fields, starting from the last ones; nullopt cancels.
    std::function<std::optional<frontend::SheetFields>(HWND owner,
                                                       const frontend::SheetFields& given)>
        askFields;
    // The file to write, offered as suggested; empty cancels.
    std::function<std::wstring(HWND owner, const std::wstring& suggested)> askFileName;
    std::function<std::optional<CivilDate>()> today;
    // After the sheet is written: says so and offers to open it.
    std::function<void(HWND owner, const std::wstring& path, const std::wstring& chartNote)>
        offerToOpen;
    // A failure to report (the sheet could not be written).
    std::function<void(HWND owner, const std::wstring& text)> showError;
    // Why the sheet or the copy (title) is refused now.
    std::function<void(HWND owner, const std::wstring& title, const std::wstring& text)>
        showRefusal;

    // The project commands' questions.
    std::function<std::optional<project::ProjectFields>(HWND owner)> askProjectFields;
    // A project file to write (forSaving) or to open; empty cancels.
    std::function<std::wstring(HWND owner, const std::wstring& title, const std::wstring& suggested,
                               bool forSaving)>
        askProjectFile;
    // The point's tag, note and required flows (in unit); nullopt cancels.
    std::function<std::optional<frontend::PointEntry>(HWND owner, const frontend::PointEntry& given,
                                                      const std::wstring& unit)>
        askPoint;
    // A yes-or-no question (replace a point, remove one).
    std::function<bool(HWND owner, const std::wstring& title, const std::wstring& question)>
        confirm;
    // The list of points; the tag of the point to load, or empty.
    std::function<std::string(HWND owner, PointsList& list)> choosePoint;
    std::function<std::wstring(HWND owner, const std::wstring& suggested)> askReportFile;
    std::function<void(HWND owner, const std::wstring& path)> offerToOpenReport;
    // What went wrong, or what was done.
    std::function<void(HWND owner, const std::wstring& title, const std::wstring& text)>
        showMessage;
};

class ContextActions {
  public:
    // controlOf finds the window's control of an id.
    ContextActions(HINSTANCE instance, dialog::Dialog& model, std::function<HWND(int)> controlOf);

    void SetWindow(HWND window) { window_ = window; }
    // The calculator a project's point is loaded into, and what shows it
    // afterwards (the view's mirror).
    void SetCalculator(CTarnvikDlg& dlg, std::function<void()> afterLoad) {
        dlg_ = &dlg;
        afterLoad_ = std::move(afterLoad);
    }

    // The menu at a screen point; from the keyboard (x and y -1) at the
    // focused control.
    void ShowMenu(POINT screen);
    // An edit box's own menu (Undo, Cut, Copy, Paste, Delete, Select All)
    // with the window's commands below it, at a screen point as ShowMenu.
    // What it cuts, pastes or deletes reaches the model as typing does.
    void ShowEditMenu(HWND edit, POINT screen);
    // That menu, for edit as it stands: the box's unit conversion first
    // where it offers one. The caller destroys it.
    HMENU MakeEditMenu(HWND edit) const;
    // The window's shortcuts, for a key pressed in control; true when
    // taken (the key then goes no further).
    bool HandleKey(HWND control, WPARAM key);
    // True for a character the shortcuts produce (Ctrl+D, Ctrl+S, Ctrl+T,
    // Ctrl+N, Ctrl+O, Ctrl+L, Ctrl+R, Ctrl+Shift+P, Ctrl+Shift+S), which an
    // edit box would otherwise beep at.
    static bool IsShortcutCharacter(WPARAM character);

    void OpenPipeSizes();
    // Types pipe's inner diameter into the diameter box through the box
    // itself, as a user's typing reaches the model, and remembers the pipe
    // for the sheet and the copied results. False while the box is off.
    bool TypePipe(const sizing::PipeSize& pipe);
    void SaveSizingSheet();
    void CopyResults();
    // The conversion the input box edit offers for its text now (see
    // session::OfferConversion); nothing for another control, a disabled
    // box or a text without a unit the box knows.
    std::optional<session::ConversionOffer> OfferFor(HWND edit) const;
    // Types that conversion into edit through the box itself, as a user's
    // typing reaches the model; false, and nothing typed, without one.
    bool ConvertUnit(HWND edit);

    // The pipe the diameter box shows; empty once the box changed.
    std::string PipeName() const;
    // After every user event: forgets the pipe once the box changed.
    void AfterUserInput();

    ActionPrompts& Prompts() { return prompts_; }

    // Opens the project of the last run, if it still can be.
    void ReopenLastProject();
    void NewProject();
    void OpenProject();
    void SaveProjectAs();
    void AddCalculation();
    void ShowPoints();
    void SaveReport();
    frontend::WindowProject& Project() { return project_; }

  private:
    // The window's three commands, appended to menu.
    static void AppendCommands(HMENU menu);
    // Shows why the results may not leave the window now, and true, where
    // they may not (frontend::WhyNoDocuments); else false.
    bool RefusedDocuments(const wchar_t* title);
    void RunCommand(UINT command);
    // A keyboard request (x and y -1) at the focused control's corner.
    POINT MenuPoint(POINT screen) const;
    std::wstring SuggestedSheetPath(const std::wstring& fileName) const;
    // fileName beside the open project, else in the documents folder.
    std::wstring SuggestedProjectPath(const std::wstring& fileName) const;
    // Shows the notice the project left for the user, if any.
    void ShowNotice(const wchar_t* title);
    void LoadPoint(const std::string& tag);

    HINSTANCE instance_;
    dialog::Dialog& model_;
    std::function<HWND(int)> controlOf_;
    HWND window_ = nullptr;
    frontend::ChosenPipe pipe_;
    frontend::SheetFields fields_;  // the last sheet's, offered again
    std::wstring folder_;           // where the last sheet went
    ActionPrompts prompts_;
    frontend::WindowProject project_;
    frontend::PointEntry lastEntry_;  // offered again after a refusal
    std::wstring reportFolder_;       // where the last report went
    CTarnvikDlg* dlg_ = nullptr;
    std::function<void()> afterLoad_;
};

// Text for the clipboard as Windows keeps it: UTF-16, lines ending in
// CR LF. False when the clipboard could not be had.
bool PutOnClipboard(HWND owner, const std::wstring& text);

}  // namespace tarnvik::windows
