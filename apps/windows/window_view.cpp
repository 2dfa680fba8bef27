/*
 * Runs the calculator window as a modal dialog driven by the library's dialog model. Run builds
 * the template from the model, and DialogProc routes messages to OnMessage. User input goes to
 * model_ first, and Mirror then copies the model's state into the child windows, comparing against
 * the shown_ cache and the model revision so only changes are written. controls_, shown_ and
 * markTexts_ are indexed in parallel with model_.Controls(). mirroring_ marks the view's own
 * writes so their EN_CHANGE echoes are ignored. Controls are subclassed for screen-reader labels,
 * the edit menu and shortcut keys.
 */
#include "window_view.h"

#include <commctrl.h>
#include <windowsx.h>

#include "calculator_template.h"
#include "frontend/box_reading.h"
#include "frontend/caret.h"
#include "logo_painter.h"
#include "resources/resource_ids.h"
#include "session/unit_conversion.h"
#include "ui/control_presentation.h"
#include "ui/tarnvik_dlg.h"
#include "wide_text.h"

namespace tarnvik::windows {

using dialog::Control;
using dialog::ControlKind;

namespace {

// This id is given to SetWindowSubclass and must match the one RemoveWindowSubclass uses.
constexpr UINT_PTR kControlSubclass = 1;

// The nominal dialog base units of the model's pixel positions.
constexpr int kModelBaseX = 6;
// ModelToWindow divides by these. For example, with real base units of 9 by 20 px, a model point
// (60, 26) lands at (MulDiv(60, 9, 6), MulDiv(26, 20, 13)) = (90, 40).
constexpr int kModelBaseY = 13;

// The frame around a marked box: the dark red the other windows mark a
// box with, two pixels at 96 dpi just outside the box's own edge.
constexpr COLORREF kMarkColour = RGB(0xC0, 0x00, 0x00);
constexpr int kMarkWidth = 2;
// Long enough for the conversion's sentence on three lines at most.
constexpr int kTooltipWidth = 360;
// Room for the longest mark a tooltip shows, with space to spare.
constexpr std::size_t kTooltipTextRoom = 2048;

// What a marked box says of itself; empty for a box read whole and in range.
std::string MarkText(const dialog::Dialog& model, const frontend::InputBox& box) {
    // Boxes that are not marked return before any conversion is looked up.
    const frontend::BoxReading reading = frontend::ReadInputBox(model, box);
    if (!reading.Marked()) return {};
    std::string words = reading.description;
    // The Ctrl+T offer is added only for an enabled box.
    if (model.IsEnabled(box.control))
        if (auto offer = session::OfferConversion(box, model.GetText(box.control)))
            words += "; " + offer->sentence + ": Ctrl+T types it";
    return words;
}

bool IsEdit(ControlKind kind) {
    return kind == ControlKind::InputBox || kind == ControlKind::OutputBox;
}

// Boxes, lists and radios speak to a screen reader; labels and frames are
// read as their own captions.
bool IsNamed(ControlKind kind) {
    // Inputs, outputs and combos get their own accessible name and description through
    // AnswerGetObject; other kinds are left to the system.
    return IsEdit(kind) || kind == ControlKind::Combo;
}

// The rewritten text of a box the user is typing in keeps the caret where
// the library's caret rule puts it.
void SetEditText(HWND edit, const std::wstring& text) {
    // An unfocused box has no caret worth keeping, so its text is simply replaced.
    if (GetFocus() != edit) {
        SetWindowTextW(edit, text.c_str());
        return;
    }
    // The old text is read before the rewrite, because CaretAfterRewrite compares it with the new
    // text.
    const std::wstring before = WindowText(edit);
    DWORD end = 0;
    // With wParam 0, only the selection's end is fetched, and that is where the caret sits.
    SendMessageW(edit, EM_GETSEL, 0, reinterpret_cast<LPARAM>(&end));
    SetWindowTextW(edit, text.c_str());
    const std::u16string_view b(reinterpret_cast<const char16_t*>(before.data()), before.size());
    const std::u16string_view a(reinterpret_cast<const char16_t*>(text.data()), text.size());
    const int caret = frontend::CaretAfterRewrite(b, a, static_cast<int>(end));
    // Equal start and end collapse the selection to a bare caret.
    SendMessageW(edit, EM_SETSEL, static_cast<WPARAM>(caret), caret);
}

}  // namespace

WindowView::WindowView(CTarnvikDlg& dlg, HINSTANCE instance)
    : dlg_(dlg), model_(dlg.Window()), instance_(instance) {
    // The hook captures this, so the destructor must clear it before the view goes away.
    model_.SetMessageBoxHook(
        [this](std::string_view text, std::string_view caption) { ShowMessageBox(text, caption); });
    // ContextActions reaches child windows only through this lookup by model id.
    actions_ = std::make_unique<ContextActions>(instance, model_,
                                                [this](int id) { return ControlWindow(id); });
    // A project's point replaces the model's state at once: the mirror
    // shows it all.
    actions_->SetCalculator(dlg_, [this] { Mirror(); });
}

WindowView::~WindowView() {
    // Unhooking first stops the model from calling into a destroyed view.
    model_.SetMessageBoxHook(nullptr);
    // The icons were loaded without sharing, so they must be destroyed here.
    if (bigIcon_) DestroyIcon(bigIcon_);
    if (smallIcon_) DestroyIcon(smallIcon_);
}

INT_PTR WindowView::Run() {
    // The template must outlive the modal call, which returns only once the dialog has ended.
    const TemplateBytes bytes = CalculatorTemplate(model_);
    return DialogBoxIndirectParamW(instance_, bytes.Get(), nullptr, &WindowView::DialogProc,
                                   reinterpret_cast<LPARAM>(this));
}

HWND WindowView::ControlWindow(int id) const {
    // kNoId never matches a window, so it returns null at once.
    if (id == dialog::kNoId) return nullptr;
    const auto controls = model_.Controls();
    // Model controls and child windows are matched by index; the loop stops at the shorter list.
    for (std::size_t i = 0; i < controls.size() && i < controls_.size(); ++i)
        if (controls[i].id == id) return controls_[i];
    return nullptr;
}

AccessibleLabel WindowView::LabelOf(std::size_t index) const {
    const AccessibleText text = DescribeControl(model_, index);
    // The mark's text takes the place of the plain description while the box is marked.
    if (index < markTexts_.size() && !markTexts_[index].empty())
        return {Wide(text.name), markTexts_[index]};
    return {Wide(text.name), Wide(text.description)};
}

std::wstring WindowView::TooltipOf(std::size_t index) const {
    if (!tooltip_ || index >= controls_.size()) return {};
    std::wstring text(kTooltipTextRoom, L'\0');
    TTTOOLINFOW tool{};
    tool.cbSize = sizeof tool;
    tool.hwnd = window_;
    tool.uId = reinterpret_cast<UINT_PTR>(controls_[index]);
    tool.lpszText = text.data();
    // wParam gives the buffer's size in characters; the text is then cut at its terminator.
    SendMessageW(tooltip_, TTM_GETTEXTW, text.size(), reinterpret_cast<LPARAM>(&tool));
    text.resize(lstrlenW(text.c_str()));
    return text;
}

INT_PTR CALLBACK WindowView::DialogProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // The view pointer arrives only with WM_INITDIALOG. window_ is set before OnMessage runs,
    // because OnInitDialog uses it.
    if (message == WM_INITDIALOG) {
        auto* view = reinterpret_cast<WindowView*>(lParam);
        SetWindowLongPtrW(window, DWLP_USER, reinterpret_cast<LONG_PTR>(view));
        view->window_ = window;
    }
    auto* view = reinterpret_cast<WindowView*>(GetWindowLongPtrW(window, DWLP_USER));
    // Messages that come before WM_INITDIALOG find no view and get the default handling.
    return view ? view->OnMessage(message, wParam, lParam) : FALSE;
}

INT_PTR WindowView::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_INITDIALOG:
            OnInitDialog();
            return TRUE;  // the dialog manager focuses the first tab stop
        case WM_COMMAND:
            return OnCommand(LOWORD(wParam), HIWORD(wParam), reinterpret_cast<HWND>(lParam))
                       ? TRUE
                       : FALSE;
        case WM_PAINT:
            OnPaint();
            return TRUE;
        case WM_CTLCOLORSTATIC: {
            // Labels and read-only boxes ask here; the status line alone
            // writes in red on the dialog's own face.
            const auto control = reinterpret_cast<HWND>(lParam);
            const Control* c = model_.Find(GetDlgCtrlID(control));
            // Returning FALSE leaves every other static control to its default colours.
            if (!c || !DrawnInRed(*c)) return FALSE;
            const auto dc = reinterpret_cast<HDC>(wParam);
            SetTextColor(dc, RGB(255, 0, 0));
            SetBkColor(dc, GetSysColor(COLOR_BTNFACE));
            // The returned brush paints the background behind the red text.
            return reinterpret_cast<INT_PTR>(GetSysColorBrush(COLOR_BTNFACE));
        }
        case WM_QUERYDRAGICON:
            return reinterpret_cast<INT_PTR>(bigIcon_);
        case WM_CONTEXTMENU:
            // The coordinates are in screen space, as WM_CONTEXTMENU delivers them.
            actions_->ShowMenu({GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
            return TRUE;
        case WM_DPICHANGED:
            OnDpiChanged();
            return FALSE;  // the dialog manager rescales the dialog itself
        default:
            return FALSE;
    }
}

void WindowView::OnInitDialog() {
    // The controls in template order: the dialog manager makes them in
    // that order, so it is the order of the child windows.
    const auto controls = model_.Controls();
    controls_.clear();
    // The loop stops at the model's count, so any extra child windows are not mirrored.
    for (HWND child = GetWindow(window_, GW_CHILD); child && controls_.size() < controls.size();
         child = GetWindow(child, GW_HWNDNEXT))
        controls_.push_back(child);
    // The cached positions start at the template's, so the first Mirror moves nothing that is
    // already in place. Enabled state and font start at Shown's defaults, so the first Mirror
    // writes them.
    shown_.assign(controls.size(), Shown{});
    for (std::size_t i = 0; i < controls.size(); ++i) {
        shown_[i].x = controls[i].x;
        shown_[i].y = controls[i].y;
        SetWindowSubclass(controls_[i], &WindowView::ControlProc, kControlSubclass,
                          reinterpret_cast<DWORD_PTR>(this));
    }
    markTexts_.assign(controls.size(), std::wstring());
    // fonts_ must exist before Mirror, because MirrorControl asks it for fonts.
    fonts_ = std::make_unique<ResultFonts>(DialogDpi(window_));
    actions_->SetWindow(window_);
    // This runs after controls_ is filled, because each tool is keyed by a child window.
    CreateTooltips();
    {
        // The start-up's own writes are the behaviour's, not the user's.
        mirroring_ = true;
        // Echoes of these writes reach OnCommand while mirroring_ is set and are dropped.
        dlg_.OnInitDialog();
        mirroring_ = false;
    }
    // mirroredRevision_ is still 0 here, so this first Mirror always runs in full.
    Mirror();
    if (openedHook_) openedHook_(window_);
}

bool WindowView::OnCommand(int id, int code, HWND control) {
    if (mirroring_) return true;  // EN_CHANGE of the view's own writes
    // A null control means the command came from the dialog manager or a menu, not from a child's
    // notification.
    if (!control && (id == IDOK || id == IDCANCEL)) {
        // Enter (no default button: the dialog manager's IDOK), Escape,
        // the close box and Close of the system menu (IDCANCEL).
        if (id == IDOK)
            model_.UserEnter();
        else
            model_.UserEscape();
        AfterUserInput();
        return true;
    }
    const Control* c = model_.Find(id);
    // Unknown ids and notifications without a control return false, which leaves them to the
    // dialog manager.
    if (!c || !control) return false;
    switch (c->kind) {
        case ControlKind::InputBox:
            if (code != EN_CHANGE) return false;
            model_.UserType(id, Utf8(WindowText(control)));
            break;
        case ControlKind::Combo:
            if (code != CBN_SELCHANGE) return false;
            // CB_GETCURSEL gives -1 (CB_ERR) when nothing is selected, and that value is passed on
            // as is.
            model_.UserChoose(id, static_cast<int>(SendMessageW(control, CB_GETCURSEL, 0, 0)));
            break;
        case ControlKind::Radio:
            if (code != BN_CLICKED) return false;
            model_.UserClick(id);
            break;
        default:
            return false;
    }
    AfterUserInput();
    return true;
}

void WindowView::AfterUserInput() {
    Mirror();
    actions_->AfterUserInput();
    // The model decides when the window closes; its result maps to the value Run returns.
    if (model_.Ended())
        EndDialog(window_, model_.Result() == dialog::DialogResult::Ok ? IDOK : IDCANCEL);
}

void WindowView::Mirror() {
    // A revision of 0 means nothing has been mirrored yet, so the first call never skips.
    if (mirroredRevision_ != 0 && model_.Revision() == mirroredRevision_) return;
    mirroring_ = true;
    for (std::size_t i = 0; i < controls_.size(); ++i) MirrorControl(i);
    // The icon is set once, the first time the model asks for it, at the sizes for the window's
    // current DPI.
    if (!iconShown_ && model_.IconSet()) {
        const UINT dpi = GetDpiForWindow(window_);
        const int big = GetSystemMetricsForDpi(SM_CXICON, dpi);
        const int small = GetSystemMetricsForDpi(SM_CXSMICON, dpi);
        bigIcon_ = static_cast<HICON>(
            LoadImageW(instance_, MAKEINTRESOURCEW(IDI_APP_ICON), IMAGE_ICON, big, big, 0));
        smallIcon_ = static_cast<HICON>(
            LoadImageW(instance_, MAKEINTRESOURCEW(IDI_APP_ICON), IMAGE_ICON, small, small, 0));
        SendMessageW(window_, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(bigIcon_));
        SendMessageW(window_, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(smallIcon_));
        iconShown_ = true;
    }
    MirrorMarks();
    mirroring_ = false;
    // The revision is recorded last, so a skipped call always means every control already shows
    // it.
    mirroredRevision_ = model_.Revision();
}

void WindowView::CreateTooltips() {
    // One tooltip window for every input box; a tool with no text shows
    // nothing, so an unmarked box has none.
    tooltip_ =
        CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr,
                        WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX, CW_USEDEFAULT, CW_USEDEFAULT,
                        CW_USEDEFAULT, CW_USEDEFAULT, window_, nullptr, instance_, nullptr);
    if (!tooltip_) return;
    // The width scales with DPI; at 144 dpi, 360 becomes 540 px.
    SendMessageW(tooltip_, TTM_SETMAXTIPWIDTH, 0,
                 MulDiv(kTooltipWidth, static_cast<int>(GetDpiForWindow(window_)), 96));
    const auto controls = model_.Controls();
    for (std::size_t i = 0; i < controls.size(); ++i) {
        // Only input boxes get a tool; the other controls are never marked.
        if (!frontend::FindInputBox(controls[i].id)) continue;
        TTTOOLINFOW tool{};
        tool.cbSize = sizeof tool;
        // TTF_IDISHWND makes uId the box's window, and TTF_SUBCLASS lets the tooltip watch that
        // window's mouse messages itself.
        tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
        tool.hwnd = window_;
        tool.uId = reinterpret_cast<UINT_PTR>(controls_[i]);
        tool.lpszText = const_cast<wchar_t*>(L"");
        SendMessageW(tooltip_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
    }
}

void WindowView::MirrorMarks() {
    const auto controls = model_.Controls();
    std::vector<int> marked;
    for (std::size_t i = 0; i < controls.size() && i < controls_.size(); ++i) {
        const frontend::InputBox* box = frontend::FindInputBox(controls[i].id);
        if (!box) continue;
        std::wstring text = Wide(MarkText(model_, *box));
        // The model id, not the index, is kept, and PaintFrames turns it back into a window.
        if (!text.empty()) marked.push_back(box->control);
        // An unchanged mark costs nothing: no tooltip update, no event and no repaint.
        if (text == markTexts_[i]) continue;
        // The frame appears or vanishes only when a box goes between marked and unmarked; a new
        // wording keeps it.
        const bool frameChanged = text.empty() != markTexts_[i].empty();
        markTexts_[i] = std::move(text);
        if (tooltip_) {
            TTTOOLINFOW tool{};
            tool.cbSize = sizeof tool;
            tool.hwnd = window_;
            tool.uId = reinterpret_cast<UINT_PTR>(controls_[i]);
            tool.lpszText = markTexts_[i].data();
            SendMessageW(tooltip_, TTM_UPDATETIPTEXTW, 0, reinterpret_cast<LPARAM>(&tool));
        }
        // A screen reader reading the box hears the new description.
        NotifyWinEvent(EVENT_OBJECT_DESCRIPTIONCHANGE, controls_[i], OBJID_CLIENT, CHILDID_SELF);
        if (frameChanged) {
            const RECT frame = MarkFrame(controls_[i]);
            // The frame lies outside the box on the dialog's face, so the dialog's rectangle
            // around the box is redrawn, children included.
            RedrawWindow(window_, &frame, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
        }
    }
    marked_ = std::move(marked);
}

RECT WindowView::MarkFrame(HWND box) const {
    RECT r{};
    GetWindowRect(box, &r);
    // The screen rectangle's two corners are turned into the dialog's client coordinates.
    MapWindowPoints(nullptr, window_, reinterpret_cast<POINT*>(&r), 2);
    // The width scales with DPI; at 144 dpi it is MulDiv(2, 144, 96) = 3 px on each side.
    const int width = MulDiv(kMarkWidth, static_cast<int>(GetDpiForWindow(window_)), 96);
    InflateRect(&r, width, width);
    return r;
}

void WindowView::PaintFrames(HDC dc) const {
    if (marked_.empty()) return;
    // Only the face around each box: the box, its size and its style stay
    // as the template makes them.
    const int width = MulDiv(kMarkWidth, static_cast<int>(GetDpiForWindow(window_)), 96);
    HBRUSH brush = CreateSolidBrush(kMarkColour);
    for (const int id : marked_) {
        HWND box = ControlWindow(id);
        if (!box) continue;
        RECT r = MarkFrame(box);
        // Each pass draws a one-pixel ring and steps inward, so width rings fill exactly the band
        // MarkFrame added around the box.
        for (int k = 0; k < width; ++k) {
            ::FrameRect(dc, &r, brush);
            InflateRect(&r, -1, -1);
        }
    }
    // The brush is made and deleted within each paint.
    DeleteObject(brush);
}

void WindowView::MirrorControl(std::size_t index) {
    const Control& c = model_.Controls()[index];
    HWND w = controls_[index];
    Shown& shown = shown_[index];

    // Each property is written only when it differs from shown_, so repeated mirrors make no
    // window calls.
    if (shown.enabled != c.enabled) {
        EnableWindow(w, c.enabled);
        shown.enabled = c.enabled;
    }
    if (shown.font != c.font) {
        HFONT font = fonts_->For(c.font);
        // A null font stands for the dialog's own font, which is fetched from the dialog window.
        if (!font) font = reinterpret_cast<HFONT>(SendMessageW(window_, WM_GETFONT, 0, 0));
        SendMessageW(w, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
        shown.font = c.font;
    }
    if (shown.x != c.x || shown.y != c.y) {
        const POINT at = ModelToWindow(c.x, c.y);
        SetWindowPos(w, nullptr, at.x, at.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        shown.x = c.x;
        shown.y = c.y;
        // A moved control can leave traces of the logo or of a frame behind, so the whole dialog
        // is repainted.
        InvalidateRect(window_, nullptr, TRUE);
    }
    switch (c.kind) {
        case ControlKind::Combo: {
            if (shown.items != c.items) {
                // The list is rebuilt only when its items changed, while the selection is checked
                // on every call.
                SendMessageW(w, CB_RESETCONTENT, 0, 0);
                for (const std::string& item : c.items)
                    SendMessageW(w, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Wide(item).c_str()));
                shown.items = c.items;
            }
            if (SendMessageW(w, CB_GETCURSEL, 0, 0) != c.selection)
                SendMessageW(w, CB_SETCURSEL, static_cast<WPARAM>(c.selection), 0);
            break;
        }
        case ControlKind::Radio:
            if ((SendMessageW(w, BM_GETCHECK, 0, 0) == BST_CHECKED) != c.checked)
                SendMessageW(w, BM_SETCHECK, c.checked ? BST_CHECKED : BST_UNCHECKED, 0);
            // A radio also falls through to have its caption mirrored.
            [[fallthrough]];
        default: {
            const std::wstring text = Wide(c.text);
            // Equal text is not rewritten; rewriting would send an EN_CHANGE and move the caret
            // for nothing.
            if (WindowText(w) == text) break;
            if (IsEdit(c.kind))
                SetEditText(w, text);
            else
                SetWindowTextW(w, text.c_str());
            break;
        }
    }
}

POINT WindowView::ModelToWindow(int x, int y) const {
    RECT base{0, 0, 4, 8};
    // Mapping a 4 by 8 unit rectangle gives the dialog's actual horizontal and vertical base units
    // in pixels.
    MapDialogRect(window_, &base);
    return {MulDiv(x, base.right, kModelBaseX), MulDiv(y, base.bottom, kModelBaseY)};
}

void WindowView::OnPaint() {
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(window_, &paint);
    RECT outer;
    GetWindowRect(window_, &outer);
    // The logo is given the outer window rectangle in screen coordinates, and 96 dpi when there
    // are no fonts yet.
    PaintLogo(instance_, dc, outer, fonts_ ? fonts_->Dpi() : 96);
    PaintFrames(dc);
    // While minimised, the big icon is drawn centred in the client area.
    if (IsIconic(window_) && bigIcon_) {
        RECT client;
        GetClientRect(window_, &client);
        const int iw = GetSystemMetrics(SM_CXICON), ih = GetSystemMetrics(SM_CYICON);
        SendMessageW(window_, WM_ICONERASEBKGND, reinterpret_cast<WPARAM>(dc), 0);
        DrawIcon(dc, (client.right - iw + 1) / 2, (client.bottom - ih + 1) / 2, bigIcon_);
    }
    EndPaint(window_, &paint);
}

void WindowView::OnDpiChanged() {
    // New fonts for the new scale; the controls take them before the old
    // ones go. The dialog manager has placed every control anew from the
    // template, so a moved label is placed again too.
    auto fonts = std::make_unique<ResultFonts>(DialogDpi(window_));
    const auto controls = model_.Controls();
    for (std::size_t i = 0; i < controls_.size(); ++i) {
        // Controls whose role has no font of its own are not sent one here.
        if (HFONT font = fonts->For(controls[i].font))
            SendMessageW(controls_[i], WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
        const Control& c = controls[i];
        // A control still at its template row's position was already placed by the dialog manager;
        // only moved ones are placed again.
        if (!c.row ||
            (c.x == dialog::UnitsToPixelsX(c.row->x) && c.y == dialog::UnitsToPixelsY(c.row->y)))
            continue;
        const POINT at = ModelToWindow(c.x, c.y);
        SetWindowPos(controls_[i], nullptr, at.x, at.y, 0, 0,
                     SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    // Replacing fonts_ releases the old fonts only after every control has taken a new one.
    fonts_ = std::move(fonts);
    if (tooltip_)
        SendMessageW(tooltip_, TTM_SETMAXTIPWIDTH, 0,
                     MulDiv(kTooltipWidth, static_cast<int>(GetDpiForWindow(window_)), 96));
    // The logo and the frames are repainted at the new scale.
    InvalidateRect(window_, nullptr, TRUE);
}

void WindowView::ShowMessageBox(std::string_view text, std::string_view caption) {
    MessageBoxW(window_, Wide(text).c_str(), Wide(caption).c_str(), MB_OK);
}

LRESULT CALLBACK WindowView::ControlProc(HWND control, UINT message, WPARAM wParam, LPARAM lParam,
                                         UINT_PTR /*subclass*/, DWORD_PTR data) {
    // data is the WindowView given to SetWindowSubclass in OnInitDialog.
    return reinterpret_cast<WindowView*>(data)->OnControlMessage(control, message, wParam, lParam);
}

LRESULT WindowView::OnControlMessage(HWND control, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_GETOBJECT: {
            for (std::size_t i = 0; i < controls_.size(); ++i) {
                if (controls_[i] != control || !IsNamed(model_.Controls()[i].kind)) continue;
                // A zero answer from AnswerGetObject falls through to the control's default
                // handling.
                if (const LRESULT answer = AnswerGetObject(control, wParam, lParam, LabelOf(i)))
                    return answer;
            }
            break;
        }
        case WM_CONTEXTMENU:
            // An edit box's menu gains the window's commands below its own.
            for (std::size_t i = 0; i < controls_.size(); ++i) {
                if (controls_[i] != control || !IsEdit(model_.Controls()[i].kind)) continue;
                actions_->ShowEditMenu(control, {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
                return 0;
            }
            break;
        case WM_KEYDOWN:
            // A key that ContextActions handles is consumed before the control sees it.
            if (actions_->HandleKey(control, wParam)) return 0;
            break;
        case WM_CHAR:
            // The character produced by a shortcut key is dropped, so it never reaches the
            // control.
            if (ContextActions::IsShortcutCharacter(wParam)) return 0;
            break;
        case WM_NCDESTROY:
            // WM_NCDESTROY is the last message a window gets, so the subclass is removed here.
            RemoveWindowSubclass(control, &WindowView::ControlProc, kControlSubclass);
            break;
        default:
            break;
    }
    return DefSubclassProc(control, message, wParam, lParam);
}

}  // namespace tarnvik::windows
