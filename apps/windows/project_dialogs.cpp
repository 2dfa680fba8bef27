/*
 * Builds the project dialogs in memory with TemplateBytes and runs them modally with
 * DialogBoxIndirectParamW. Each run passes a state struct through lParam, and the dialog procedure
 * stores it in DWLP_USER on WM_INITDIALOG. AskFields lays out edit fields numbered from
 * kFirstField and copies them back only on OK; AskProjectFields and AskPointEntry map its answers
 * to their records by position. ChoosePoint shows a report-view list filled by FillList from
 * PointCells, where Remove or Delete calls the list's remove callback and refills the list, and OK
 * or a double click returns the selected tag. FileDialog wraps the common Open and Save As
 * dialogs.
 */
#include "project_dialogs.h"

#include <commctrl.h>
#include <commdlg.h>
#include <shellapi.h>

#include <algorithm>
#include <array>
#include <vector>

#include "template_bytes.h"
#include "wide_text.h"

namespace tarnvik::windows {

namespace {

// Edit field i has control id kFirstField + i; AskFields and FieldsProc both rely on this
// numbering to create, fill and read the fields.
constexpr DWORD kFirstField = 301;
// Control ids of the points dialog, counting up from kList, so kNotice is 402 and kEmpty is 405.
enum : DWORD { kList = 401, kNotice, kHeading, kRemove, kEmpty };

// A dialog of labelled edit fields, the answers read back on OK.
struct FieldsState {
    // One value per field in label order: the starting texts going in, the edited texts after OK.
    std::vector<std::string> values;
};

INT_PTR CALLBACK FieldsProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    // Messages that come before WM_INITDIALOG find no state and return FALSE, leaving them to the
    // dialog's default handling.
    if (message == WM_INITDIALOG) SetWindowLongPtrW(dialog, DWLP_USER, lParam);
    auto* state = reinterpret_cast<FieldsState*>(GetWindowLongPtrW(dialog, DWLP_USER));
    if (!state) return FALSE;
    switch (message) {
        case WM_INITDIALOG:
            for (std::size_t i = 0; i < state->values.size(); ++i)
                SetDlgItemTextW(dialog, static_cast<int>(kFirstField + i),
                                Wide(state->values[i]).c_str());
            return TRUE;
        case WM_COMMAND:
            // On OK every field is read back, replacing each value, including the ones the user
            // did not touch.
            if (LOWORD(wParam) == IDOK) {
                for (std::size_t i = 0; i < state->values.size(); ++i)
                    state->values[i] =
                        Utf8(WindowText(GetDlgItem(dialog, static_cast<int>(kFirstField + i))));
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

// Labels and their fields one below the other, an explanation, then OK
// and Cancel. The label before each field is its name for screen readers.
bool AskFields(HINSTANCE instance, HWND owner, const wchar_t* caption,
               const std::vector<std::wstring>& labels, const std::wstring& explanation,
               const wchar_t* okText, std::vector<std::string>& values) {
    const short rows = static_cast<short>(labels.size());
    DialogHeader header;
    header.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_CENTER;
    header.width = 260;
    // Height in dialog units: 8 above the fields, 17 per row, 30 for the explanation and 22 for
    // the buttons; two fields give 8 + 34 + 30 + 22 = 94.
    header.height = static_cast<short>(8 + rows * 17 + 30 + 22);
    header.caption = caption;
    TemplateBytes bytes(header);
    const DWORD child = WS_CHILD | WS_VISIBLE;
    short y = 8;
    for (short i = 0; i < rows; ++i) {
        // The label sits 2 units lower than its 12-unit-high edit field, which centres its 8-unit
        // text beside the field.
        bytes.Add({child | SS_LEFT,
                   0,
                   7,
                   static_cast<short>(y + 2),
                   80,
                   8,
                   static_cast<DWORD>(-1),
                   ItemClass::Static,
                   {},
                   labels[static_cast<std::size_t>(i)]});
        bytes.Add({child | WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL,
                   0,
                   90,
                   y,
                   163,
                   12,
                   static_cast<DWORD>(kFirstField + i),
                   ItemClass::Edit,
                   {},
                   L""});
        y = static_cast<short>(y + 17);
    }
    bytes.Add({child | SS_LEFT | SS_NOPREFIX,
               0,
               7,
               y,
               246,
               26,
               static_cast<DWORD>(-1),
               ItemClass::Static,
               {},
               explanation});
    // The explanation is 26 units high and leaves a 4-unit gap before the OK and Cancel row.
    y = static_cast<short>(y + 30);
    bytes.Add({child | WS_TABSTOP | BS_DEFPUSHBUTTON,
               0,
               146,
               y,
               50,
               15,
               IDOK,
               ItemClass::Button,
               {},
               okText});
    bytes.Add({child | WS_TABSTOP | BS_PUSHBUTTON,
               0,
               203,
               y,
               50,
               15,
               IDCANCEL,
               ItemClass::Button,
               {},
               L"Cancel"});
    FieldsState state{values};
    // The copy is resized to the number of labels, so an empty or short vector still yields one
    // value per field, and the caller's vector is replaced only after OK.
    state.values.resize(labels.size());
    if (DialogBoxIndirectParamW(instance, bytes.Get(), owner, FieldsProc,
                                reinterpret_cast<LPARAM>(&state)) != IDOK)
        return false;
    values = state.values;
    return true;
}

// Both ends give "a to b", only a maximum gives "up to b", only a minimum gives "from a", and
// neither gives an empty cell.
std::wstring RequiredCell(const project::PointSummary& s) {
    if (!s.requiredMin.empty() && !s.requiredMax.empty())
        return Wide(s.requiredMin + " to " + s.requiredMax);
    if (!s.requiredMax.empty()) return Wide("up to " + s.requiredMax);
    if (!s.requiredMin.empty()) return Wide("from " + s.requiredMin);
    return L"";
}

// list points at the caller's PointsList, whose rows are replaced after each removal; chosen holds
// the tag picked on OK.
struct ListState {
    PointsList* list = nullptr;
    std::string chosen;
};

// List row i is points.rows[i], because FillList inserts the rows in order; no selection or an
// index past the rows gives an empty tag.
std::string TagAt(HWND list, const PointsList& points) {
    const int at = static_cast<int>(
        SendMessageW(list, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED));
    if (at < 0 || static_cast<std::size_t>(at) >= points.rows.size()) return "";
    return points.rows[static_cast<std::size_t>(at)].summary.tag;
}

// Rebuilds every row with redraw turned off. select is clamped to the rows that remain: after the
// last of five rows at index 4 is removed, 4 becomes 3, so the new last row is selected.
void FillList(HWND dialog, const PointsList& points, int select) {
    HWND list = GetDlgItem(dialog, kList);
    SendMessageW(list, WM_SETREDRAW, FALSE, 0);
    SendMessageW(list, LVM_DELETEALLITEMS, 0, 0);
    int row = 0;
    for (const frontend::ProjectRow& r : points.rows) {
        const std::vector<std::wstring> cells = PointCells(r);
        LVITEMW item{};
        item.mask = LVIF_TEXT;
        item.iItem = row;
        item.pszText = const_cast<wchar_t*>(cells[0].c_str());
        SendMessageW(list, LVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&item));
        // Cell 0 goes in with the item itself; the other cells are set as subitems 1 to 8 of that
        // row.
        for (int c = 1; c < static_cast<int>(cells.size()); ++c) {
            LVITEMW cell{};
            cell.iSubItem = c;
            cell.pszText = const_cast<wchar_t*>(cells[static_cast<std::size_t>(c)].c_str());
            SendMessageW(list, LVM_SETITEMTEXTW, static_cast<WPARAM>(row),
                         reinterpret_cast<LPARAM>(&cell));
        }
        ++row;
    }
    if (row > 0) {
        LVITEMW state{};
        state.stateMask = state.state = LVIS_SELECTED | LVIS_FOCUSED;
        SendMessageW(list, LVM_SETITEMSTATE, static_cast<WPARAM>(std::clamp(select, 0, row - 1)),
                     reinterpret_cast<LPARAM>(&state));
    }
    // Every text whole, the verdict's reason too: the list scrolls
    // sideways for it.
    for (int c = 0; c < 9; ++c)
        SendMessageW(list, LVM_SETCOLUMNWIDTH, static_cast<WPARAM>(c), LVSCW_AUTOSIZE_USEHEADER);
    SendMessageW(list, WM_SETREDRAW, TRUE, 0);
    // The empty-project notice shows, and Load and Remove are disabled, exactly when there are no
    // rows.
    ShowWindow(GetDlgItem(dialog, kEmpty), row == 0 ? SW_SHOW : SW_HIDE);
    EnableWindow(GetDlgItem(dialog, IDOK), row > 0);
    EnableWindow(GetDlgItem(dialog, kRemove), row > 0);
}

void SetUpColumns(HWND list) {
    SendMessageW(list, LVM_SETEXTENDEDLISTVIEWSTYLE, 0, LVS_EX_FULLROWSELECT | LVS_EX_DOUBLEBUFFER);
    struct Column {
        const wchar_t* heading;
        int units;
    };
    const Column columns[] = {{L"Tag", 40},       {L"Note", 50},     {L"Sensor", 70},
                              {L"Range", 30},     {L"Required", 50}, {L"Min. flow", 50},
                              {L"Max. flow", 50}, {L"Headroom", 36}, {L"Verdict", 160}};
    HWND dialog = GetParent(list);
    int at = 0;
    for (const Column& c : columns) {
        // Widths are given in dialog units and turned into pixels by MapDialogRect on the parent
        // dialog, so the columns scale with the dialog font before FillList sizes them to their
        // text.
        RECT r{0, 0, c.units, 8};
        MapDialogRect(dialog, &r);
        LVCOLUMNW column{};
        column.mask = LVCF_TEXT | LVCF_WIDTH;
        column.cx = r.right;
        column.pszText = const_cast<wchar_t*>(c.heading);
        SendMessageW(list, LVM_INSERTCOLUMNW, static_cast<WPARAM>(at++),
                     reinterpret_cast<LPARAM>(&column));
    }
}

void RemoveChosen(HWND dialog, ListState& state) {
    HWND list = GetDlgItem(dialog, kList);
    const std::string tag = TagAt(list, *state.list);
    // Nothing happens when no row is selected or when the list has no remove callback.
    if (tag.empty() || !state.list->remove) return;
    // The index is read before remove replaces the rows, so FillList can select the row that moved
    // into the removed one's place.
    const int at = static_cast<int>(
        SendMessageW(list, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED));
    state.list->rows = state.list->remove(tag);
    FillList(dialog, *state.list, at);
    SetFocus(list);
}

INT_PTR CALLBACK ListProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_INITDIALOG) SetWindowLongPtrW(dialog, DWLP_USER, lParam);
    auto* state = reinterpret_cast<ListState*>(GetWindowLongPtrW(dialog, DWLP_USER));
    if (!state) return FALSE;
    switch (message) {
        case WM_INITDIALOG: {
            SetDlgItemTextW(dialog, kHeading, state->list->heading.c_str());
            SetDlgItemTextW(dialog, kNotice, state->list->notice.c_str());
            SetUpColumns(GetDlgItem(dialog, kList));
            FillList(dialog, *state->list, 0);
            SetFocus(GetDlgItem(dialog, kList));
            return FALSE;  // the focus is set
        }
        case WM_COMMAND:
            switch (LOWORD(wParam)) {
                case IDOK:
                    state->chosen = TagAt(GetDlgItem(dialog, kList), *state->list);
                    // OK with no selected row leaves the dialog open.
                    if (state->chosen.empty()) return TRUE;
                    EndDialog(dialog, IDOK);
                    return TRUE;
                case kRemove:
                    RemoveChosen(dialog, *state);
                    return TRUE;
                case IDCANCEL:
                    EndDialog(dialog, IDCANCEL);
                    return TRUE;
                default:
                    return FALSE;
            }
        case WM_NOTIFY: {
            const auto* header = reinterpret_cast<const NMHDR*>(lParam);
            // Only notifications from the list are handled: a double click is turned into an OK
            // command and the Delete key into a removal.
            if (header->idFrom != kList) return FALSE;
            if (header->code == NM_DBLCLK) SendMessageW(dialog, WM_COMMAND, IDOK, 0);
            if (header->code == LVN_KEYDOWN &&
                reinterpret_cast<const NMLVKEYDOWN*>(lParam)->wVKey == VK_DELETE)
                RemoveChosen(dialog, *state);
            return TRUE;
        }
        default:
            return FALSE;
    }
}

std::wstring FileDialog(HWND owner, const std::wstring& title, const std::wstring& suggested,
                        const wchar_t* filter, const wchar_t* extension, bool forSaving) {
    // 32768 wide characters leave room for long paths; the suggested name is cut to fit and never
    // overwrites the last zero, so the buffer stays terminated.
    std::vector<wchar_t> file(32768, L'\0');
    suggested.copy(file.data(), std::min(suggested.size(), file.size() - 1));
    OPENFILENAMEW dialog{};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = owner;
    dialog.lpstrFilter = filter;
    dialog.lpstrFile = file.data();
    dialog.nMaxFile = static_cast<DWORD>(file.size());
    dialog.lpstrDefExt = extension;
    dialog.lpstrTitle = title.c_str();
    // OFN_NOCHANGEDIR keeps the process's current directory as it was after the dialog browses
    // elsewhere.
    dialog.Flags = OFN_PATHMUSTEXIST | OFN_NOCHANGEDIR | OFN_EXPLORER;
    if (forSaving) {
        dialog.Flags |= OFN_OVERWRITEPROMPT;
        if (!GetSaveFileNameW(&dialog)) return {};
    } else {
        dialog.Flags |= OFN_FILEMUSTEXIST;
        if (!GetOpenFileNameW(&dialog)) return {};
    }
    // The chosen path is read up to its first zero; a cancel or an error has already returned an
    // empty string.
    return file.data();
}

}  // namespace

std::vector<std::wstring> PointCells(const frontend::ProjectRow& row) {
    const project::PointSummary& s = row.summary;
    std::string sensor = s.sensor;
    // The sensor cell adds the section, then the pipe name, or the diameter in mm only when no
    // pipe is named: sensor "S1", section "B", no pipe and diameter "50" give "S1 B, 50 mm".
    if (!s.section.empty()) sensor += " " + s.section;
    if (!s.pipe.empty())
        sensor += ", " + s.pipe;
    else if (!s.diameter.empty())
        sensor += ", " + s.diameter + " mm";
    // An empty flow stays an empty cell instead of showing the unit alone.
    const auto withUnit = [&s](const std::string& flow) {
        return flow.empty() ? std::wstring() : Wide(flow + " " + s.unit);
    };
    const std::wstring required = RequiredCell(s);
    return {Wide(s.tag),
            Wide(s.note),
            Wide(sensor),
            Wide(s.range),
            required.empty() ? std::wstring() : required + L" " + Wide(s.unit),
            withUnit(s.minFlow),
            withUnit(s.maxFlow),
            s.headroom.empty() ? std::wstring() : Wide(s.headroom + " %"),
            row.verdictWords.empty() ? std::wstring(L"no required range") : Wide(row.verdictWords)};
}

std::optional<project::ProjectFields> AskProjectFields(HINSTANCE instance, HWND owner) {
    std::vector<std::string> values;
    if (!AskFields(instance, owner, L"New project",
                   {L"&Title:", L"&Customer:", L"Project &number:", L"&Author:", L"N&otes:"},
                   L"Every field may be left empty. The file is chosen next; every point added "
                   L"is saved in it at once.",
                   L"&Next\u2026", values))
        return std::nullopt;
    // values has exactly five entries here, because AskFields sized it to the five labels before
    // returning true.
    return project::ProjectFields{values[0], values[1], values[2], values[3], values[4]};
}

std::optional<frontend::PointEntry> AskPointEntry(HINSTANCE instance, HWND owner,
                                                  const frontend::PointEntry& given,
                                                  const std::wstring& unit) {
    // The fields start from given, so a rejected or earlier entry can be edited again, and they
    // come back in the same order.
    std::vector<std::string> values{given.tag, given.note, given.requiredMin, given.requiredMax};
    if (!AskFields(instance, owner, L"Add this calculation",
                   {L"&Tag", L"&Note", L"Required &min. flow", L"Required ma&x. flow"},
                   L"The window's inputs are added as a measuring point. The required flows (in " +
                       unit + L", a point as decimal sign) may be left empty.",
                   L"&Add", values))
        return std::nullopt;
    return frontend::PointEntry{values[0], values[1], values[2], values[3]};
}

std::wstring AskProjectFileName(HWND owner, const std::wstring& title,
                                const std::wstring& suggested, bool forSaving) {
    // The filter is pairs of display text and pattern, each ended by a zero; the literal's own
    // closing zero ends the list.
    return FileDialog(owner, title, suggested,
                      L"Tarnvik projects (*.json)\0*.json\0All files\0*.*\0", L"json", forSaving);
}

std::wstring AskReportFileName(HWND owner, const std::wstring& suggested) {
    return FileDialog(owner, L"Project report", suggested,
                      L"Web pages (*.html)\0*.html;*.htm\0All files\0*.*\0", L"html", true);
}

void OfferToOpenReport(HWND owner, const std::wstring& path) {
    const std::wstring text =
        L"The project report was saved as\n" + path + L"\n\nOpen it in the web browser?";
    if (MessageBoxW(owner, text.c_str(), L"Project report", MB_YESNO | MB_ICONINFORMATION) != IDYES)
        return;
    const auto opened = reinterpret_cast<INT_PTR>(
        ShellExecuteW(owner, L"open", path.c_str(), nullptr, nullptr, SW_SHOWNORMAL));
    // ShellExecuteW returns a value above 32 on success; anything else means no program opened the
    // report, and the path is shown again.
    if (opened <= 32)
        MessageBoxW(owner, (L"No program opened\n" + path).c_str(), L"Project report",
                    MB_OK | MB_ICONWARNING);
}

std::string ChoosePoint(HINSTANCE instance, HWND owner, PointsList& list) {
    // The list view class is registered before the template's "SysListView32" control is created.
    INITCOMMONCONTROLSEX classes{sizeof classes, ICC_LISTVIEW_CLASSES};
    InitCommonControlsEx(&classes);
    DialogHeader header;
    header.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_CENTER;
    header.width = 560;
    header.height = 236;
    header.caption = L"Project points";
    TemplateBytes bytes(header);
    const DWORD child = WS_CHILD | WS_VISIBLE;
    bytes.Add(
        {child | SS_LEFT | SS_NOPREFIX, 0, 7, 7, 546, 8, kHeading, ItemClass::Static, {}, L""});
    bytes.Add(
        {child | SS_LEFT | SS_NOPREFIX, 0, 7, 18, 546, 18, kNotice, ItemClass::Static, {}, L""});
    bytes.Add({child | SS_LEFT,
               0,
               7,
               38,
               546,
               8,
               static_cast<DWORD>(-1),
               ItemClass::Static,
               {},
               L"&Points:"});
    bytes.Add({child | WS_TABSTOP | WS_BORDER | LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS, 0,
               7, 48, 546, 140, kList, ItemClass::Static, L"SysListView32", L""});
    bytes.Add({child | SS_LEFT | SS_NOPREFIX,
               0,
               7,
               192,
               546,
               16,
               kEmpty,
               ItemClass::Static,
               {},
               L"The project has no points yet: \"Add this calculation\u2026\" (Ctrl+Shift+P) "
               L"adds the window's inputs."});
    bytes.Add({child | WS_TABSTOP | BS_DEFPUSHBUTTON,
               0,
               346,
               214,
               90,
               15,
               IDOK,
               ItemClass::Button,
               {},
               L"&Load into window"});
    bytes.Add({child | WS_TABSTOP | BS_PUSHBUTTON,
               0,
               443,
               214,
               50,
               15,
               kRemove,
               ItemClass::Button,
               {},
               L"&Remove"});
    bytes.Add({child | WS_TABSTOP | BS_PUSHBUTTON,
               0,
               500,
               214,
               53,
               15,
               IDCANCEL,
               ItemClass::Button,
               {},
               L"Close"});
    // state lives on this stack frame for the whole modal dialog, which is why its address can go
    // through lParam; removals have already changed list.rows by the time this returns.
    ListState state{&list, {}};
    if (DialogBoxIndirectParamW(instance, bytes.Get(), owner, ListProc,
                                reinterpret_cast<LPARAM>(&state)) != IDOK)
        return "";
    return state.chosen;
}

}  // namespace tarnvik::windows
