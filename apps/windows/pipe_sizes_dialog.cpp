/*
 * Builds the pipe sizes dialog from an in-memory template and runs it modally. Each change in the
 * filter box refills the list from frontend::FilterPipes and rewrites the status line. The Use
 * button is enabled only while choosing is allowed and a row is selected. Each row stores its
 * pipe's index in sizing::AllPipes(), and Selected maps the selected row back through that index.
 * The PipeDialog state lives on ChoosePipe's stack and reaches the dialog procedure through
 * DWLP_USER.
 */
#include "pipe_sizes_dialog.h"

#include <commctrl.h>

#include <cwctype>
#include <vector>

#include "frontend/pipe_filter.h"
#include "template_bytes.h"
#include "wide_text.h"

namespace tarnvik::windows {

namespace {

enum : DWORD { kFilter = 101, kList = 102, kStatus = 103, kRefusal = 104 };

// What ChoosePipe passes in (allowed, whyNot) and gets back (chosen).
struct PipeDialog {
    bool allowed = false;
    std::wstring whyNot;
    // Set only when the dialog ends through IDOK.
    const sizing::PipeSize* chosen = nullptr;
};

// The list is single-select, so the first selected row is the only one; no selection, a failed
// item query or an out-of-range index gives null.
const sizing::PipeSize* Selected(HWND dialog) {
    HWND list = GetDlgItem(dialog, kList);
    // A start of -1 searches from the first row.
    const int at = static_cast<int>(
        SendMessageW(list, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED));
    if (at < 0) return nullptr;
    LVITEMW item{};
    item.mask = LVIF_PARAM;
    item.iItem = at;
    if (!SendMessageW(list, LVM_GETITEMW, 0, reinterpret_cast<LPARAM>(&item))) return nullptr;
    const auto pipes = sizing::AllPipes();
    const auto index = static_cast<std::size_t>(item.lParam);
    return index < pipes.size() ? &pipes[index] : nullptr;
}

void UpdateUseButton(HWND dialog, const PipeDialog& state) {
    EnableWindow(GetDlgItem(dialog, IDOK), state.allowed && Selected(dialog) != nullptr);
}

// The wide text lives until SendMessageW returns, which is as long as the list needs it.
void SetCell(HWND list, int row, int column, const std::string& text) {
    const std::wstring wide = Wide(text);
    LVITEMW item{};
    item.iSubItem = column;
    item.pszText = const_cast<wchar_t*>(wide.c_str());
    SendMessageW(list, LVM_SETITEMTEXTW, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&item));
}

void ApplyFilter(HWND dialog, const PipeDialog& state) {
    const frontend::PipeFilter shown =
        frontend::FilterPipes(Utf8(WindowText(GetDlgItem(dialog, kFilter))));
    HWND list = GetDlgItem(dialog, kList);
    // Redrawing stays off while the list is emptied and refilled, so it is painted once.
    SendMessageW(list, WM_SETREDRAW, FALSE, 0);
    SendMessageW(list, LVM_DELETEALLITEMS, 0, 0);
    const auto pipes = sizing::AllPipes();
    int row = 0;
    for (const sizing::PipeSize* pipe : shown.pipes) {
        const std::wstring standard = Wide(pipe->standard->name);
        LVITEMW item{};
        item.mask = LVIF_TEXT | LVIF_PARAM;
        item.iItem = row;
        item.pszText = const_cast<wchar_t*>(standard.c_str());
        // The index is a pointer difference, which requires every filtered pipe to point into the
        // same array that AllPipes returns here.
        item.lParam = static_cast<LPARAM>(pipe - pipes.data());
        SendMessageW(list, LVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&item));
        SetCell(list, row, 1, pipe->name);
        SetCell(list, row, 2, pipe->outsideText);
        SetCell(list, row, 3, pipe->wallText);
        SetCell(list, row, 4, pipe->innerText);
        ++row;
    }
    // One pipe left: it is the choice, as the name named it.
    if (shown.pipes.size() == 1) {
        // Row 0 is the only row, so it is selected and focused.
        LVITEMW item{};
        item.stateMask = item.state = LVIS_SELECTED | LVIS_FOCUSED;
        SendMessageW(list, LVM_SETITEMSTATE, 0, reinterpret_cast<LPARAM>(&item));
    }
    SendMessageW(list, WM_SETREDRAW, TRUE, 0);

    std::wstring status;
    const std::size_t n = shown.pipes.size();
    // An exact match names its pipe; this relies on the filter giving at least one pipe when
    // exact.
    if (shown.exact) {
        const sizing::PipeSize& p = *shown.pipes.front();
        status = Wide(p.name) + L": inner diameter " + Wide(p.innerText) + L" mm";
    } else {
        // With no note, 3 pipes give "3 sizes."; a note "abc" with 2 pipes gives "Abc: 2 sizes.";
        // with 0 pipes the note stands alone.
        const std::wstring count = n == 0   ? L"no sizes"
                                   : n == 1 ? L"1 size"
                                            : std::to_wstring(n) + L" sizes";
        if (shown.note.empty()) {
            status = count;
        } else {
            status = Wide(shown.note);
            if (n > 0) status += L": " + count;
        }
        // The note or the count starts in lower case, so the first letter is raised for the
        // sentence.
        if (!status.empty()) status[0] = static_cast<wchar_t>(std::towupper(status[0]));
        status += L'.';
    }
    SetDlgItemTextW(dialog, kStatus, status.c_str());
    UpdateUseButton(dialog, state);
}

void SetUpList(HWND list) {
    SendMessageW(list, LVM_SETEXTENDEDLISTVIEWSTYLE, 0, LVS_EX_FULLROWSELECT | LVS_EX_DOUBLEBUFFER);
    struct Column {
        const wchar_t* heading;
        int units;  // width in dialog units
        bool number;
    };
    // Together narrower than the list less its scroll bar.
    const Column columns[] = {{L"Standard", 66, false},
                              {L"Pipe", 80, false},
                              {L"Outside diameter", 64, true},
                              {L"Wall", 34, true},
                              {L"Inner diameter", 56, true}};
    HWND dialog = GetParent(list);
    int at = 0;
    for (const Column& c : columns) {
        RECT r{0, 0, c.units, 8};
        // MapDialogRect turns dialog units into pixels for the dialog's font, so the column widths
        // follow its scale; only the width is used.
        MapDialogRect(dialog, &r);
        LVCOLUMNW column{};
        column.mask = LVCF_TEXT | LVCF_WIDTH | LVCF_FMT;
        column.fmt = c.number ? LVCFMT_RIGHT : LVCFMT_LEFT;
        // The rectangle starts at 0, so right is the width.
        column.cx = r.right;
        column.pszText = const_cast<wchar_t*>(c.heading);
        SendMessageW(list, LVM_INSERTCOLUMNW, static_cast<WPARAM>(at++),
                     reinterpret_cast<LPARAM>(&column));
    }
}

// Up, down and the page keys in the filter box move through the list, so
// the keys need not leave the box.
LRESULT CALLBACK FilterKeys(HWND filter, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                            DWORD_PTR list) {
    if (message == WM_KEYDOWN &&
        (wParam == VK_UP || wParam == VK_DOWN || wParam == VK_PRIOR || wParam == VK_NEXT)) {
        // Returning 0 keeps the key from the filter box itself.
        SendMessageW(reinterpret_cast<HWND>(list), WM_KEYDOWN, wParam, lParam);
        return 0;
    }
    // Removes the subclass with the same id 1 that SetWindowSubclass used.
    if (message == WM_NCDESTROY) RemoveWindowSubclass(filter, FilterKeys, 1);
    return DefSubclassProc(filter, message, wParam, lParam);
}

INT_PTR CALLBACK PipeDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    // The PipeDialog pointer from DialogBoxIndirectParamW is stored first, so the lookup below
    // finds it.
    if (message == WM_INITDIALOG) SetWindowLongPtrW(dialog, DWLP_USER, lParam);
    auto* state = reinterpret_cast<PipeDialog*>(GetWindowLongPtrW(dialog, DWLP_USER));
    // Messages sent before WM_INITDIALOG find no state and get the default handling.
    if (!state) return FALSE;
    switch (message) {
        case WM_INITDIALOG: {
            SetUpList(GetDlgItem(dialog, kList));
            SetWindowSubclass(GetDlgItem(dialog, kFilter), FilterKeys, 1,
                              reinterpret_cast<DWORD_PTR>(GetDlgItem(dialog, kList)));
            // The refusal line shows whyNot only while choosing is not allowed.
            SetDlgItemTextW(dialog, kRefusal, state->allowed ? L"" : state->whyNot.c_str());
            ApplyFilter(dialog, *state);
            return TRUE;
        }
        case WM_COMMAND:
            switch (LOWORD(wParam)) {
                case kFilter:
                    if (HIWORD(wParam) == EN_CHANGE) ApplyFilter(dialog, *state);
                    return TRUE;
                case IDOK:
                    // Enter with nothing chosen, or while the box takes
                    // nothing, keeps the dialog open.
                    if (!IsWindowEnabled(GetDlgItem(dialog, IDOK))) return TRUE;
                    state->chosen = Selected(dialog);
                    EndDialog(dialog, IDOK);
                    return TRUE;
                case IDCANCEL:
                    EndDialog(dialog, IDCANCEL);
                    return TRUE;
                default:
                    return FALSE;
            }
        case WM_NOTIFY: {
            const auto* header = reinterpret_cast<const NMHDR*>(lParam);
            // Notifications from other controls get the default handling.
            if (header->idFrom != kList) return FALSE;
            if (header->code == LVN_ITEMCHANGED) UpdateUseButton(dialog, *state);
            // A double click chooses the row only when the Use button is enabled.
            if (header->code == NM_DBLCLK && IsWindowEnabled(GetDlgItem(dialog, IDOK)))
                SendMessageW(dialog, WM_COMMAND, IDOK, 0);
            return TRUE;
        }
        default:
            return FALSE;
    }
}

}  // namespace

const sizing::PipeSize* ChoosePipe(HINSTANCE instance, HWND owner, bool allowed,
                                   const std::wstring& whyNot) {
    // Registered here as well, so the list view class exists whoever calls this.
    INITCOMMONCONTROLSEX classes{sizeof classes, ICC_LISTVIEW_CLASSES};
    InitCommonControlsEx(&classes);

    // Positions and sizes below are in dialog units.
    DialogHeader header;
    header.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_CENTER;
    header.width = 340;
    header.height = 236;
    header.caption = L"Pipe sizes";
    TemplateBytes bytes(header);
    const DWORD child = WS_CHILD | WS_VISIBLE;
    bytes.Add({child | SS_LEFT,
               0,
               7,
               7,
               326,
               8,
               static_cast<DWORD>(-1),
               ItemClass::Static,
               {},
               L"&Find a pipe (2\" sch40, DN50 M, NPS 1-1/2 40S, STD \u2026):"});
    bytes.Add({child | WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL,
               0,
               7,
               17,
               326,
               12,
               kFilter,
               ItemClass::Edit,
               {},
               L""});
    bytes.Add({child | SS_LEFT,
               0,
               7,
               34,
               326,
               8,
               static_cast<DWORD>(-1),
               ItemClass::Static,
               {},
               L"&Sizes (mm):"});
    bytes.Add({child | WS_TABSTOP | WS_BORDER | LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS, 0,
               7, 44, 326, 132, kList, ItemClass::Static, L"SysListView32", L""});
    // SS_NOPREFIX shows an ampersand in a pipe name as it is, not as an underline.
    bytes.Add(
        {child | SS_LEFT | SS_NOPREFIX, 0, 7, 180, 326, 8, kStatus, ItemClass::Static, {}, L""});
    // Two lines high, for a reason that wraps.
    bytes.Add(
        {child | SS_LEFT | SS_NOPREFIX, 0, 7, 190, 326, 18, kRefusal, ItemClass::Static, {}, L""});
    // The default push button makes Enter send IDOK.
    bytes.Add({child | WS_TABSTOP | BS_DEFPUSHBUTTON,
               0,
               176,
               214,
               90,
               15,
               IDOK,
               ItemClass::Button,
               {},
               L"&Use inner diameter"});
    bytes.Add({child | WS_TABSTOP | BS_PUSHBUTTON,
               0,
               270,
               214,
               63,
               15,
               IDCANCEL,
               ItemClass::Button,
               {},
               L"Close"});

    PipeDialog state{allowed, whyNot, nullptr};
    // Close, Escape or a failure to create the dialog all give null.
    if (DialogBoxIndirectParamW(instance, bytes.Get(), owner, PipeDialogProc,
                                reinterpret_cast<LPARAM>(&state)) != IDOK)
        return nullptr;
    return state.chosen;
}

}  // namespace tarnvik::windows
