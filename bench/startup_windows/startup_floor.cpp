// The floor: a bare dialog from an in-memory template of one static
// control, run modally as the calculator's window is, with the same
// start-up calls (COM, the common controls) and the same resources.
#include <windows.h>
//
#include <commctrl.h>
#include <objbase.h>

#include <cstring>
#include <vector>

#include "first_paint_probe.h"

namespace {

INT_PTR CALLBACK FloorProc(HWND window, UINT message, WPARAM wParam, LPARAM) {
    if (message == WM_INITDIALOG) return TRUE;
    if (message == WM_COMMAND && (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL)) {
        EndDialog(window, LOWORD(wParam));
        return TRUE;
    }
    return FALSE;
}

// A DLGTEMPLATE with its font and one DLGITEMTEMPLATE, each item on a
// DWORD boundary, as the dialog manager reads them.
class OneControlTemplate {
  public:
    OneControlTemplate() {
        DLGTEMPLATE dialog{};
        dialog.style = DS_MODALFRAME | DS_SETFONT | WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_VISIBLE;
        dialog.cdit = 1;
        dialog.cx = 120;
        dialog.cy = 40;
        Put(&dialog, sizeof dialog);
        Word(0);  // no menu
        Word(0);  // the standard dialog class
        Text(L"floor");
        Word(8);
        Text(L"MS Shell Dlg");
        Align();
        DLGITEMTEMPLATE item{};
        item.style = WS_CHILD | WS_VISIBLE | SS_LEFT;
        item.x = 7;
        item.y = 7;
        item.cx = 100;
        item.cy = 10;
        item.id = 100;
        Put(&item, sizeof item);
        Word(0xFFFF);
        Word(0x0082);  // the static class
        Text(L"Tarnvik Calculator");
        Word(0);  // no creation data
    }
    const DLGTEMPLATE* Get() const { return reinterpret_cast<const DLGTEMPLATE*>(words_.data()); }

  private:
    void Put(const void* data, std::size_t bytes) {
        const std::size_t at = words_.size();
        words_.resize(at + bytes / sizeof(WORD));
        std::memcpy(words_.data() + at, data, bytes);
    }
    void Word(WORD w) { words_.push_back(w); }
    void Text(const wchar_t* text) {
        for (; *text; ++text) words_.push_back(static_cast<WORD>(*text));
        words_.push_back(0);
    }
    void Align() {
        if (words_.size() % 2) words_.push_back(0);
    }

    std::vector<WORD> words_;
};

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
    const HRESULT com = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE);
    INITCOMMONCONTROLSEX classes{sizeof classes, ICC_STANDARD_CLASSES | ICC_LISTVIEW_CLASSES};
    InitCommonControlsEx(&classes);
    INT_PTR result = 0;
    {
        FirstPaintProbe probe;
        const OneControlTemplate bytes;
        result = DialogBoxIndirectParamW(instance, bytes.Get(), nullptr, &FloorProc, 0);
    }
    if (SUCCEEDED(com)) CoUninitialize();
    return result < 0 ? 1 : 0;
}
