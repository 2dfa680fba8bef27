/*
 * Gives the calculator window its context menus and keyboard shortcuts and carries out their
 * commands: pipe sizes, the sizing sheet, copying results and the project commands. ShowMenu and
 * ShowEditMenu build a popup, track it with TPM_RETURNCMD and dispatch the chosen identifier.
 * HandleKey maps Ctrl and Ctrl+Shift letters to the same methods, and IsShortcutCharacter names
 * the characters those keys produce. Every dialog or message a command shows goes through the
 * prompts_ callbacks set in the constructor. Text reaches the diameter and unit boxes through
 * EM_REPLACESEL, so the model gets it as typing; pipe_ then remembers or drops the chosen pipe
 * against the model.
 */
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
#include "portable/settings_folder.h"
#include "session/calculation_context.h"
#include "sheet_dialogs.h"
#include "sizing/pipe_lookup.h"
#include "ui/tarnvik_dlg.h"
#include "wide_text.h"

namespace tarnvik::windows {

namespace {

// Identifiers count up from 1, because TrackPopupMenu with TPM_RETURNCMD returns 0 when the menu
// is dismissed, and RunCommand's default ignores that.
enum Command : UINT {
    kPipeSizes = 1,
    kSaveSheet,
    kCopyResults,
    kNewProject,
    kOpenProject,
    kSaveProjectAs,
    kAddCalculation,
    kProjectPoints,
    kProjectReport
};
// An edit box's own entries, and the box's unit conversion.
enum EditCommand : UINT { kUndo = 100, kCut, kCopy, kPaste, kDelete, kSelectAll, kConvertUnit };

// A menu shows "&" as the next letter's mnemonic; a typed unit keeps it.
std::wstring MenuText(const std::wstring& text) {
    // Each "&" is doubled, so a unit "kg&h" becomes "kg&&h" and shows with its ampersand instead
    // of underlining the h.
    std::wstring out;
    for (const wchar_t c : text) {
        if (c == L'&') out += L'&';
        out += c;
    }
    return out;
}

// GetKeyState is negative while a key is down, so this holds for Ctrl alone. Alt or Shift held
// with it makes it false, and so AltGr, which Windows reports as Ctrl+Alt, never counts.
bool ControlDown() {
    return GetKeyState(VK_CONTROL) < 0 && GetKeyState(VK_MENU) >= 0 && GetKeyState(VK_SHIFT) >= 0;
}

// Ctrl with Shift held and Alt up.
bool ControlShiftDown() {
    return GetKeyState(VK_CONTROL) < 0 && GetKeyState(VK_MENU) >= 0 && GetKeyState(VK_SHIFT) < 0;
}

// Shown by each project command that needs an open project, and as the points list's heading when
// none is open.
const wchar_t* const kNoProject =
    L"No project is open: \"New project\u2026\" (Ctrl+N) makes one, \"Open project\u2026\" "
    L"(Ctrl+O) opens one.";

// True only for an Edit-class control whose selection is not empty. The class name is compared
// without regard to case.
bool IsEditWithSelection(HWND control) {
    wchar_t name[16] = {};
    GetClassNameW(control, name, 16);
    if (lstrcmpiW(name, L"Edit") != 0) return false;
    DWORD start = 0, end = 0;
    SendMessageW(control, EM_GETSEL, reinterpret_cast<WPARAM>(&start),
                 reinterpret_cast<LPARAM>(&end));
    return start != end;
}

// The part before the last backslash or slash. A bare file name gives "", which makes the
// suggested paths fall back to Documents.
std::wstring Folder(const std::wstring& path) {
    const std::size_t slash = path.find_last_of(L"\\/");
    return slash == std::wstring::npos ? std::wstring() : path.substr(0, slash);
}

// The user's Documents folder, or "" when the shell cannot tell. The buffer is freed whether or
// not the call succeeded, as SHGetKnownFolderPath asks of its caller.
std::wstring DocumentsFolder() {
    PWSTR path = nullptr;
    std::wstring folder;
    if (SUCCEEDED(SHGetKnownFolderPath(FOLDERID_Documents, 0, nullptr, &path)) && path)
        folder = path;
    CoTaskMemFree(path);
    return folder;
}

}  // namespace

// Each prompt wraps one dialog or message box. The ones that need the instance capture this, so
// the prompts are only valid while this object lives.
ContextActions::ContextActions(HINSTANCE instance, dialog::Dialog& model,
                               std::function<HWND(int)> controlOf)
    : instance_(instance),
      model_(model),
      controlOf_(std::move(controlOf)),
      project_(portable::SettingsFolder()) {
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
    prompts_.askProjectFields = [this](HWND owner) { return AskProjectFields(instance_, owner); };
    prompts_.askProjectFile = AskProjectFileName;
    prompts_.askPoint = [this](HWND owner, const frontend::PointEntry& given,
                               const std::wstring& unit) {
        return AskPointEntry(instance_, owner, given, unit);
    };
    // MB_DEFBUTTON2 makes No the default, so pressing Enter at a confirmation neither replaces nor
    // removes.
    prompts_.confirm = [](HWND owner, const std::wstring& title, const std::wstring& question) {
        return MessageBoxW(owner, question.c_str(), title.c_str(),
                           MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) == IDYES;
    };
    prompts_.choosePoint = [this](HWND owner, PointsList& list) {
        return ChoosePoint(instance_, owner, list);
    };
    prompts_.askReportFile = AskReportFileName;
    prompts_.offerToOpenReport = OfferToOpenReport;
    prompts_.showMessage = [](HWND owner, const std::wstring& title, const std::wstring& text) {
        MessageBoxW(owner, text.c_str(), title.c_str(), MB_OK);
    };
}

// The tab-separated shortcut texts only show the keys in the menu; HandleKey is what acts on them.
void ContextActions::AppendCommands(HMENU menu) {
    AppendMenuW(menu, MF_STRING, kPipeSizes, L"P&ipe sizes\u2026\tCtrl+D");
    AppendMenuW(menu, MF_STRING, kSaveSheet, L"&Save sizing sheet\u2026\tCtrl+S");
    AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
    AppendMenuW(menu, MF_STRING, kCopyResults, L"Cop&y results\tCtrl+C");
    AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
    AppendMenuW(menu, MF_STRING, kNewProject, L"&New project\u2026\tCtrl+N");
    AppendMenuW(menu, MF_STRING, kOpenProject, L"&Open project\u2026\tCtrl+O");
    AppendMenuW(menu, MF_STRING, kSaveProjectAs, L"Save project &as\u2026\tCtrl+Shift+S");
    AppendMenuW(menu, MF_STRING, kAddCalculation, L"Add this ca&lculation\u2026\tCtrl+Shift+P");
    AppendMenuW(menu, MF_STRING, kProjectPoints, L"Project poin&ts\u2026\tCtrl+L");
    AppendMenuW(menu, MF_STRING, kProjectReport, L"Project &report\u2026\tCtrl+R");
}

// Identifiers it does not know, including 0 from a dismissed menu, do nothing.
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
        case kNewProject:
            NewProject();
            break;
        case kOpenProject:
            OpenProject();
            break;
        case kSaveProjectAs:
            SaveProjectAs();
            break;
        case kAddCalculation:
            AddCalculation();
            break;
        case kProjectPoints:
            ShowPoints();
            break;
        case kProjectReport:
            SaveReport();
            break;
        default:
            break;
    }
}

// A menu asked for from the keyboard comes with (-1, -1); any other point is used as given.
POINT ContextActions::MenuPoint(POINT screen) const {
    if (screen.x != -1 || screen.y != -1) return screen;
    // From the keyboard: near the focused control's top left corner.
    RECT r{};
    HWND focus = GetFocus();
    // Focus outside the window falls back to the window's own rectangle. The menu opens 8 pixels
    // in: a box at (300, 200) gives (308, 208).
    GetWindowRect(focus && IsChild(window_, focus) ? focus : window_, &r);
    return {r.left + 8, r.top + 8};
}

// TPM_RETURNCMD returns the choice instead of posting WM_COMMAND. The menu is destroyed before the
// command runs, so a command that opens a dialog does not keep it alive.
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

// Entries are greyed, not left out. Undo, cut, paste and delete need a box that is enabled and not
// read-only; cut, copy and delete need a selection; paste needs Unicode text on the clipboard;
// Select All needs any text. The conversion entry leads only when the box has an offer, and the
// window's commands follow the edit entries.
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
    // Edit entries go to the box as its own messages, so the box keeps its undo. WM_CLEAR deletes
    // the selection, and EM_SETSEL with 0 and -1 selects everything. Any other identifier is a
    // window command.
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
    // Ctrl+Shift is tested first, since ControlDown excludes Shift. Only P and S have Shift forms;
    // any other letter with Ctrl+Shift is left to the box.
    if (ControlShiftDown()) {
        if (key == 'P')
            AddCalculation();
        else if (key == 'S')
            SaveProjectAs();
        else
            return false;
        return true;
    }
    // The result true tells the caller the key is taken.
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
        case 'N':
            NewProject();
            return true;
        case 'O':
            OpenProject();
            return true;
        case 'L':
            ShowPoints();
            return true;
        case 'R':
            SaveReport();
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

// The WM_CHAR codes these shortcuts produce: Ctrl with a letter gives the letter's place in the
// alphabet, D as 4 and S as 0x13. Ctrl+Shift+S gives the same 0x13 as Ctrl+S. Ctrl+C (0x03) is not
// listed, so an edit box copying its selection keeps that character.
bool ContextActions::IsShortcutCharacter(WPARAM character) {
    switch (character) {
        case 0x04:  // Ctrl+D
        case 0x13:  // Ctrl+S, Ctrl+Shift+S
        case 0x14:  // Ctrl+T
        case 0x0E:  // Ctrl+N
        case 0x0F:  // Ctrl+O
        case 0x0C:  // Ctrl+L
        case 0x12:  // Ctrl+R
            return true;
        // 0x10 is Ctrl+P, which is a shortcut only with Shift held.
        case 0x10:  // Ctrl+Shift+P
            return ControlShiftDown();
        default:
            return false;
    }
}

// The pipe dialog opens even while the diameter box is disabled, with allowed false and the reason
// to show. A null result, a cancel, types nothing.
void ContextActions::OpenPipeSizes() {
    const bool allowed = model_.IsEnabled(id::kDiameter);
    const sizing::PipeSize* pipe =
        prompts_.choosePipe(window_, allowed, Wide(frontend::WhyNoPipe(model_)));
    if (pipe) TypePipe(*pipe);
}

bool ContextActions::TypePipe(const sizing::PipeSize& pipe) {
    HWND box = controlOf_(id::kDiameter);
    // Returns false without typing when the box is missing or disabled; otherwise Remember's
    // answer.
    if (!box || !model_.IsEnabled(id::kDiameter)) return false;
    // Through the box: its EN_CHANGE reaches the model as typing does, and
    // Ctrl+Z in the box takes it back.
    SetFocus(box);
    SendMessageW(box, EM_SETSEL, 0, -1);
    SendMessageW(box, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(Wide(pipe.innerText).c_str()));
    // Remembered after the text went in, so the pipe is tied to the box's new text.
    return pipe_.Remember(model_, pipe);
}

std::string ContextActions::PipeName() const {
    return pipe_.Name(model_);
}

void ContextActions::AfterUserInput() {
    pipe_.ForgetIfStale(model_);
}

// An offer exists only for an enabled input box of this window that the library lists. A control
// of another window, an unknown identifier or a disabled box gives none.
std::optional<session::ConversionOffer> ContextActions::OfferFor(HWND edit) const {
    if (!edit || GetParent(edit) != window_) return std::nullopt;
    const int id = GetDlgCtrlID(edit);
    const frontend::InputBox* box = frontend::FindInputBox(id);
    if (!box || !model_.IsEnabled(id)) return std::nullopt;
    return session::OfferConversion(*box, model_.GetText(id));
}

bool ContextActions::ConvertUnit(HWND edit) {
    const auto offer = OfferFor(edit);
    // With no offer, nothing changes and the result is false.
    if (!offer) return false;
    // Through the box, as TypePipe types: EN_CHANGE brings it to the
    // model, and Ctrl+Z in the box takes it back.
    SetFocus(edit);
    SendMessageW(edit, EM_SETSEL, 0, -1);
    SendMessageW(edit, EM_REPLACESEL, TRUE,
                 reinterpret_cast<LPARAM>(Wide(offer->converted).c_str()));
    return true;
}

// True once a refusal is shown for the reason the library gives; callers then stop.
bool ContextActions::RefusedDocuments(const wchar_t* title) {
    const std::string why = frontend::WhyNoDocuments(model_);
    if (why.empty()) return false;
    prompts_.showRefusal(window_, title, Wide(why));
    return true;
}

void ContextActions::CopyResults() {
    if (RefusedDocuments(L"Copy results")) return;
    // Read with the remembered pipe name, so the copied text names the same pipe the sheet would.
    const std::string text =
        frontend::CopiedResultsText(ReadCalculationContext(model_, PipeName()));
    PutOnClipboard(window_, Wide(text));
}

// The folder the last sheet went to, else Documents, else the bare file name.
std::wstring ContextActions::SuggestedSheetPath(const std::wstring& fileName) const {
    std::wstring folder = folder_.empty() ? DocumentsFolder() : folder_;
    if (folder.empty()) return fileName;
    return folder + L"\\" + fileName;
}

void ContextActions::SaveSizingSheet() {
    if (RefusedDocuments(L"Save sizing sheet")) return;
    // The fields last given are offered again. Accepted ones are kept even if the file dialog is
    // then cancelled.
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
    // The folder is kept before writing, so a failed write still suggests the same folder next
    // time.
    folder_ = Folder(path);
    // The library's atomic replacement: the old file stays whole on failure.
    if (const std::string error = portable::WriteFileReplacing(Utf8(path), sheet.html);
        !error.empty()) {
        prompts_.showError(
            window_, L"The sizing sheet could not be saved as\n" + path + L"\n\n" + Wide(error));
        return;
    }
    // A sheet without its chart is saved all the same; the reason goes along with the offer to
    // open it.
    std::wstring chartNote;
    if (!sheet.chartError.empty())
        chartNote = L"The range chart is left out: " + Wide(sheet.chartError);
    prompts_.offerToOpen(window_, path, chartNote);
}

// Beside the open project's file, else in Documents, else the bare file name.
std::wstring ContextActions::SuggestedProjectPath(const std::wstring& fileName) const {
    std::wstring folder = project_.IsOpen() ? Folder(Wide(project_.Path())) : std::wstring();
    if (folder.empty()) folder = DocumentsFolder();
    if (folder.empty()) return fileName;
    return folder + L"\\" + fileName;
}

void ContextActions::ShowNotice(const wchar_t* title) {
    // TakeNotice hands over a pending notice once. Each project command calls this before and
    // after its work, so the notice a start-up reopen left is shown, and so is one the command
    // itself produces.
    if (const std::string notice = project_.TakeNotice(); !notice.empty())
        prompts_.showMessage(window_, title, Wide(notice));
}

void ContextActions::ReopenLastProject() {
    // The notice waits for the list of points or the next project
    // command: a start never opens with a message.
    project_.ReopenLast();
}

void ContextActions::NewProject() {
    const wchar_t* title = L"New project";
    ShowNotice(title);
    const std::optional<project::ProjectFields> fields = prompts_.askProjectFields(window_);
    if (!fields) return;
    // The file is named after the title: "Pump hall" suggests "Pump hall.json", and an empty title
    // suggests project.json.
    const std::wstring name =
        fields->title.empty() ? std::wstring(L"project.json") : Wide(fields->title) + L".json";
    const std::wstring path =
        prompts_.askProjectFile(window_, title, SuggestedProjectPath(name), true);
    if (path.empty()) return;
    if (const std::string e = project_.New(Utf8(path), *fields); !e.empty())
        prompts_.showMessage(window_, title, L"No project was made:\n" + Wide(e));
    ShowNotice(title);
}

void ContextActions::OpenProject() {
    const wchar_t* title = L"Open project";
    ShowNotice(title);
    // With an empty name the suggestion is the folder with a trailing backslash, or "" when there
    // is no folder.
    const std::wstring path =
        prompts_.askProjectFile(window_, title, SuggestedProjectPath(L""), false);
    if (path.empty()) return;
    if (const std::string e = project_.Open(Utf8(path)); !e.empty())
        prompts_.showMessage(window_, title, L"The project could not be opened:\n" + Wide(e));
    ShowNotice(title);
}

void ContextActions::SaveProjectAs() {
    const wchar_t* title = L"Save project as";
    ShowNotice(title);
    if (!project_.IsOpen()) {
        prompts_.showMessage(window_, title, kNoProject);
        return;
    }
    // The current file's own name is suggested, in its folder: "C:\P\hall.json" suggests
    // "hall.json" there.
    const std::wstring current = Wide(project_.Path());
    const std::size_t slash = current.find_last_of(L"\\/");
    const std::wstring path = prompts_.askProjectFile(
        window_, title,
        SuggestedProjectPath(slash == std::wstring::npos ? current : current.substr(slash + 1)),
        true);
    if (path.empty()) return;
    if (const std::string e = project_.SaveAs(Utf8(path)); !e.empty())
        prompts_.showMessage(window_, title, L"The project was not saved:\n" + Wide(e));
    ShowNotice(title);
}

void ContextActions::AddCalculation() {
    const wchar_t* title = L"Add this calculation";
    ShowNotice(title);
    if (!project_.IsOpen()) {
        prompts_.showMessage(window_, title, kNoProject);
        return;
    }
    // The maximum flow's unit, as the box shows it, goes to the point dialog.
    const std::wstring unit = Wide(model_.GetText(id::kMaxFlowUnit));
    // Loops until a point is added or the entry is cancelled. Declining to replace asks for
    // another entry, and an error offers the same entry back. lastEntry_ keeps the entry through
    // both cases and is cleared only after a success.
    for (;;) {
        const std::optional<frontend::PointEntry> entry =
            prompts_.askPoint(window_, lastEntry_, unit);
        if (!entry) return;
        lastEntry_ = *entry;
        bool replace = false;
        if (project_.Project().Find(entry->tag)) {
            replace = prompts_.confirm(window_, title,
                                       L"The project has a point tagged \"" + Wide(entry->tag) +
                                           L"\" already. Replace it with this calculation?");
            if (!replace) continue;  // another tag, then
        }
        // replace is true only when the tag was already there and the user agreed.
        const frontend::AddedPoint added = project_.Add(model_, PipeName(), *entry, replace);
        if (!added.error.empty()) {
            prompts_.showMessage(window_, title, L"The point was not added:\n" + Wide(added.error));
            continue;  // the entry is offered again, to be corrected
        }
        lastEntry_ = {};
        std::wstring done = L"\"" + Wide(entry->tag) + L"\" is " +
                            (added.replaced ? L"replaced in " : L"added to ") +
                            Wide(project_.Path()) + L".";
        if (!added.verdictWords.empty()) done += L"\nVerdict: " + Wide(added.verdictWords);
        prompts_.showMessage(window_, title, done);
        return;
    }
}

void ContextActions::ShowPoints() {
    PointsList list;
    // A pending notice is shown inside the list rather than in its own box.
    list.notice = Wide(project_.TakeNotice());
    list.heading = project_.IsOpen() ? L"Project: " + Wide(project_.Path()) : kNoProject;
    list.rows = project_.Rows();
    // Returns the fresh rows whatever happened, declined, refused or removed, so the list can
    // redraw from them.
    list.remove = [this](const std::string& tag) {
        const wchar_t* title = L"Remove point";
        if (prompts_.confirm(window_, title,
                             L"Remove the point \"" + Wide(tag) + L"\" from the project?"))
            if (const std::string e = project_.Remove(tag); !e.empty())
                prompts_.showMessage(window_, title, Wide(e));
        return project_.Rows();
    };
    const std::string tag = prompts_.choosePoint(window_, list);
    // An empty tag means nothing was chosen to load.
    if (!tag.empty()) LoadPoint(tag);
}

void ContextActions::LoadPoint(const std::string& tag) {
    // Without a dialog, nothing loads.
    if (!dlg_) return;
    const project::LoadedPoint loaded = project_.Load(tag, *dlg_);
    if (!loaded.error.empty()) {
        prompts_.showMessage(window_, L"Project points",
                             L"The point \"" + Wide(tag) +
                                 L"\" was not loaded; the window is as it was:\n" +
                                 Wide(loaded.error));
        return;
    }
    // afterLoad_ runs before the pipe is settled. A pipe name stored with the point is remembered
    // only if the pipe table still finds it; otherwise pipe_ is checked against the new text, as
    // after user input.
    if (afterLoad_) afterLoad_();
    if (!loaded.pipeName.empty())
        if (const sizing::PipeLookup found = sizing::FindPipe(loaded.pipeName)) {
            pipe_.Remember(model_, *found.pipe);
            return;
        }
    pipe_.ForgetIfStale(model_);
}

void ContextActions::SaveReport() {
    const wchar_t* title = L"Project report";
    ShowNotice(title);
    if (!project_.IsOpen()) {
        prompts_.showMessage(window_, title, kNoProject);
        return;
    }
    std::wstring name = Wide(project_.Path());
    const std::size_t slash = name.find_last_of(L"\\/");
    if (slash != std::wstring::npos) name = name.substr(slash + 1);
    // The extension is cut only after a first character: "C:\P\hall.json" gives "hall.html", while
    // ".json" keeps its dot and gives ".json.html".
    if (const std::size_t dot = name.rfind(L'.'); dot != std::wstring::npos && dot > 0)
        name.resize(dot);
    name += L".html";
    // The folder of the last report wins over the project's folder.
    const std::wstring suggested =
        reportFolder_.empty() ? SuggestedProjectPath(name) : reportFolder_ + L"\\" + name;
    const std::wstring path = prompts_.askReportFile(window_, suggested);
    if (path.empty()) return;
    reportFolder_ = Folder(path);
    // A date the system cannot tell is left off the report.
    const frontend::ProjectReport report =
        project_.Report(prompts_.today().value_or(CivilDate{0, 0, 0}));
    if (const std::string e = portable::WriteFileReplacing(Utf8(path), report.html); !e.empty()) {
        prompts_.showMessage(
            window_, title,
            L"The project report could not be saved as\n" + path + L"\n\n" + Wide(e));
        return;
    }
    prompts_.offerToOpenReport(window_, path);
}

// Turns each "\n" into "\r\n", the line end CF_UNICODETEXT readers expect, and copies the text
// with its terminating zero. Once SetClipboardData succeeds the clipboard owns the memory, so it
// is freed here only when locking or handing it over failed. Returns false also when the clipboard
// cannot be opened.
bool PutOnClipboard(HWND owner, const std::wstring& text) {
    std::wstring crlf;
    // Reserves room for about one line break per 16 characters; more only makes the string grow.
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
