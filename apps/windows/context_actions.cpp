#include "context_actions.h"

#include <shlobj.h>

#include "core/control_ids.h"
#include "dialog/dialog.h"
#include "frontend/box_reading.h"
#include "frontend/copied_results.h"
#include "frontend/documents_refusal.h"
#include "pipe_sizes_dialog.h"
#include "portable/file_replace.h"
#include "portable/local_date.h"
#include "session/calculation_context.h"
#include "sheet_dialogs.h"
#include "wide_text.h"

namespace tarnvik::windows {

namespace {

enum Command : UINT { kPipeSizes = 1, kSaveSheet, kCopyResults };
// An edit box's own entries, and the box's unit conversion.
enum EditCommand : UINT { kUndo = 100, kCut, kCopy, kPaste, kDelete, kSelectAll, kConvertUnit };

// A menu shows "&" as the next letter's mnemonic; a typed unit keeps it.
std::wstring MenuText(const std::wstring& text) {
    std::wstring out;
    for (const wchar_t c : text) {
        if (c == L'&') out += L'&';
        out += c;
    }
    return out;
}

bool ControlDown() {
    return GetKeyState(VK_CONTROL) < 0 && GetKeyState(VK_MENU) >= 0 && GetKeyState(VK_SHIFT) >= 0;
}

bool IsEditWithSelection(HWND control) {
    wchar_t name[16] = {};
    GetClassNameW(control, name, 16);
    if (lstrcmpiW(name, L"Edit") != 0) return false;
    DWORD start = 0, end = 0;
    SendMessageW(control, EM_GETSEL, reinterpret_cast<WPARAM>(&start),
                 reinterpret_cast<LPARAM>(&end));
    return start != end;
}

std::wstring Folder(const std::wstring& path) {
    const std::size_t slash = path.find_last_of(L"\\/");
    return slash == std::wstring::npos ? std::wstring() : path.substr(0, slash);
}

std::wstring DocumentsFolder() {
    PWSTR path = nullptr;
    std::wstring folder;
    if (SUCCEEDED(SHGetKnownFolderPath(FOLDERID_Documents, 0, nullptr, &path)) && path)
        folder = path;
    CoTaskMemFree(path);
    return folder;
}

}  // namespace

ContextActions::ContextActions(HINSTANCE instance, dialog::Dialog& model,
                               std::function<HWND(int)> controlOf)
    : instance_(instance), model_(model), controlOf_(std::move(controlOf)) {
    prompts_.choosePipe = [this](HWND owner, bool allowed, const std::wstring& whyNot) {
        return ChoosePipe(instance_, owner, allowed, whyNot);
    };
    prompts_.askFields = [this](HWND owner, const frontend::SheetFields& given) {
        return AskSheetFields(instance_, owner, given);
    };
    prompts_.askFileName = AskSheetFileName;
    prompts_.today = portable::LocalDateToday;
    prompts_.offerToOpen = OfferToOpenSheet;
    prompts_.showError = [](HWND owner, const std::wstring& text) {
        MessageBoxW(owner, text.c_str(), L"Save sizing sheet", MB_OK | MB_ICONWARNING);
    };
    prompts_.showRefusal = [](HWND owner, const std::wstring& title, const std::wstring& text) {
        MessageBoxW(owner, text.c_str(), title.c_str(), MB_OK | MB_ICONWARNING);
    };
}

void ContextActions::AppendCommands(HMENU menu) {
    AppendMenuW(menu, MF_STRING, kPipeSizes, L"P&ipe sizes\u2026\tCtrl+D");
    AppendMenuW(menu, MF_STRING, kSaveSheet, L"&Save sizing sheet\u2026\tCtrl+S");
    AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
    AppendMenuW(menu, MF_STRING, kCopyResults, L"Cop&y results\tCtrl+C");
}

void ContextActions::RunCommand(UINT command) {
    switch (command) {
        case kPipeSizes:
            OpenPipeSizes();
            break;
        case kSaveSheet:
            SaveSizingSheet();
            break;
        case kCopyResults:
            CopyResults();
            break;
        default:
            break;
    }
}

POINT ContextActions::MenuPoint(POINT screen) const {
    if (screen.x != -1 || screen.y != -1) return screen;
    // From the keyboard: near the focused control's top left corner.
    RECT r{};
    HWND focus = GetFocus();
    GetWindowRect(focus && IsChild(window_, focus) ? focus : window_, &r);
    return {r.left + 8, r.top + 8};
}

void ContextActions::ShowMenu(POINT screen) {
    screen = MenuPoint(screen);
    HMENU menu = CreatePopupMenu();
    AppendCommands(menu);
    const auto chosen =
        static_cast<UINT>(TrackPopupMenu(menu, TPM_RETURNCMD | TPM_RIGHTBUTTON | TPM_NONOTIFY,
                                         screen.x, screen.y, 0, window_, nullptr));
    DestroyMenu(menu);
    RunCommand(chosen);
}

HMENU ContextActions::MakeEditMenu(HWND edit) const {
    const bool writable =
        (GetWindowLongPtrW(edit, GWL_STYLE) & ES_READONLY) == 0 && IsWindowEnabled(edit);
    DWORD start = 0, end = 0;
    SendMessageW(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    const bool selected = start != end;
    const bool text = GetWindowTextLengthW(edit) > 0;
    const auto flag = [](bool on) { return static_cast<UINT>(MF_STRING | (on ? 0 : MF_GRAYED)); };
    HMENU menu = CreatePopupMenu();
    if (const auto offer = OfferFor(edit)) {
        const std::wstring entry =
            Wide(offer->action + " (" + offer->number + " " + offer->unit + ")");
        AppendMenuW(menu, MF_STRING, kConvertUnit, (MenuText(entry) + L"\tCtrl+T").c_str());
        AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
    }
    AppendMenuW(menu, flag(writable && SendMessageW(edit, EM_CANUNDO, 0, 0)), kUndo, L"&Undo");
    AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
    AppendMenuW(menu, flag(writable && selected), kCut, L"Cu&t");
    AppendMenuW(menu, flag(selected), kCopy, L"&Copy");
    AppendMenuW(menu, flag(writable && IsClipboardFormatAvailable(CF_UNICODETEXT)), kPaste,
                L"&Paste");
    AppendMenuW(menu, flag(writable && selected), kDelete, L"&Delete");
    AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
    AppendMenuW(menu, flag(text), kSelectAll, L"Select &All");
    AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
    AppendCommands(menu);
    return menu;
}

void ContextActions::ShowEditMenu(HWND edit, POINT screen) {
    screen = MenuPoint(screen);
    HMENU menu = MakeEditMenu(edit);
    const auto chosen =
        static_cast<UINT>(TrackPopupMenu(menu, TPM_RETURNCMD | TPM_RIGHTBUTTON | TPM_NONOTIFY,
                                         screen.x, screen.y, 0, window_, nullptr));
    DestroyMenu(menu);
    switch (chosen) {
        case kUndo:
            SendMessageW(edit, WM_UNDO, 0, 0);
            break;
        case kCut:
            SendMessageW(edit, WM_CUT, 0, 0);
            break;
        case kCopy:
            SendMessageW(edit, WM_COPY, 0, 0);
            break;
        case kPaste:
            SendMessageW(edit, WM_PASTE, 0, 0);
            break;
        case kDelete:
            SendMessageW(edit, WM_CLEAR, 0, 0);
            break;
        case kSelectAll:
            SendMessageW(edit, EM_SETSEL, 0, -1);
            break;
        case kConvertUnit:
            ConvertUnit(edit);
            break;
        default:
            RunCommand(chosen);
            break;
    }
}

bool ContextActions::HandleKey(HWND control, WPARAM key) {
    if (!ControlDown()) return false;
    switch (key) {
        case 'D':
            OpenPipeSizes();
            return true;
        case 'S':
            SaveSizingSheet();
            return true;
        case 'T':
            // Taken with or without an offer: the box would beep at Ctrl+T.
            ConvertUnit(control);
            return true;
        case 'C':
            // An edit box with selected text copies its selection.
            if (IsEditWithSelection(control)) return false;
            CopyResults();
            return true;
        default:
            return false;
    }
}

bool ContextActions::IsShortcutCharacter(WPARAM character) {
    return character == 0x04 || character == 0x13 || character == 0x14;  // Ctrl+D, S, T
}

void ContextActions::OpenPipeSizes() {
    const bool allowed = model_.IsEnabled(id::kDiameter);
    const sizing::PipeSize* pipe =
        prompts_.choosePipe(window_, allowed, Wide(frontend::WhyNoPipe(model_)));
    if (pipe) TypePipe(*pipe);
}

bool ContextActions::TypePipe(const sizing::PipeSize& pipe) {
    HWND box = controlOf_(id::kDiameter);
    if (!box || !model_.IsEnabled(id::kDiameter)) return false;
    // Through the box: its EN_CHANGE reaches the model as typing does, and
    // Ctrl+Z in the box takes it back.
    SetFocus(box);
    SendMessageW(box, EM_SETSEL, 0, -1);
    SendMessageW(box, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(Wide(pipe.innerText).c_str()));
    return pipe_.Remember(model_, pipe);
}

std::string ContextActions::PipeName() const {
    return pipe_.Name(model_);
}

void ContextActions::AfterUserInput() {
    pipe_.ForgetIfStale(model_);
}

std::optional<session::ConversionOffer> ContextActions::OfferFor(HWND edit) const {
    if (!edit || GetParent(edit) != window_) return std::nullopt;
    const int id = GetDlgCtrlID(edit);
    const frontend::InputBox* box = frontend::FindInputBox(id);
    if (!box || !model_.IsEnabled(id)) return std::nullopt;
    return session::OfferConversion(*box, model_.GetText(id));
}

bool ContextActions::ConvertUnit(HWND edit) {
    const auto offer = OfferFor(edit);
    if (!offer) return false;
    // Through the box, as TypePipe types: EN_CHANGE brings it to the
    // model, and Ctrl+Z in the box takes it back.
    SetFocus(edit);
    SendMessageW(edit, EM_SETSEL, 0, -1);
    SendMessageW(edit, EM_REPLACESEL, TRUE,
                 reinterpret_cast<LPARAM>(Wide(offer->converted).c_str()));
    return true;
}

bool ContextActions::RefusedDocuments(const wchar_t* title) {
    const std::string why = frontend::WhyNoDocuments(model_);
    if (why.empty()) return false;
    prompts_.showRefusal(window_, title, Wide(why));
    return true;
}

void ContextActions::CopyResults() {
    if (RefusedDocuments(L"Copy results")) return;
    const std::string text =
        frontend::CopiedResultsText(ReadCalculationContext(model_, PipeName()));
    PutOnClipboard(window_, Wide(text));
}

std::wstring ContextActions::SuggestedSheetPath(const std::wstring& fileName) const {
    std::wstring folder = folder_.empty() ? DocumentsFolder() : folder_;
    if (folder.empty()) return fileName;
    return folder + L"\\" + fileName;
}

void ContextActions::SaveSizingSheet() {
    if (RefusedDocuments(L"Save sizing sheet")) return;
    const std::optional<frontend::SheetFields> fields = prompts_.askFields(window_, fields_);
    if (!fields) return;
    fields_ = *fields;
    const std::optional<CivilDate> today = prompts_.today();
    // A date the system cannot tell is left off the sheet and its name.
    const frontend::CalculationSheet sheet = frontend::MakeCalculationSheet(
        model_, PipeName(), fields_, today.value_or(CivilDate{0, 0, 0}));
    const std::wstring path =
        prompts_.askFileName(window_, SuggestedSheetPath(Wide(sheet.fileName)));
    if (path.empty()) return;
    folder_ = Folder(path);
    // The library's atomic replacement: the old file stays whole on failure.
    if (const std::string error = portable::WriteFileReplacing(Utf8(path), sheet.html);
        !error.empty()) {
        prompts_.showError(
            window_, L"The sizing sheet could not be saved as\n" + path + L"\n\n" + Wide(error));
        return;
    }
    std::wstring chartNote;
    if (!sheet.chartError.empty())
        chartNote = L"The range chart is left out: " + Wide(sheet.chartError);
    prompts_.offerToOpen(window_, path, chartNote);
}

bool PutOnClipboard(HWND owner, const std::wstring& text) {
    std::wstring crlf;
    crlf.reserve(text.size() + text.size() / 16);
    for (const wchar_t c : text) {
        if (c == L'\n') crlf += L'\r';
        crlf += c;
    }
    if (!OpenClipboard(owner)) return false;
    EmptyClipboard();
    const std::size_t bytes = (crlf.size() + 1) * sizeof(wchar_t);
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes);
    bool put = false;
    if (memory) {
        if (void* p = GlobalLock(memory)) {
            CopyMemory(p, crlf.c_str(), bytes);
            GlobalUnlock(memory);
            put = SetClipboardData(CF_UNICODETEXT, memory) != nullptr;
        }
        if (!put) GlobalFree(memory);
    }
    CloseClipboard();
    return put;
}

}  // namespace tarnvik::windows
