// The real calculator window under test: opened on the test's thread with
// the dialog manager's own modal loop, and driven from a second thread
// with the messages a user's input produces (WM_SETTEXT on an edit box,
// which raises EN_CHANGE; CB_SETCURSEL with CBN_SELCHANGE; BM_CLICK; keys
// posted to the focused control), read back with WM_GETTEXT and the like.
// Checks against the dialog model run on the window's own thread, where
// the model lives (OnWindowThread).
#pragma once

#include <windows.h>

#include <functional>
#include <initializer_list>
#include <optional>
#include <string>

#include "ui/tarnvik_dlg.h"
#include "window_view.h"

namespace tarnvik::windows::testing {

class WindowDriver {
  public:
    explicit WindowDriver(HWND window) : window_(window) {}

    HWND Window() const { return window_; }
    HWND Control(int id) const { return GetDlgItem(window_, id); }
    std::wstring Text(int id) const;
    std::string Utf8Text(int id) const;

    // The user's input.
    void Type(int id, const std::wstring& text);  // the box's whole new text
    void Choose(int id, int index);               // a list entry
    void Click(int id);                           // a radio
    // A key as the keyboard delivers it to the control with the focus.
    void PressKey(int id, WPARAM key);
    // Ctrl+key pressed in the control, with the window thread's key state
    // saying that Ctrl is down while the key is handled.
    void PressCtrl(int id, WPARAM key);
    // Ctrl+Shift+key, the same way.
    void PressCtrlShift(int id, WPARAM key);

    // Runs work on the window's thread and waits for it.
    void OnWindowThread(const std::function<void()>& work) const;

  private:
    // key pressed in the control while the window thread's key state says
    // that the modifiers (VK_CONTROL, VK_SHIFT) are down.
    void PressWith(int id, WPARAM key, std::initializer_list<int> modifiers);

    HWND window_;
};

// Opens a fresh window (a new CTarnvikDlg named "tarnvik") and runs
// script on a second thread once it is open; a window the script leaves
// open is closed with the cancel command. Returns the dialog's result.
INT_PTR RunWindow(const std::function<void(WindowDriver&, CTarnvikDlg&, WindowView&)>& script);

// The message box the window shows, found by its owner; null when none
// appears within a few seconds.
HWND WaitForMessageBox(HWND owner);
// The text of a message box (its static text).
std::wstring MessageBoxText(HWND box);

// A folder of the test's under the temporary folder, made if missing.
std::wstring TempFolder(const std::wstring& name);
// A file's bytes as the window wrote them; nullopt when it cannot be read.
std::optional<std::string> ReadFileBytes(const std::wstring& path);

}  // namespace tarnvik::windows::testing
