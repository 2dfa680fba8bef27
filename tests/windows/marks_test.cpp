// The marks of the input boxes in the real window under wine: a box the
// window reads differently from its text is marked (a frame on the
// dialog's face, what was read as its accessible description and its
// tooltip) until its text is read whole and in range; a unit the box
// knows is offered converted in the box's menu and typed on Ctrl+T.
#include <windows.h>
//
#include <gtest/gtest.h>
#include <oleacc.h>

#include <string>
#include <vector>

#include "core/control_ids.h"
#include "sensors/sensor_positions.h"
#include "wide_text.h"
#include "window_driver.h"

namespace tarnvik::windows::testing {
namespace {

// The description a screen reader gets for control; empty for none.
std::wstring AccessibleDescription(HWND control) {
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
    BSTR text = nullptr;
    std::wstring result;
    if (SUCCEEDED(object->get_accDescription(self, &text)) && text) result = text;
    SysFreeString(text);
    object->Release();
    return result;
}

// What the window shows of a box's mark, read on the window's thread.
struct MarkShown {
    std::vector<int> marked;
    std::wstring tooltip;
};

MarkShown ReadMark(const WindowDriver& d, const WindowView& view, int id) {
    MarkShown shown;
    d.OnWindowThread([&] {
        shown.marked = view.MarkedBoxes();
        const auto& rows = view.RowWindows();
        for (std::size_t i = 0; i < rows.size(); ++i)
            if (GetDlgCtrlID(rows[i]) == id) shown.tooltip = view.TooltipOf(i);
    });
    return shown;
}

bool StartsWith(const std::wstring& text, const std::wstring& start) {
    return text.compare(0, start.size(), start) == 0;
}

struct ReadingCase {
    const char* name;
    int sensor;
    int id;
    const wchar_t* typed;
    const wchar_t* description;  // how the mark starts
    const wchar_t* whole;        // a text read whole and in range
};

class WindowMarks : public ::testing::TestWithParam<ReadingCase> {};

TEST_P(WindowMarks, StayUntilTheTextIsReadWholeAndInRange) {
    const ReadingCase& c = GetParam();
    RunWindow([&](WindowDriver& d, CTarnvikDlg&, WindowView& view) {
        d.Choose(id::kSensorType, c.sensor);
        EXPECT_TRUE(ReadMark(d, view, c.id).marked.empty());
        d.Type(c.id, c.typed);
        const MarkShown marked = ReadMark(d, view, c.id);
        EXPECT_EQ(marked.marked, std::vector<int>{c.id});
        const std::wstring description = AccessibleDescription(d.Control(c.id));
        EXPECT_TRUE(StartsWith(description, c.description)) << Utf8(description);
        EXPECT_EQ(marked.tooltip, description);
        // The window still shows what the user typed.
        EXPECT_EQ(d.Text(c.id), c.typed);

        d.Type(c.id, c.whole);
        const MarkShown cleared = ReadMark(d, view, c.id);
        EXPECT_TRUE(cleared.marked.empty());
        EXPECT_EQ(cleared.tooltip, L"");
        EXPECT_FALSE(StartsWith(AccessibleDescription(d.Control(c.id)), c.description));
    });
}

INSTANTIATE_TEST_SUITE_P(
    Readings, WindowMarks,
    ::testing::Values(
        ReadingCase{"CommaEndsThePressure", kQA70, id::kProcessPressure, L"7,5", L"read as 7",
                    L"7.5"},
        ReadingCase{"NotANumber", kQA70, id::kProcessTemperature, L"abc",
                    L"not a number: read as 0", L"35"},
        ReadingCase{"Empty", kQA70, id::kProcessTemperature, L"", L"empty: read as 0", L"35"},
        ReadingCase{"HumidityAbove100", kQA70, id::kProcessHumidity, L"150",
                    L"humidity above 100 %", L"90"},
        ReadingCase{"InchesInTheDiameter", kQA30, id::kDiameter, L"2\"", L"read as 2", L"52.5"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(WindowUnitConversion, IsOfferedInTheBoxMenuAndTypedOnCtrlT) {
    RunWindow([](WindowDriver& d, CTarnvikDlg&, WindowView& view) {
        d.Choose(id::kSensorType, kQA70);
        d.Click(id::kUnitKgh);  // a mass flow depends on the pressure
        d.Type(id::kProcessPressure, L"100 psig");
        const std::wstring maxFlowAt100 = d.Text(id::kMaxFlow);
        const std::wstring description = AccessibleDescription(d.Control(id::kProcessPressure));
        EXPECT_TRUE(StartsWith(description, L"read as 100; 100 psig is 6.8947573 bar(g)"))
            << Utf8(description);
        EXPECT_NE(description.find(L"Ctrl+T"), std::wstring::npos) << Utf8(description);

        HWND box = d.Control(id::kProcessPressure);
        std::wstring first;
        d.OnWindowThread([&] {
            HMENU menu = view.Actions().MakeEditMenu(box);
            wchar_t text[128] = {};
            GetMenuStringW(menu, 0, text, 128, MF_BYPOSITION);
            first = text;
            DestroyMenu(menu);
        });
        EXPECT_EQ(first, L"Type 6.8947573 bar(g) (100 psig)\tCtrl+T");

        d.PressCtrl(id::kProcessPressure, 'T');
        EXPECT_EQ(d.Text(id::kProcessPressure), L"6.8947573");
        // As typing is: Ctrl+Z in the box takes it back.
        d.OnWindowThread([box] { EXPECT_NE(SendMessageW(box, EM_CANUNDO, 0, 0), 0); });
        // Typed as the user types: the window computed with it.
        EXPECT_NE(d.Text(id::kMaxFlow), maxFlowAt100);
        EXPECT_TRUE(ReadMark(d, view, id::kProcessPressure).marked.empty());
        EXPECT_EQ(AccessibleDescription(box).find(L"read as"), std::wstring::npos);
    });
}

TEST(WindowUnitConversion, ABoxWithoutAUnitOffersNoneAndCtrlTTypesNothing) {
    RunWindow([](WindowDriver& d, CTarnvikDlg&, WindowView& view) {
        d.Choose(id::kSensorType, kQA70);
        d.Type(id::kProcessPressure, L"7,5");
        HWND box = d.Control(id::kProcessPressure);
        std::wstring first;
        d.OnWindowThread([&] {
            HMENU menu = view.Actions().MakeEditMenu(box);
            wchar_t text[128] = {};
            GetMenuStringW(menu, 0, text, 128, MF_BYPOSITION);
            first = text;
            DestroyMenu(menu);
        });
        EXPECT_EQ(first, L"&Undo");
        d.PressCtrl(id::kProcessPressure, 'T');
        EXPECT_EQ(d.Text(id::kProcessPressure), L"7,5");
        EXPECT_EQ(ReadMark(d, view, id::kProcessPressure).marked,
                  std::vector<int>{id::kProcessPressure});
    });
}

}  // namespace
}  // namespace tarnvik::windows::testing
