// tarnvik.exe: the calculator window for Windows.
// windows.h first: the other Windows headers take its types.
#include <windows.h>
//
#include <commctrl.h>
#include <objbase.h>
#include <shellapi.h>

#include <string>
#include <vector>

#include "program_options.h"
#include "ui/tarnvik_dlg.h"
#include "wide_text.h"
#include "window_view.h"

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
    int count = 0;
    LPWSTR* wide = CommandLineToArgvW(GetCommandLineW(), &count);
    std::vector<std::string> arguments;
    for (int i = 0; i < count; ++i) arguments.push_back(tarnvik::windows::Utf8(wide[i]));
    LocalFree(wide);
    if (const auto status = tarnvik::windows::HandleProgramOptions(arguments)) return *status;

    // The clipboard, the Save As dialog, the browser and screen readers
    // (the accessible objects) want COM in this thread.
    const HRESULT com = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE);
    INITCOMMONCONTROLSEX classes{sizeof classes, ICC_STANDARD_CLASSES | ICC_LISTVIEW_CLASSES};
    InitCommonControlsEx(&classes);
    int status = 0;
    {
        tarnvik::CTarnvikDlg dlg(tarnvik::windows::ApplicationName());
        tarnvik::windows::WindowView view(dlg, instance);
        // The project of the last run, so that closing loses no work.
        view.Actions().ReopenLastProject();
        // Either result ends the program normally.
        status = view.Run() < 0 ? 1 : 0;
    }
    if (SUCCEEDED(com)) CoUninitialize();
    return status;
}
