// The calculator window on Windows: a real dialog made from the library's
// template by the dialog manager. It implements no behaviour. It forwards
// only the user's input to the window layer (EN_CHANGE from typing,
// CBN_SELCHANGE, BN_CLICKED, the OK and cancel commands), and after each
// user event mirrors the dialog model into the real controls: texts,
// enabled state, list items and selection, checks, fonts and moved
// labels. Its own writes never re-enter the behaviour: a guard flag stands
// around them, as EN_CHANGE follows every SetWindowTextW at once.
// Around the model it draws what the window's platform draws: the logo,
// the red status line, the icon, the result fonts, the message box. An
// input box the window reads differently from its text (in part, not a
// number, out of its physical range) is marked: a red frame on the
// dialog's face around it, what was read as its accessible description
// and its tooltip, with the unit conversion on offer (Ctrl+T).
#pragma once

#include <windows.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "context_actions.h"
#include "dialog/dialog.h"
#include "named_accessible.h"
#include "result_fonts.h"

namespace tarnvik {
class CTarnvikDlg;
}

namespace tarnvik::windows {

class WindowView {
  public:
    // Installs the message box hook; the model starts when the window
    // opens (Run).
    WindowView(CTarnvikDlg& dlg, HINSTANCE instance);
    ~WindowView();
    WindowView(const WindowView&) = delete;
    WindowView& operator=(const WindowView&) = delete;

    // Opens the window and runs it modally until the model ends it:
    // IDOK after Enter, IDCANCEL after Escape or the close box; -1 when
    // the window could not be made.
    INT_PTR Run();

    // Called once the window is open and mirrored, on its thread (tests
    // drive the window from there).
    void SetOpenedHook(std::function<void(HWND)> hook) { openedHook_ = std::move(hook); }

    HWND Handle() const { return window_; }
    // The control of id; null for none.
    HWND ControlWindow(int id) const;
    // The controls in template order, one per row.
    const std::vector<HWND>& RowWindows() const { return controls_; }
    ContextActions& Actions() { return *actions_; }
    const dialog::Dialog& Model() const { return model_; }

    // What a screen reader is told for the control at template position
    // index: the library's name and description; for a marked box, its
    // mark's text as the description.
    AccessibleLabel LabelOf(std::size_t index) const;
    // The input boxes marked now, by control id in template order.
    const std::vector<int>& MarkedBoxes() const { return marked_; }
    // The tooltip of the control at template position index; empty for
    // none.
    std::wstring TooltipOf(std::size_t index) const;

  private:
    static INT_PTR CALLBACK DialogProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    static LRESULT CALLBACK ControlProc(HWND control, UINT message, WPARAM wParam, LPARAM lParam,
                                        UINT_PTR subclass, DWORD_PTR data);
    INT_PTR OnMessage(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnControlMessage(HWND control, UINT message, WPARAM wParam, LPARAM lParam);

    void OnInitDialog();
    bool OnCommand(int id, int code, HWND control);
    void OnPaint();
    void OnDpiChanged();
    // After each user event: mirror, then end the dialog once the model
    // has ended.
    void AfterUserInput();
    void Mirror();
    void MirrorControl(std::size_t index);
    // The marks of the input boxes: tooltips, descriptions and frames
    // where they changed.
    void MirrorMarks();
    void CreateTooltips();
    // Where a marked box's frame is drawn, in the dialog's client pixels.
    RECT MarkFrame(HWND box) const;
    void PaintFrames(HDC dc) const;
    void ShowMessageBox(std::string_view text, std::string_view caption);
    // A position of the model (pixels at 96 dpi in 6 x 13 px dialog base
    // units) in this window's pixels.
    POINT ModelToWindow(int x, int y) const;

    // What a control shows, so that the mirror touches only what differs.
    struct Shown {
        bool enabled = true;
        dialog::FontRole font = dialog::FontRole::Dialog;
        int x = 0, y = 0;  // the model's position it was placed at
        std::vector<std::string> items;
    };

    CTarnvikDlg& dlg_;
    dialog::Dialog& model_;
    HINSTANCE instance_;
    HWND window_ = nullptr;
    std::vector<HWND> controls_;  // by template position
    std::vector<Shown> shown_;
    std::vector<std::wstring> markTexts_;  // by template position; empty: unmarked
    std::vector<int> marked_;              // control ids, in template order
    HWND tooltip_ = nullptr;
    std::unique_ptr<ResultFonts> fonts_;
    HICON bigIcon_ = nullptr;
    HICON smallIcon_ = nullptr;
    bool iconShown_ = false;
    bool mirroring_ = false;  // the view's own writes: no event goes to the model
    std::uint64_t mirroredRevision_ = 0;
    std::function<void(HWND)> openedHook_;
    std::unique_ptr<ContextActions> actions_;
};

}  // namespace tarnvik::windows
