/*
 * Asks the three questions of saving a sizing sheet. AskSheetFields builds a four-row form as an
 * in-memory template and runs it modally. FieldsDialogProc reaches the caller's SheetFields copy
 * through DWLP_USER: it fills the edits at WM_INITDIALOG and reads them back only on IDOK, so a
 * cancel leaves the copy untouched. AskSheetFileName wraps the common Save As dialog, and
 * OfferToOpenSheet reports the path and hands it to the shell's open verb.
 */
#include "sheet_dialogs.h"

#include <commdlg.h>
#include <shellapi.h>

#include <array>
#include <vector>

#include "template_bytes.h"
#include "wide_text.h"

namespace tarnvik::windows {

namespace {

// Edit ids run from 201 to 204, one per field in FieldsOf's order. AskSheetFields hands them out
// in the same order as its labels, so the title box is 201 and the customer box 204.
constexpr DWORD kFirstField = 201;

struct FieldsDialog {
    frontend::SheetFields fields;
};

// Pointers into f let one loop both fill the edits and write back into the fields; their order
// must match the labels in AskSheetFields.
std::array<std::string*, 4> FieldsOf(frontend::SheetFields& f) {
    return {&f.title, &f.project, &f.tag, &f.customer};
}

INT_PTR CALLBACK FieldsDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    // WM_INITDIALOG's lParam is the FieldsDialog passed to DialogBoxIndirectParamW. It is stored
    // before the lookup below, so this same message already finds it.
    if (message == WM_INITDIALOG) SetWindowLongPtrW(dialog, DWLP_USER, lParam);
    auto* state = reinterpret_cast<FieldsDialog*>(GetWindowLongPtrW(dialog, DWLP_USER));
    // Messages sent before WM_INITDIALOG, such as WM_SETFONT, find no state and get the dialog
    // manager's default handling.
    if (!state) return FALSE;
    switch (message) {
        case WM_INITDIALOG: {
            DWORD id = kFirstField;
            for (std::string* field : FieldsOf(state->fields))
                SetDlgItemTextW(dialog, static_cast<int>(id++), Wide(*field).c_str());
            // TRUE lets the dialog manager focus the first tab stop, which is the title box.
            return TRUE;
        }
        case WM_COMMAND:
            if (LOWORD(wParam) == IDOK) {
                DWORD id = kFirstField;
                // Only OK copies the edits back, converting each from UTF-16 to UTF-8; Cancel
                // leaves the fields as they were given.
                for (std::string* field : FieldsOf(state->fields))
                    *field = Utf8(WindowText(GetDlgItem(dialog, static_cast<int>(id++))));
                EndDialog(dialog, IDOK);
                return TRUE;
            }
            if (LOWORD(wParam) == IDCANCEL) {
                EndDialog(dialog, IDCANCEL);
                return TRUE;
            }
            return FALSE;
        default:
            return FALSE;
    }
}

}  // namespace

std::optional<frontend::SheetFields> AskSheetFields(HINSTANCE instance, HWND owner,
                                                    const frontend::SheetFields& given) {
    DialogHeader header;
    // Sizes are in dialog units; DS_CENTER centres the box.
    header.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_CENTER;
    header.width = 240;
    header.height = 104;
    header.caption = L"Save sizing sheet";
    TemplateBytes bytes(header);
    const DWORD child = WS_CHILD | WS_VISIBLE;
    const wchar_t* labels[] = {L"&Title:", L"&Project:", L"T&ag:", L"&Customer:"};
    // Rows start 8 units down and step by 17, so the edits sit at 8, 25, 42 and 59, each 12 high.
    // That leaves the buttons room at 82 (82 + 15 = 97 of 104).
    short y = 8;
    DWORD id = kFirstField;
    for (const wchar_t* label : labels) {
        // The label sits 2 units below its edit's top, so its 8-unit line is centred in the
        // 12-unit box. Its id is -1 because nothing addresses it.
        bytes.Add({child | SS_LEFT,
                   0,
                   7,
                   static_cast<short>(y + 2),
                   50,
                   8,
                   static_cast<DWORD>(-1),
                   ItemClass::Static,
                   {},
                   label});
        // Edit boxes run from x 60 to 233, the same right edge as the Cancel button (183 + 50).
        bytes.Add({child | WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL,
                   0,
                   60,
                   y,
                   173,
                   12,
                   id++,
                   ItemClass::Edit,
                   {},
                   L""});
        y = static_cast<short>(y + 17);
    }
    bytes.Add({child | WS_TABSTOP | BS_DEFPUSHBUTTON,
               0,
               126,
               82,
               50,
               15,
               IDOK,
               ItemClass::Button,
               {},
               L"Save\u2026"});
    bytes.Add({child | WS_TABSTOP | BS_PUSHBUTTON,
               0,
               183,
               82,
               50,
               15,
               IDCANCEL,
               ItemClass::Button,
               {},
               L"Cancel"});
    // The dialog edits this copy of given, which lives on this stack frame for the whole modal
    // run.
    FieldsDialog state{given};
    // Any result other than IDOK counts as a cancel, including a dialog that could not be created.
    if (DialogBoxIndirectParamW(instance, bytes.Get(), owner, FieldsDialogProc,
                                reinterpret_cast<LPARAM>(&state)) != IDOK)
        return std::nullopt;
    return state.fields;
}

std::wstring AskSheetFileName(HWND owner, const std::wstring& suggested) {
    // 32768 wide characters hold the longest extended-length path plus its terminator.
    std::vector<wchar_t> file(32768, L'\0');
    // At most size - 1 characters are copied, so the buffer stays zero-terminated even for an
    // overlong suggestion.
    suggested.copy(file.data(), std::min(suggested.size(), file.size() - 1));
    OPENFILENAMEW dialog{};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = owner;
    dialog.lpstrFilter = L"Web pages (*.html)\0*.html;*.htm\0All files\0*.*\0";
    dialog.lpstrFile = file.data();
    dialog.nMaxFile = static_cast<DWORD>(file.size());
    // The dialog appends this extension when the typed name has none.
    dialog.lpstrDefExt = L"html";
    dialog.lpstrTitle = L"Save sizing sheet";
    dialog.Flags = OFN_OVERWRITEPROMPT | OFN_PATHMUSTEXIST | OFN_NOCHANGEDIR | OFN_EXPLORER;
    // Cancel and any dialog error both give an empty path.
    if (!GetSaveFileNameW(&dialog)) return {};
    // The dialog has written the chosen path, zero-terminated, into the buffer.
    return file.data();
}

void OfferToOpenSheet(HWND owner, const std::wstring& path, const std::wstring& chartNote) {
    std::wstring text = L"The sizing sheet was saved as\n" + path + L"\n\n";
    if (!chartNote.empty()) text += chartNote + L"\n\n";
    text += L"Open it in the web browser?";
    if (MessageBoxW(owner, text.c_str(), L"Save sizing sheet", MB_YESNO | MB_ICONINFORMATION) !=
        IDYES)
        return;
    // ShellExecuteW returns an HINSTANCE that only carries a status; values above 32 mean success.
    const auto opened = reinterpret_cast<INT_PTR>(
        ShellExecuteW(owner, L"open", path.c_str(), nullptr, nullptr, SW_SHOWNORMAL));
    // A value of 32 or less is an error code, and the user is told that no program opened the
    // file.
    if (opened <= 32)
        MessageBoxW(owner, (L"No program opened\n" + path).c_str(), L"Save sizing sheet",
                    MB_OK | MB_ICONWARNING);
}

}  // namespace tarnvik::windows
