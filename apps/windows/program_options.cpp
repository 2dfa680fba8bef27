/*
 * Handles the window program's own command line before any window opens. HandleProgramOptions
 * scans the arguments up to a "--" and answers --help, -h, /? and --version with text. Any other
 * argument gets an unknown-argument message and status 2. Show hands that text to WriteOut, which
 * tries the process's standard handle, then the console of the parent process, and otherwise falls
 * back to a message box titled with ApplicationName.
 */
#include "program_options.h"

#include <windows.h>

#include "frontend/licence_notice.h"
#include "frontend/program_version.h"
#include "frontend/window_help.h"
#include "wide_text.h"

namespace tarnvik::windows {

namespace {

// After the lines every window driver prints.
constexpr const char* kWindowsHelp =
    "tarnvik-calc gives the same results on the command line.\n"
    "Exit status: 0 when the window was closed, 2 for an unknown argument.\n";

// A handle counts only when it is set, valid and of a known file type, so an unset or unknown
// standard handle goes the console route instead.
bool IsRealHandle(HANDLE handle) {
    return handle && handle != INVALID_HANDLE_VALUE && GetFileType(handle) != FILE_TYPE_UNKNOWN;
}

// True when the text reached a standard stream or a console.
bool WriteOut(const std::string& text, DWORD stream) {
    HANDLE handle = GetStdHandle(stream);
    if (IsRealHandle(handle)) {
        DWORD mode = 0;
        // GetConsoleMode succeeds only on a console, which takes UTF-16 through WriteConsoleW; any
        // other handle gets the UTF-8 bytes as they are.
        if (GetConsoleMode(handle, &mode)) {
            const std::wstring wide = Wide(text);
            DWORD written = 0;
            return WriteConsoleW(handle, wide.data(), static_cast<DWORD>(wide.size()), &written,
                                 nullptr) != 0;
        }
        DWORD written = 0;  // a pipe or a file: the bytes, UTF-8, "\n"
        // A write that stores fewer bytes than given counts as failure, so Show then falls back to
        // the message box.
        return WriteFile(handle, text.data(), static_cast<DWORD>(text.size()), &written, nullptr) !=
                   0 &&
               written == text.size();
    }
    // With no usable standard handle, the text goes to the console of the process that started the
    // program; without such a console the caller shows a message box.
    if (!AttachConsole(ATTACH_PARENT_PROCESS)) return false;
    HANDLE console = CreateFileW(L"CONOUT$", GENERIC_WRITE, FILE_SHARE_WRITE, nullptr,
                                 OPEN_EXISTING, 0, nullptr);
    if (console == INVALID_HANDLE_VALUE) return false;
    const std::wstring wide = Wide(text);
    DWORD written = 0;
    const bool ok =
        WriteConsoleW(console, wide.data(), static_cast<DWORD>(wide.size()), &written, nullptr);
    CloseHandle(console);
    return ok;
}

// Returns status whichever way the text went out, so the caller can exit with it directly.
int Show(const std::string& text, DWORD stream, UINT icon, int status) {
    if (!WriteOut(text, stream))
        MessageBoxW(nullptr, Wide(text).c_str(), Wide(ApplicationName()).c_str(), MB_OK | icon);
    return status;
}

}  // namespace

std::optional<int> HandleProgramOptions(const std::vector<std::string>& arguments) {
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        const std::string& arg = arguments[i];
        if (arg == "--") break;
        if (arg == "--help" || arg == "-h" || arg == "/?")
            return Show(std::string(frontend::kWindowHelpHead) + kWindowsHelp, STD_OUTPUT_HANDLE,
                        MB_ICONINFORMATION, 0);
        if (arg == "--version")
            return Show("tarnvik " + std::string(frontend::ProgramVersion()) + "\n" +
                            frontend::kLicenceNotice,
                        STD_OUTPUT_HANDLE, MB_ICONINFORMATION, 0);
    }
    // No arguments means the window should open; any argument that is not one of the options, a
    // lone "--" included, ends in status 2, and the message names arguments[1].
    if (arguments.size() <= 1) return std::nullopt;
    return Show(
        "tarnvik: unknown argument \"" + arguments[1] + "\" (tarnvik --help lists the options)\n",
        STD_ERROR_HANDLE, MB_ICONWARNING, 2);
}

std::string ApplicationName() {
    std::wstring path(MAX_PATH, L'\0');
    // GetModuleFileNameW truncates and returns the buffer size when the path does not fit, so the
    // buffer doubles until the result is shorter; a failure gives the fixed name.
    for (;;) {
        const DWORD got = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (got == 0) return "tarnvik";
        if (got < path.size()) {
            path.resize(got);
            break;
        }
        path.resize(path.size() * 2);
    }
    std::size_t start = path.find_last_of(L"\\/");
    start = start == std::wstring::npos ? 0 : start + 1;
    // The name is cut at the last dot only when that dot lies in the file name: in C:\a.b\tarnvik
    // the dot comes before start, so the whole name tarnvik stays.
    std::size_t end = path.find_last_of(L'.');
    if (end == std::wstring::npos || end < start) end = path.size();
    return Utf8(std::wstring_view(path).substr(start, end - start));
}

}  // namespace tarnvik::windows
