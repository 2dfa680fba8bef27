// The window's menu commands under wine: Copy results, Pipe sizes and
// Save sizing sheet, reached through the keys a user presses in the real
// window (Ctrl with the control's key state, as the keyboard leaves it),
// with the dialogs' questions answered by the test.
#include <windows.h>
//
#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <thread>

#include "core/control_ids.h"
#include "sensors/sensor_positions.h"
#include "sizing/pipe_lookup.h"
#include "wide_text.h"
#include "window_driver.h"

namespace tarnvik::windows::testing {
namespace {

void ClearClipboard() {
    // Opening is retried up to 50 times, 10 ms apart, since another program may be holding the
    // clipboard.
    for (int i = 0; i < 50 && !OpenClipboard(nullptr); ++i) Sleep(10);
    EmptyClipboard();
    CloseClipboard();
}

// Returns an empty string when there is no Unicode text or the data cannot be locked; the text is
// copied out before GlobalUnlock.
std::wstring ClipboardText() {
    std::wstring text;
    for (int i = 0; i < 50 && !OpenClipboard(nullptr); ++i) Sleep(10);
    if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
        if (const auto* p = static_cast<const wchar_t*>(GlobalLock(data))) {
            text = p;
            GlobalUnlock(data);
        }
    }
    CloseClipboard();
    return text;
}

const sizing::PipeSize& Pipe(const char* name) {
    const sizing::PipeLookup found = sizing::FindPipe(name);
    // Throws on an unknown name, so a misspelled pipe fails the test instead of dereferencing an
    // empty lookup.
    if (!found) throw std::runtime_error(std::string("no pipe ") + name);
    return *found.pipe;
}

TEST(WindowCopyResults, CtrlCWithoutSelectionCopiesTabSeparatedLines) {
    RunWindow([](WindowDriver& d, CTarnvikDlg&, WindowView&) {
        d.Choose(id::kSensorType, kQA70);
        d.Click(id::kUnitKgh);
        d.Type(id::kProcessPressure, L"7");
        // The inlet temperature box has nothing selected, so Ctrl+C reaches the window's Copy
        // results command.
        d.PressCtrl(id::kInletTemperature, 'C');
        const std::wstring copied = ClipboardText();
        // Each line has three tab-separated columns (label, value, unit) and ends with CRLF; the
        // sensor type has an empty unit.
        for (const wchar_t* line : {L"Sensor type\tQA70\t\r\n", L"Process pressure\t7\tbar(g)\r\n",
                                    L"Max. flow\t1589.4\tkg/h\r\n", L"Min. flow\t166.7\tkg/h\r\n"})
            EXPECT_NE(copied.find(line), std::wstring::npos) << Utf8(line);
        // Lines end as Windows ends them, and nothing but the lines.
        EXPECT_EQ(copied.find(L"\n\n"), std::wstring::npos);
        EXPECT_EQ(copied.substr(copied.size() - 2), L"\r\n");
    });
}

TEST(WindowCopyResults, CtrlCWithSelectedTextCopiesTheSelection) {
    RunWindow([](WindowDriver& d, CTarnvikDlg&, WindowView&) {
        // Cleared first, so any "Max. flow" found afterwards could only come from this press.
        ClearClipboard();
        HWND box = d.Control(id::kProfileFactor);
        // EM_SETSEL with 0 and -1 selects the whole text; it is sent on the window's thread, which
        // owns the box.
        d.OnWindowThread([box] { SendMessageW(box, EM_SETSEL, 0, -1); });
        d.PressCtrl(id::kProfileFactor, 'C');
        // The box copies its own selection on the character Ctrl+C makes;
        // the window's command left the clipboard alone.
        EXPECT_EQ(ClipboardText().find(L"Max. flow"), std::wstring::npos);
    });
}

TEST(WindowPipeSizes, TheChosenPipeIsTypedIntoTheDiameterBox) {
    RunWindow([](WindowDriver& d, CTarnvikDlg&, WindowView& view) {
        bool asked = false;
        d.OnWindowThread([&] {
            // Replacing the prompt means no pipe dialog opens; QA30 must be allowed a pipe, and
            // the named pipe is returned as the user's choice.
            view.Actions().Prompts().choosePipe = [&](HWND, bool allowed, const std::wstring&) {
                asked = true;
                EXPECT_TRUE(allowed);
                return &Pipe("NPS 2 Sch 40");
            };
        });
        d.Choose(id::kSensorType, kQA30);
        d.PressCtrl(id::kSensorType, 'D');
        EXPECT_TRUE(asked);
        // The chosen pipe arrives in the diameter box as 52.48, and the results below are computed
        // from it.
        EXPECT_EQ(d.Text(id::kDiameter), L"52.48");
        // tarnvik-calc --sensor QA30 --pipe "NPS 2 Sch 40" (pipe.golden).
        EXPECT_EQ(d.Text(id::kProfileFactor), L"0.812");
        EXPECT_EQ(d.Text(id::kMaxFlow), L"585.9");
        EXPECT_EQ(d.Text(id::kMinFlow), L"2.3");
        // The copied results name the pipe while the box shows it ...
        d.PressCtrl(id::kSensorType, 'C');
        EXPECT_NE(ClipboardText().find(L"Pipe\tNPS 2 Sch 40\t\r\n"), std::wstring::npos);
        // ... and forget it once the user types over it.
        d.Type(id::kDiameter, L"52.5");
        d.PressCtrl(id::kSensorType, 'C');
        EXPECT_EQ(ClipboardText().find(L"NPS 2 Sch 40"), std::wstring::npos);
    });
}

TEST(WindowPipeSizes, ASensorWithSectionsTakesNoPipeAndSaysWhy) {
    RunWindow([](WindowDriver& d, CTarnvikDlg&, WindowView& view) {
        std::wstring why;
        bool offered = true;
        d.OnWindowThread([&] {
            view.Actions().Prompts().choosePipe = [&](HWND, bool allowed, const std::wstring& w) {
                offered = allowed;
                why = w;
                return &Pipe("NPS 2 Sch 40");
            };
        });
        const std::wstring before = d.Text(id::kDiameter);
        d.PressCtrl(id::kSensorType, 'D');  // QA10: measuring sections
        EXPECT_FALSE(offered);
        EXPECT_FALSE(why.empty());
        // The diameter is unchanged even though the hook returns a pipe, because the returned pipe
        // is not used when none is allowed.
        EXPECT_EQ(d.Text(id::kDiameter), before);
    });
}

// The Ctrl key to press and the title that the refusal has to carry.
struct RefusalCase {
    const char* name;
    WPARAM key;
    const wchar_t* title;
};

class WindowDocumentsRefused : public ::testing::TestWithParam<RefusalCase> {};

// After "Pressure is not correct!" the box holds -2 bar(g) beside the
// results of 6 bar(g): neither may leave the window until it is corrected.
TEST_P(WindowDocumentsRefused, AfterARejectedPressureUntilTheBoxIsCorrected) {
    const RefusalCase& c = GetParam();
    RunWindow([&](WindowDriver& d, CTarnvikDlg&, WindowView& view) {
        std::wstring title, why;
        // Counts calls to askFields; a refused sheet must not even get as far as asking for its
        // fields.
        int sheetsAsked = 0;
        d.OnWindowThread([&] {
            ActionPrompts& p = view.Actions().Prompts();
            p.showRefusal = [&](HWND, const std::wstring& t, const std::wstring& w) {
                title = t;
                why = w;
            };
            p.askFields = [&](HWND, const frontend::SheetFields&) {
                ++sheetsAsked;
                // An empty optional means the user cancelled, so the Save case ends without
                // writing a file.
                return std::optional<frontend::SheetFields>();  // cancelled
            };
        });
        d.Choose(id::kSensorType, kQA70);
        // The rejection's message box blocks the typing until it is answered, so typing runs on
        // its own thread while this one answers with OK.
        std::thread typing([&] { d.Type(id::kProcessPressure, L"-2"); });
        if (HWND box = WaitForMessageBox(d.Window())) SendMessageW(box, WM_COMMAND, IDOK, 0);
        typing.join();

        ClearClipboard();
        d.PressCtrl(id::kInletTemperature, c.key);
        EXPECT_EQ(title, c.title);
        EXPECT_NE(why.find(L"-2 bar(g)"), std::wstring::npos) << Utf8(why);
        EXPECT_NE(why.find(L"Correct the process pressure"), std::wstring::npos) << Utf8(why);
        EXPECT_EQ(sheetsAsked, 0);
        EXPECT_EQ(ClipboardText(), L"");

        title.clear();
        d.Type(id::kProcessPressure, L"-1");
        d.PressCtrl(id::kInletTemperature, c.key);
        EXPECT_EQ(title, L"");
        // After the correction, Copy puts the corrected pressure line on the clipboard, and Save
        // reaches askFields exactly once, where it is cancelled.
        if (c.key == 'C')
            EXPECT_NE(ClipboardText().find(L"Process pressure\t-1\tbar(g)\r\n"),
                      std::wstring::npos);
        else
            EXPECT_EQ(sheetsAsked, 1);
    });
}

INSTANTIATE_TEST_SUITE_P(CopyAndSheet, WindowDocumentsRefused,
                         ::testing::Values(RefusalCase{"CopyResults", 'C', L"Copy results"},
                                           RefusalCase{"SaveSizingSheet", 'S',
                                                       L"Save sizing sheet"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(WindowDocumentsRefused, TheReasonIsAWarningOwnedByTheWindow) {
    // No prompt hooks are installed here, so the refusal appears as a real message box.
    RunWindow([](WindowDriver& d, CTarnvikDlg&, WindowView&) {
        d.Choose(id::kSensorType, kQA70);
        std::thread typing([&] { d.Type(id::kProcessPressure, L"-2"); });
        if (HWND box = WaitForMessageBox(d.Window())) SendMessageW(box, WM_COMMAND, IDOK, 0);
        typing.join();
        // The refusal waits for its answer like every message box.
        std::thread pressing([&] { d.PressCtrl(id::kInletTemperature, 'C'); });
        HWND box = WaitForMessageBox(d.Window());
        EXPECT_NE(box, nullptr);
        if (box) {
            EXPECT_EQ(WindowText(box), L"Copy results");
            // The box must be owned by the main window.
            EXPECT_EQ(GetWindow(box, GW_OWNER), d.Window());
            EXPECT_NE(MessageBoxText(box).find(L"Correct the process pressure"),
                      std::wstring::npos);
            SendMessageW(box, WM_COMMAND, IDOK, 0);
        }
        pressing.join();
        // Answering the refusal leaves the main window open.
        EXPECT_TRUE(IsWindow(d.Window()));
    });
}

// A folder of its own under the temporary folder, named beyond ASCII.
std::wstring ScratchFolder() {
    // The non-ASCII characters in the folder name exercise wide-character paths.
    return TempFolder(L"tarnvik sheet \u00d6st \u2013 test");
}

TEST(WindowSizingSheet, CtrlSWritesTheSheetAndOffersToOpenIt) {
    const std::wstring path = ScratchFolder() + L"\\G\u00f6teborg FT-101.html";
    DeleteFileW(path.c_str());
    RunWindow([&](WindowDriver& d, CTarnvikDlg&, WindowView& view) {
        std::wstring suggested, offered;
        d.OnWindowThread([&] {
            ActionPrompts& p = view.Actions().Prompts();
            p.askFields = [](HWND, const frontend::SheetFields& given) {
                frontend::SheetFields f = given;
                f.project = "Hall B extension";
                f.customer = "G\xc3\xb6teborg Tryckluft AB";
                return std::optional<frontend::SheetFields>(f);
            };
            p.askFileName = [&](HWND, const std::wstring& s) {
                suggested = s;
                return path;
            };
            // A fixed date makes the suggested file name and the sheet's contents predictable.
            p.today = [] { return std::optional<CivilDate>(CivilDate{2024, 5, 17}); };
            p.offerToOpen = [&](HWND, const std::wstring& written, const std::wstring&) {
                offered = written;
            };
        });
        d.Choose(id::kSensorType, kQA30);
        d.PressCtrl(id::kDiameter, 'S');
        EXPECT_NE(suggested.find(L"QA30 sizing sheet 2024-05-17.html"), std::wstring::npos);
        EXPECT_EQ(offered, path);
    });
    // value_or("") makes a missing file fail the checks below instead of throwing.
    const std::string sheet = ReadFileBytes(path).value_or("");
    // rfind with position 0 is a starts-with test.
    EXPECT_EQ(sheet.rfind("<!DOCTYPE html>", 0), 0u);
    EXPECT_NE(sheet.find("Hall B extension"), std::string::npos);
    EXPECT_NE(sheet.find("G\xc3\xb6teborg Tryckluft AB"), std::string::npos);
    EXPECT_NE(sheet.find("2024-05-17"), std::string::npos);
    EXPECT_NE(sheet.find("</html>"), std::string::npos);
    DeleteFileW(path.c_str());
}

TEST(WindowSizingSheet, AFileThatCannotBeWrittenIsReportedAndNothingOffered) {
    // The subfolder does not exist, so writing the sheet has to fail.
    const std::wstring path = ScratchFolder() + L"\\no such folder\\sheet.html";
    RunWindow([&](WindowDriver& d, CTarnvikDlg&, WindowView& view) {
        std::wstring error;
        bool offered = false;
        d.OnWindowThread([&] {
            ActionPrompts& p = view.Actions().Prompts();
            p.askFields = [](HWND, const frontend::SheetFields& given) {
                return std::optional<frontend::SheetFields>(given);
            };
            p.askFileName = [&](HWND, const std::wstring&) { return path; };
            p.offerToOpen = [&](HWND, const std::wstring&, const std::wstring&) { offered = true; };
            p.showError = [&](HWND, const std::wstring& text) { error = text; };
        });
        d.PressCtrl(id::kDiameter, 'S');
        EXPECT_FALSE(offered);
        // The error shown to the user must name the path that could not be written.
        EXPECT_NE(error.find(path), std::wstring::npos) << Utf8(error);
    });
    // No file may be left at the path.
    EXPECT_EQ(GetFileAttributesW(path.c_str()), INVALID_FILE_ATTRIBUTES);
}

}  // namespace
}  // namespace tarnvik::windows::testing
