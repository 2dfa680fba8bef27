// The calculator window as tarnvik.exe starts it, closed once it is shown.
#include <windows.h>
//
#include <commctrl.h>
#include <objbase.h>

#include "first_paint_probe.h"
#include "ui/tarnvik_dlg.h"
#include "window_view.h"

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
    const HRESULT com = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE);
    INITCOMMONCONTROLSEX classes{sizeof classes, ICC_STANDARD_CLASSES | ICC_LISTVIEW_CLASSES};
    InitCommonControlsEx(&classes);
    int status = 0;
    {
        // The probe hooks this thread before the window exists, so it sees the first WM_PAINT.
        // Leaving the scope destroys view, dlg and then the probe before COM is released.
        FirstPaintProbe probe;
        tarnvik::CTarnvikDlg dlg("tarnvik");
        tarnvik::windows::WindowView view(dlg, instance);
        // Run gives -1 when the window could not be made (exit status 1). The probe's WM_CLOSE
        // ends it with IDCANCEL (status 0).
        status = view.Run() < 0 ? 1 : 0;
    }
    if (SUCCEEDED(com)) CoUninitialize();
    return status;
}
