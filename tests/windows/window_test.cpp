// The real calculator window under wine: every check drives the window's
// real controls with the messages a user's input produces and reads the
// controls back, and compares them with the dialog model, which alone
// holds the behaviour, or with the numbers tarnvik-calc prints for the
// same inputs (tests/cli/golden).
#include <windows.h>
//
#include <gtest/gtest.h>
#include <oleacc.h>

#include <string>
#include <thread>
#include <vector>

#include "core/control_ids.h"
#include "dialog/dialog.h"
#include "sensors/sensor_positions.h"
#include "ui/control_presentation.h"
#include "wide_text.h"
#include "window_driver.h"

namespace tarnvik::windows::testing {
namespace {

using dialog::Control;
using dialog::ControlKind;

// The nine result texts as UTF-8, in the order tarnvik-calc's expected values are written in the
// tests.
struct Results {
    std::string profileFactor, maxFlow, maxFlowUnit, minFlow, minFlowUnit, maxVelocity,
        velocityUnit, cutoffVelocity, cutoffUnit;
};

// Each read is a WM_GETTEXT sent from the driver thread, so it sees the boxes as they are once the
// window's thread has handled the input before it.
Results ReadResults(const WindowDriver& d) {
    return {d.Utf8Text(id::kProfileFactor),     d.Utf8Text(id::kMaxFlow),
            d.Utf8Text(id::kMaxFlowUnit),       d.Utf8Text(id::kMinFlow),
            d.Utf8Text(id::kMinFlowUnit),       d.Utf8Text(id::kMaxVelocity),
            d.Utf8Text(id::kVelocityUnit),      d.Utf8Text(id::kCutoffVelocity),
            d.Utf8Text(id::kCutoffVelocityUnit)};
}

// Compared field by field, so that a failure names the result that differs rather than the whole
// set.
void ExpectResults(const Results& got, const Results& want) {
    EXPECT_EQ(got.profileFactor, want.profileFactor);
    EXPECT_EQ(got.maxFlow, want.maxFlow);
    EXPECT_EQ(got.maxFlowUnit, want.maxFlowUnit);
    EXPECT_EQ(got.minFlow, want.minFlow);
    EXPECT_EQ(got.minFlowUnit, want.minFlowUnit);
    EXPECT_EQ(got.maxVelocity, want.maxVelocity);
    EXPECT_EQ(got.velocityUnit, want.velocityUnit);
    EXPECT_EQ(got.cutoffVelocity, want.cutoffVelocity);
    EXPECT_EQ(got.cutoffUnit, want.cutoffUnit);
}

// A 64-character buffer holds the class names compared here; a longer name would come back cut
// short.
std::wstring ClassOf(HWND w) {
    wchar_t name[64] = {};
    GetClassNameW(w, name, 64);
    return name;
}

// Every real control shows exactly its model control's state. Runs on
// the window's thread, where the model lives.
void VerifyMirrors(const CTarnvikDlg& dlg, const WindowView& view) {
    // Row i of the model's controls belongs with RowWindows()[i]. The sizes are asserted equal
    // first, so indexing the windows stays in range.
    const auto controls = dlg.Window().Controls();
    const auto& windows = view.RowWindows();
    ASSERT_EQ(windows.size(), controls.size());
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const Control& c = controls[i];
        HWND w = windows[i];
        // Rows are numbered from 1 in failure messages, as in the template.
        SCOPED_TRACE("template row " + std::to_string(i + 1) + ", id " + std::to_string(c.id));
        EXPECT_EQ(GetDlgCtrlID(w), c.id);
        EXPECT_EQ(IsWindowEnabled(w) != FALSE, c.enabled);
        switch (c.kind) {
            case ControlKind::Combo: {
                // The count is asserted, so the loop below never reads past the model's items.
                const auto count = SendMessageW(w, CB_GETCOUNT, 0, 0);
                ASSERT_EQ(count, static_cast<LRESULT>(c.items.size()));
                for (LRESULT k = 0; k < count; ++k) {
                    // Each item is read into a fixed 256-character buffer.
                    wchar_t item[256] = {};
                    SendMessageW(w, CB_GETLBTEXT, static_cast<WPARAM>(k),
                                 reinterpret_cast<LPARAM>(item));
                    EXPECT_EQ(Utf8(item), c.items[static_cast<std::size_t>(k)]);
                }
                // Compares the window's selected index with the model's selection; with nothing
                // selected, CB_GETCURSEL gives CB_ERR, which is -1.
                EXPECT_EQ(SendMessageW(w, CB_GETCURSEL, 0, 0), c.selection);
                break;
            }
            // A radio's check state is compared, and then it falls through so that its caption is
            // compared too.
            case ControlKind::Radio:
                EXPECT_EQ(SendMessageW(w, BM_GETCHECK, 0, 0) == BST_CHECKED, c.checked);
                [[fallthrough]];
            default:
                // A Line has no text to compare; every other kind has its window text compared
                // with the model's.
                if (c.kind != ControlKind::Line) {
                    EXPECT_EQ(Utf8(WindowText(w)), c.text);
                }
                break;
        }
    }
}

// Runs entirely on the window's thread, because both the model and the window styles are read
// there.
TEST(WindowTemplate, ControlsAreTheTemplatesWithTheirClassesAndMarks) {
    RunWindow([](WindowDriver& d, CTarnvikDlg& dlg, WindowView& view) {
        d.OnWindowThread([&] {
            const auto controls = dlg.Window().Controls();
            ASSERT_EQ(view.RowWindows().size(), std::size_t{74});
            for (std::size_t i = 0; i < controls.size(); ++i) {
                const Control& c = controls[i];
                HWND w = view.RowWindows()[i];
                SCOPED_TRACE("template row " + std::to_string(i + 1));
                const auto style = static_cast<DWORD>(GetWindowLongPtrW(w, GWL_STYLE));
                const auto exStyle = static_cast<DWORD>(GetWindowLongPtrW(w, GWL_EXSTYLE));
                // The row's group mark must match WS_GROUP exactly, in both directions.
                EXPECT_EQ((style & WS_GROUP) != 0, c.row->group);
                // A checked radio is a tab stop, the way into its group:
                // the button control sets that itself.
                EXPECT_EQ((style & WS_TABSTOP) != 0,
                          c.kind == ControlKind::Radio ? c.checked : c.row->tab);
                const std::wstring cls = ClassOf(w);
                switch (c.kind) {
                    case ControlKind::Label:
                    case ControlKind::Line:
                        EXPECT_EQ(cls, L"Static");
                        break;
                    case ControlKind::GroupBox:
                        EXPECT_EQ(cls, L"Button");
                        // BS_TYPEMASK takes out the button type, so other button style bits do not
                        // affect the comparison.
                        EXPECT_EQ(style & BS_TYPEMASK, static_cast<DWORD>(BS_GROUPBOX));
                        break;
                    case ControlKind::Radio:
                        EXPECT_EQ(cls, L"Button");
                        // Not auto: the model decides every check.
                        EXPECT_EQ(style & BS_TYPEMASK, static_cast<DWORD>(BS_RADIOBUTTON));
                        break;
                    case ControlKind::InputBox:
                        EXPECT_EQ(cls, L"Edit");
                        // An input box must be editable. An output box must be read-only, with a
                        // border only where DrawnWithBorder says it has one.
                        EXPECT_EQ(style & ES_READONLY, 0u);
                        // The dialog manager draws an edit box's border
                        // as a sunken client edge.
                        EXPECT_TRUE((style & WS_BORDER) != 0 || (exStyle & WS_EX_CLIENTEDGE) != 0);
                        break;
                    case ControlKind::OutputBox:
                        EXPECT_EQ(cls, L"Edit");
                        EXPECT_NE(style & ES_READONLY, 0u);
                        EXPECT_EQ((style & WS_BORDER) != 0 || (exStyle & WS_EX_CLIENTEDGE) != 0,
                                  DrawnWithBorder(c));
                        break;
                    case ControlKind::Combo:
                        EXPECT_EQ(cls, L"ComboBox");
                        // The low two bits hold the combo type. Dropdown-list is both bits set, so
                        // a simple or dropdown combo fails this check.
                        EXPECT_EQ(style & 3u, static_cast<DWORD>(CBS_DROPDOWNLIST));
                        break;
                }
            }
            // The window: caption, fixed size, no minimise or maximise box.
            const auto style = static_cast<DWORD>(GetWindowLongPtrW(d.Window(), GWL_STYLE));
            // A fixed-size window with a system menu: no sizing frame and no minimise or maximise
            // box.
            EXPECT_EQ(style & (WS_MINIMIZEBOX | WS_MAXIMIZEBOX | WS_THICKFRAME), 0u);
            EXPECT_NE(style & WS_SYSMENU, 0u);
            EXPECT_EQ(WindowText(d.Window()), L"Tarnvik Calculator V3.3");
            // 8-point "MS Shell Dlg" (DS_SETFONT, not the Tahoma of
            // DS_SHELLFONT): 6 x 13 px base units at 100 %, so the client
            // area is the 707 x 564 px the template was drawn for.
            auto font = reinterpret_cast<HFONT>(SendMessageW(d.Window(), WM_GETFONT, 0, 0));
            LOGFONTW lf{};
            ASSERT_TRUE(font && GetObjectW(font, sizeof lf, &lf));
            EXPECT_STREQ(lf.lfFaceName, L"MS Shell Dlg");
            // DS_SHELLFONT includes the DS_SETFONT bit. Masking with it and expecting only
            // DS_SETFONT proves that DS_FIXEDSYS is clear.
            EXPECT_EQ(static_cast<DWORD>(GetWindowLongPtrW(d.Window(), GWL_STYLE)) & DS_SHELLFONT,
                      static_cast<DWORD>(DS_SETFONT));
            // MapDialogRect turns 4 by 8 dialog units into pixels, which gives the horizontal and
            // vertical base units. The client size is 471 by 347 dialog units. At 6 by 13 px,
            // 471*6/4 is 706.5, which MulDiv rounds to 707, and 347*13/8 is 563.875, which rounds
            // to 564.
            RECT base{0, 0, 4, 8}, client{};
            MapDialogRect(d.Window(), &base);
            GetClientRect(d.Window(), &client);
            EXPECT_EQ(client.right, MulDiv(471, base.right, 4));
            EXPECT_EQ(client.bottom, MulDiv(347, base.bottom, 8));
            // The exact pixel counts hold only at 96 DPI. At other DPIs only the scaled relations
            // above are checked.
            if (GetDpiForWindow(d.Window()) == 96) {
                EXPECT_EQ(base.right, 6);
                EXPECT_EQ(base.bottom, 13);
                EXPECT_EQ(client.right, 707);
                EXPECT_EQ(client.bottom, 564);
            }
        });
    });
}

// Reads the window as it opens, before any input, and checks it against tarnvik-calc's output with
// no options.
TEST(WindowStartUp, ShowsTheFirstResultsOfQA10AndMirrorsTheModel) {
    RunWindow([](WindowDriver& d, CTarnvikDlg& dlg, WindowView& view) {
        // tarnvik-calc with no options (window.golden).
        ExpectResults(ReadResults(d),
                      {"0.660", "250.0", "sl/min", "5.0", "sl/min", "35.7", "sm/s", "N/A", "m/s"});
        // The first entry in the sensor list is selected, the gas constant is shown but disabled,
        // and the l/min and standard-reference radios are checked.
        EXPECT_EQ(SendMessageW(d.Control(id::kSensorType), CB_GETCURSEL, 0, 0), 0);
        EXPECT_EQ(d.Text(id::kGasConstant), L"287.0");
        EXPECT_FALSE(IsWindowEnabled(d.Control(id::kGasConstant)));
        EXPECT_EQ(SendMessageW(d.Control(id::kUnitLmin), BM_GETCHECK, 0, 0), BST_CHECKED);
        EXPECT_EQ(SendMessageW(d.Control(id::kStandardReference), BM_GETCHECK, 0, 0), BST_CHECKED);
        d.OnWindowThread([&] { VerifyMirrors(dlg, view); });
    });
}

// The window has both a large and a small icon set.
TEST(WindowStartUp, TheIconFontsAndRedStatusLineAreSet) {
    RunWindow([](WindowDriver& d, CTarnvikDlg&, WindowView&) {
        EXPECT_NE(SendMessageW(d.Window(), WM_GETICON, ICON_BIG, 0), 0);
        EXPECT_NE(SendMessageW(d.Window(), WM_GETICON, ICON_SMALL, 0), 0);
        struct FontCase {
            int id;
            LONG weight;
        };
        // 20 px where the dialog's base unit is 13 px high, and as much
        // more as the dialog manager scaled the dialog.
        RECT base{0, 0, 4, 8};
        // base.bottom is the pixel height of 8 dialog units, which is the base unit's height. Each
        // font's height is 20 scaled by that over 13: 20 at a 13 px base unit, 40 at 26 px. A
        // weight of 0 means the default weight. The fonts carry no face name.
        d.OnWindowThread([&] { MapDialogRect(d.Window(), &base); });
        for (const FontCase f :
             {FontCase{id::kMaxFlow, FW_BOLD}, FontCase{id::kMinFlowUnit, FW_BOLD},
              FontCase{id::kMaxVelocity, 0}, FontCase{id::kMaxFlowLabel, 0}}) {
            SCOPED_TRACE("control " + std::to_string(f.id));
            auto font = reinterpret_cast<HFONT>(SendMessageW(d.Control(f.id), WM_GETFONT, 0, 0));
            LOGFONTW lf{};
            ASSERT_TRUE(font && GetObjectW(font, sizeof lf, &lf));
            EXPECT_EQ(lf.lfHeight, MulDiv(20, base.bottom, 13));
            EXPECT_EQ(lf.lfWeight, f.weight);
            EXPECT_EQ(lf.lfFaceName[0], L'\0');
        }
        // The status line asks for its colours as every static does.
        HDC dc = CreateCompatibleDC(nullptr);
        SendMessageW(d.Window(), WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc),
                     reinterpret_cast<LPARAM>(d.Control(id::kStatusLine)));
        EXPECT_EQ(GetTextColor(dc), RGB(255, 0, 0));
        // The colour is reset to black. The second message then shows that another static is left
        // with black rather than being given red.
        SetTextColor(dc, RGB(0, 0, 0));
        SendMessageW(d.Window(), WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc),
                     reinterpret_cast<LPARAM>(d.Control(id::kMaxFlow)));
        EXPECT_EQ(GetTextColor(dc), RGB(0, 0, 0));
        DeleteDC(dc);
    });
}

// Choosing a sensor refills every result and also switches the unit radios, here from l/min to
// m3/h.
TEST(WindowInput, ASensorChangeRefillsTheWindow) {
    RunWindow([](WindowDriver& d, CTarnvikDlg& dlg, WindowView& view) {
        d.Choose(id::kSensorType, kQA40);
        // tarnvik-calc --sensor QA40 (sensors.golden).
        ExpectResults(ReadResults(d),
                      {"0.671", "90.0", "sm3/h", "0.4", "sm3/h", "183.0", "sm/s", "N/A", "m/s"});
        EXPECT_EQ(SendMessageW(d.Control(id::kUnitM3h), BM_GETCHECK, 0, 0), BST_CHECKED);
        EXPECT_EQ(SendMessageW(d.Control(id::kUnitLmin), BM_GETCHECK, 0, 0), BST_UNCHECKED);
        d.OnWindowThread([&] { VerifyMirrors(dlg, view); });
    });
}

// The order follows tarnvik-calc's options: sensor, then unit, then pressure. Each step is handled
// in full before the next, because every one is a sent message.
TEST(WindowInput, AProcessPressureTypedForQA70InKgPerHour) {
    RunWindow([](WindowDriver& d, CTarnvikDlg& dlg, WindowView& view) {
        d.Choose(id::kSensorType, kQA70);
        d.Click(id::kUnitKgh);
        d.Type(id::kProcessPressure, L"7");
        // tarnvik-calc --sensor QA70 --unit kg/h --process-pressure 7.
        ExpectResults(ReadResults(d),
                      {"0.813", "1589.4", "kg/h", "166.7", "kg/h", "200.0", "sm/s", "2.8", "m/s"});
        // A radio click goes to the model, whose group rule clears the rest.
        EXPECT_EQ(SendMessageW(d.Control(id::kUnitKgh), BM_GETCHECK, 0, 0), BST_CHECKED);
        EXPECT_EQ(SendMessageW(d.Control(id::kUnitM3h), BM_GETCHECK, 0, 0), BST_UNCHECKED);
        d.OnWindowThread([&] { VerifyMirrors(dlg, view); });
    });
}

// Focus is set on the window's thread, because SetFocus acts only on windows of the calling
// thread's queue. The comma is rewritten to a point, and the caret stays a single point (start
// equals end) rather than a selection.
TEST(WindowInput, TheDiameterBoxRewritesACommaAndKeepsTheCaret) {
    RunWindow([](WindowDriver& d, CTarnvikDlg& dlg, WindowView& view) {
        d.Choose(id::kSensorType, kQA30);
        HWND box = d.Control(id::kDiameter);
        d.OnWindowThread([box] { SetFocus(box); });
        d.Type(id::kDiameter, L"52,5");
        EXPECT_EQ(d.Text(id::kDiameter), L"52.5");
        d.OnWindowThread([&] {
            DWORD start = 0, end = 0;
            SendMessageW(box, EM_GETSEL, reinterpret_cast<WPARAM>(&start),
                         reinterpret_cast<LPARAM>(&end));
            EXPECT_EQ(start, end);
            VerifyMirrors(dlg, view);
        });
    });
}

// The box must carry the pressure message, have the application's name as its caption and be owned
// by the main window.
TEST(WindowInput, ARejectedPressureShowsTheMessageBox) {
    RunWindow([](WindowDriver& d, CTarnvikDlg&, WindowView&) {
        d.Choose(id::kSensorType, kQA70);
        // The typing waits for the message box it raises: type on a thread
        // of its own, then find the box and answer it.
        std::thread typing([&] { d.Type(id::kProcessPressure, L"-1.5"); });
        HWND box = WaitForMessageBox(d.Window());
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(MessageBoxText(box), L"Pressure is not correct!");
        EXPECT_EQ(WindowText(box), L"tarnvik");  // the application's name
        EXPECT_EQ(GetWindow(box, GW_OWNER), d.Window());
        // Sending IDOK closes the box, which lets the handler and the typing thread finish.
        SendMessageW(box, WM_COMMAND, IDOK, 0);
        typing.join();
        EXPECT_TRUE(IsWindow(d.Window()));
    });
}

// A key pressed in the diameter box and the result the dialog must end with.
struct KeyCase {
    const char* name;
    WPARAM key;
    INT_PTR result;
};

class WindowKeys : public ::testing::TestWithParam<KeyCase> {};

// The key is posted, so the script polls up to 300 times, 10 ms apart (about three seconds), for
// the window to close. The result checked is the one view.Run returned.
TEST_P(WindowKeys, EndTheWindowWithTheirResult) {
    const KeyCase& k = GetParam();
    bool ended = false;
    const INT_PTR result = RunWindow([&](WindowDriver& d, CTarnvikDlg& dlg, WindowView&) {
        d.Choose(id::kSensorType, kQA30);
        d.PressKey(id::kDiameter, k.key);
        for (int i = 0; i < 300 && IsWindow(d.Window()); ++i) Sleep(10);
        ended = !IsWindow(d.Window());
        (void)dlg;
    });
    EXPECT_TRUE(ended);
    EXPECT_EQ(result, k.result);
}

INSTANTIATE_TEST_SUITE_P(EnterAndEscape, WindowKeys,
                         ::testing::Values(KeyCase{"Enter", VK_RETURN, IDOK},
                                           KeyCase{"Escape", VK_ESCAPE, IDCANCEL}),
                         [](const auto& info) { return std::string(info.param.name); });

struct NameCase {
    const char* name;
    int id;
    const wchar_t* accessibleName;
};

class WindowAccessibleNames : public ::testing::TestWithParam<NameCase> {};

// On failure this returns a marker text instead of asserting, so the comparison shows which step
// failed. CHILDID_SELF asks for the control's own name, not a child's. The BSTR is freed and the
// object released before returning.
std::wstring AccessibleName(HWND control) {
    IAccessible* object = nullptr;
    if (FAILED(AccessibleObjectFromWindow(control, static_cast<DWORD>(OBJID_CLIENT),
                                          __uuidof(IAccessible),
                                          reinterpret_cast<void**>(&object))) ||
        !object)
        return L"(no accessible object)";
    VARIANT self;
    VariantInit(&self);
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    BSTR name = nullptr;
    std::wstring result = L"(no name)";
    if (SUCCEEDED(object->get_accName(self, &name)) && name) result = name;
    SysFreeString(name);
    object->Release();
    return result;
}

// Runs on the driver thread, where RunWindow has set up COM for the accessibility calls.
TEST_P(WindowAccessibleNames, EachBoxIsNamedByItsLabel) {
    const NameCase& n = GetParam();
    RunWindow([&](WindowDriver& d, CTarnvikDlg&, WindowView&) {
        EXPECT_EQ(AccessibleName(d.Control(n.id)), n.accessibleName);
    });
}

// Boxes whose label comes after them in the template (the dialog
// manager would name them by another box's label) and a few whose label
// is right before them.
INSTANTIATE_TEST_SUITE_P(
    Boxes, WindowAccessibleNames,
    ::testing::Values(
        NameCase{"diameter", id::kDiameter, L"Pipe inner diameter (mm)"},
        NameCase{"referenceTemperature", id::kReferenceTemperature,
                 L"Reference temperature (\u00b0C)"},
        NameCase{"referencePressure", id::kReferencePressure, L"Reference pressure (hPa)"},
        NameCase{"processPressure", id::kProcessPressure, L"Process pressure (bar(g))"},
        NameCase{"processTemperature", id::kProcessTemperature, L"Process temperature (\u00b0C)"},
        NameCase{"inletHumidity", id::kInletHumidity, L"Inlet humidity (%)"},
        NameCase{"gasConstant", id::kGasConstant, L"Gas constant (J/kg*K)"},
        NameCase{"maxFlow", id::kMaxFlow, L"Max. flow"},
        NameCase{"maxFlowUnit", id::kMaxFlowUnit, L"Max. flow unit"},
        NameCase{"cutoffVelocity", id::kCutoffVelocity, L"Cut-off velocity"},
        NameCase{"profileFactor", id::kProfileFactor, L"Profile factor"},
        NameCase{"sensorType", id::kSensorType, L"Sensor type"},
        NameCase{"gasType", id::kGasType, L"Gas type"},
        NameCase{"cutoffList", id::kCutoffList, L"Cut-off velocity (sm/s)"}),
    [](const auto& info) { return std::string(info.param.name); });

// The pairs are collected on the window's thread, where the model lives. The names are then
// queried from the driver thread through accessibility.
TEST(WindowAccessibleNames, EveryBoxAndListHasTheLibrarysName) {
    RunWindow([](WindowDriver& d, CTarnvikDlg& dlg, WindowView& view) {
        std::vector<std::pair<HWND, std::wstring>> wanted;
        d.OnWindowThread([&] {
            const auto controls = dlg.Window().Controls();
            for (std::size_t i = 0; i < controls.size(); ++i) {
                const ControlKind kind = controls[i].kind;
                // Only input boxes, output boxes and combos are collected; labels, lines, group
                // boxes and radios are not.
                if (kind == ControlKind::InputBox || kind == ControlKind::OutputBox ||
                    kind == ControlKind::Combo)
                    wanted.emplace_back(view.RowWindows()[i], view.LabelOf(i).name);
            }
        });
        // 10 input boxes, 9 output boxes, 5 lists.
        ASSERT_EQ(wanted.size(), std::size_t{24});
        for (const auto& [control, name] : wanted) {
            SCOPED_TRACE("control " + std::to_string(GetDlgCtrlID(control)));
            // An empty expected name is a failure in itself, so that two empty texts cannot pass
            // as equal.
            EXPECT_FALSE(name.empty());
            EXPECT_EQ(AccessibleName(control), name);
        }
    });
}

// Measured with each control's own font against its client width; the
// QA20-V captions too, which the window writes over two labels.
TEST(WindowCaptions, EveryCaptionFitsItsControl) {
    // measureAll runs on the window's thread twice: once at start and once after QA20-V has
    // rewritten the captions.
    RunWindow([](WindowDriver& d, CTarnvikDlg& dlg, WindowView& view) {
        const auto measureAll = [&] {
            const auto controls = dlg.Window().Controls();
            const UINT dpi = GetDpiForWindow(d.Window());
            // A radio's caption starts after its check circle and a gap.
            const int check = GetSystemMetricsForDpi(SM_CXMENUCHECK, dpi) + MulDiv(4, dpi, 96);
            int measured = 0;
            for (std::size_t i = 0; i < controls.size(); ++i) {
                const Control& c = controls[i];
                // Only labels and radios have captions measured; input and output boxes are
                // skipped.
                if (c.kind != ControlKind::Label && c.kind != ControlKind::Radio) continue;
                HWND w = view.RowWindows()[i];
                const std::wstring text = WindowText(w);
                // Labels without text are skipped and not counted toward the expected total.
                if (text.empty()) continue;
                HDC dc = GetDC(w);
                // A DC from GetDC starts with the default font, so the control's own font is
                // selected before measuring and put back afterwards.
                HGDIOBJ old =
                    SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(w, WM_GETFONT, 0, 0)));
                SIZE extent{};
                GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &extent);
                SelectObject(dc, old);
                ReleaseDC(w, dc);
                RECT client;
                GetClientRect(w, &client);
                // A radio's room is its client width less the check circle and gap; a label's room
                // is its whole client width.
                const int room = client.right - (c.kind == ControlKind::Radio ? check : 0);
                EXPECT_LE(extent.cx, room) << Utf8(text) << " (template row " << i + 1 << ")";
                ++measured;
            }
            // Every label with a caption, and the 17 radios.
            EXPECT_EQ(measured, 38);
        };
        d.OnWindowThread(measureAll);
        d.Choose(id::kSensorType, kQA20V);
        // The changed caption is asserted first, so the second measurement really covers the
        // QA20-V texts.
        ASSERT_EQ(d.Text(id::kReferencePressureLabel), L"Actual pressure (mbar(a))");
        d.OnWindowThread(measureAll);
    });
}

// The expected stops are the rows marked as tab stops that are also enabled, in template order.
// Each must lead to the next with GetNextDlgTabItem.
TEST(WindowTabOrder, FollowsTheTemplatesTabStops) {
    RunWindow([](WindowDriver& d, CTarnvikDlg& dlg, WindowView& view) {
        d.OnWindowThread([&] {
            std::vector<HWND> stops;
            const auto controls = dlg.Window().Controls();
            for (std::size_t i = 0; i < controls.size(); ++i)
                if (controls[i].row->tab && controls[i].enabled)
                    stops.push_back(view.RowWindows()[i]);
            // At least three stops are needed, so that there are two or more pairs to compare.
            ASSERT_GT(stops.size(), std::size_t{2});
            for (std::size_t i = 0; i + 1 < stops.size(); ++i)
                EXPECT_EQ(GetNextDlgTabItem(d.Window(), stops[i], FALSE), stops[i + 1])
                    << "after tab stop " << i;
        });
    });
}

}  // namespace
}  // namespace tarnvik::windows::testing
