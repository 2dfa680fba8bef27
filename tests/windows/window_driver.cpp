/*
 * Drives the real dialog from a second thread while its own thread runs the modal loop. RunWindow
 * starts the dialog; when the window opens, it subclasses the window so that a private message
 * runs a function on the window's thread, then starts the driver thread that runs the script. The
 * input helpers send the same messages a user's actions raise. Key presses go through
 * OnWindowThread, because focus and keyboard state belong to the window's thread. The helpers
 * below them find and read message boxes, make temporary folders and read files back.
 */
#include "window_driver.h"

#include <commctrl.h>
#include <objbase.h>

#include <thread>

#include "wide_text.h"

namespace tarnvik::windows::testing {

namespace {

// A message the test's subclass of the window answers by running the
// function its lParam points at, on the window's thread.
constexpr UINT kRunOnWindowThread = WM_APP + 17;

// RunWindow installs this with id 1. It answers kRunOnWindowThread by calling the std::function
// that lParam points at. OnWindowThread sends that message with SendMessageW, so the caller stays
// blocked until the call returns and the pointer stays valid. Every other message goes on to
// DefSubclassProc, so the window behaves as it would without the test.
LRESULT CALLBACK TestSubclass(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                              DWORD_PTR) {
    if (message == kRunOnWindowThread) {
        (*reinterpret_cast<const std::function<void()>*>(lParam))();
        return 1;
    }
    return DefSubclassProc(window, message, wParam, lParam);
}

}  // namespace

// The buffer gets one more character than the length, for the terminator that WM_GETTEXT counts in
// its size. It is then cut to the count actually copied. For "52.5", the length is 4, the buffer
// holds 5 and got is 4, so the text has four characters.
std::wstring WindowDriver::Text(int id) const {
    HWND control = Control(id);
    const auto length = SendMessageW(control, WM_GETTEXTLENGTH, 0, 0);
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    const auto got = SendMessageW(control, WM_GETTEXT, static_cast<WPARAM>(text.size()),
                                  reinterpret_cast<LPARAM>(text.data()));
    text.resize(static_cast<std::size_t>(got));
    return text;
}

std::string WindowDriver::Utf8Text(int id) const {
    return Utf8(Text(id));
}

void WindowDriver::Type(int id, const std::wstring& text) {
    SendMessageW(Control(id), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
}

// CB_SETCURSEL raises no notification. The CBN_SELCHANGE that a user's pick would raise is
// therefore sent to the parent by hand, with the control's id and handle.
void WindowDriver::Choose(int id, int index) {
    HWND list = Control(id);
    SendMessageW(list, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
    SendMessageW(window_, WM_COMMAND, MAKEWPARAM(id, CBN_SELCHANGE),
                 reinterpret_cast<LPARAM>(list));
}

void WindowDriver::Click(int id) {
    SendMessageW(Control(id), BM_CLICK, 0, 0);
}

// The key messages are posted rather than sent. They then pass through the window thread's message
// loop the way keyboard input does, where the dialog manager can act on Enter and Escape. The call
// returns without waiting for them. lParam 1 is a repeat count of one; 0xC0000001 also sets the
// previous-state and transition bits of a key release.
void WindowDriver::PressKey(int id, WPARAM key) {
    HWND control = Control(id);
    OnWindowThread([control] { SetFocus(control); });
    PostMessageW(control, WM_KEYDOWN, key, 1);
    PostMessageW(control, WM_KEYUP, key, static_cast<LPARAM>(0xC0000001u));
}

void WindowDriver::PressCtrl(int id, WPARAM key) {
    PressWith(id, key, {VK_CONTROL});
}

void WindowDriver::PressCtrlShift(int id, WPARAM key) {
    PressWith(id, key, {VK_CONTROL, VK_SHIFT});
}

// Everything happens on the window's thread, because SetKeyboardState sets the calling thread's
// key state. The key is sent, not posted, so GetKeyState reads the modifiers as down while the key
// is handled. No WM_KEYUP follows.
void WindowDriver::PressWith(int id, WPARAM key, std::initializer_list<int> modifiers) {
    HWND control = Control(id);
    OnWindowThread([control, key, modifiers] {
        BYTE keys[256] = {};
        GetKeyboardState(keys);
        for (int modifier : modifiers) keys[modifier] = 0x80;
        SetKeyboardState(keys);
        SetFocus(control);
        SendMessageW(control, WM_KEYDOWN, key, 1);
        // Afterwards the modifiers are left up, whatever state they were in before.
        for (int modifier : modifiers) keys[modifier] = 0;
        SetKeyboardState(keys);
    });
}

// A SendMessageW from another thread waits until the window's thread has handled the message. When
// this returns, work has finished, and anything it captured by reference was still alive while it
// ran.
void WindowDriver::OnWindowThread(const std::function<void()>& work) const {
    SendMessageW(window_, kRunOnWindowThread, 0, reinterpret_cast<LPARAM>(&work));
}

// The hook runs on the window's thread once the window exists. The subclass is in place before the
// driver thread starts, so the script's first OnWindowThread is answered. COM is set up on the
// driver thread for any COM calls the script makes. Posting IDCANCEL to a window still open ends
// view.Run.
INT_PTR RunWindow(const std::function<void(WindowDriver&, CTarnvikDlg&, WindowView&)>& script) {
    CTarnvikDlg dlg("tarnvik");
    WindowView view(dlg, GetModuleHandleW(nullptr));
    std::thread driver;
    view.SetOpenedHook([&](HWND window) {
        SetWindowSubclass(window, TestSubclass, 1, 0);
        driver = std::thread([&, window] {
            CoInitializeEx(nullptr, COINIT_MULTITHREADED);
            WindowDriver d(window);
            script(d, dlg, view);
            if (IsWindow(window)) PostMessageW(window, WM_COMMAND, IDCANCEL, 0);
            CoUninitialize();
        });
    });
    const INT_PTR result = view.Run();
    // No thread exists when the opened hook never ran, so the join is checked first.
    if (driver.joinable()) driver.join();
    return result;
}

// Polls up to 500 times, 10 ms apart, which is about five seconds. Each poll looks through the
// top-level windows of the owner's thread.
HWND WaitForMessageBox(HWND owner) {
    for (int i = 0; i < 500; ++i) {
        HWND found = nullptr;
        EnumThreadWindows(
            GetWindowThreadProcessId(owner, nullptr),
            [](HWND w, LPARAM data) -> BOOL {
                auto* out = reinterpret_cast<HWND*>(data);
                wchar_t name[16] = {};
                GetClassNameW(w, name, 16);
                // #32770 is the system dialog class that message boxes use. Windows of other
                // classes, and hidden ones, are passed over.
                if (lstrcmpW(name, L"#32770") != 0 || !IsWindowVisible(w)) return TRUE;
                *out = w;
                return FALSE;
            },
            reinterpret_cast<LPARAM>(&found));
        // The main window is itself a dialog. When it is the one found, the loop sleeps and looks
        // again.
        if (found && found != owner) return found;
        Sleep(10);
    }
    return nullptr;
}

// Takes the first Static child that has text, so the icon static, which has none, is skipped.
// Children are matched by class rather than by id.
std::wstring MessageBoxText(HWND box) {
    // The message is the box's static text with words in it (Windows
    // gives it the id 0xFFFF, wine another); the icon is a static too.
    std::wstring message;
    EnumChildWindows(
        box,
        [](HWND w, LPARAM data) -> BOOL {
            wchar_t name[16] = {};
            GetClassNameW(w, name, 16);
            if (lstrcmpiW(name, L"Static") != 0) return TRUE;
            std::wstring text = WindowText(w);
            if (text.empty()) return TRUE;
            *reinterpret_cast<std::wstring*>(data) = std::move(text);
            return FALSE;
        },
        reinterpret_cast<LPARAM>(&message));
    return message;
}

// The temporary path ends with a backslash, so the name is appended directly. When the folder
// already exists, CreateDirectoryW fails and the folder is used as it is.
std::wstring TempFolder(const std::wstring& name) {
    wchar_t temp[MAX_PATH] = {};
    GetTempPathW(MAX_PATH, temp);
    std::wstring folder = std::wstring(temp) + name;
    CreateDirectoryW(folder.c_str(), nullptr);
    return folder;
}

// Reads in 64 KiB pieces until ReadFile fails or returns no bytes at the end of the file. nullopt
// comes only when the file cannot be opened. With FILE_SHARE_READ, the open also fails while
// another handle holds the file open for writing.
std::optional<std::string> ReadFileBytes(const std::wstring& path) {
    HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                              0, nullptr);
    if (file == INVALID_HANDLE_VALUE) return std::nullopt;
    std::string text;
    char buffer[65536];
    DWORD got = 0;
    while (ReadFile(file, buffer, sizeof buffer, &got, nullptr) && got > 0)
        text.append(buffer, got);
    CloseHandle(file);
    return text;
}

}  // namespace tarnvik::windows::testing
