// The window's project commands under wine: a project made, points added
// from the window and loaded back into it, the report, the keys that
// reach each command, and the project opened again at the next start,
// with the dialogs' questions answered by the test. The settings folder
// is the test's own, never the user's.
#include <windows.h>
//
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "../named_case.h"
#include "core/control_ids.h"
#include "frontend/last_project.h"
#include "project/project_file.h"
#include "sensors/sensor_positions.h"
#include "wide_text.h"
#include "window_driver.h"

namespace tarnvik::windows::testing {
namespace {

using tarnvik::PrintTo;

// The file's bytes, "<none>" when there is none.
std::string ReadBytes(const std::wstring& path) {
    return ReadFileBytes(path).value_or("<none>");
}

// A folder for the test's projects (named beyond ASCII, as user folders
// are) with the settings folder inside it, set for the windows it opens.
class ProjectFolder : public ::testing::Test {
  protected:
    void SetUp() override {
        folder_ = TempFolder(L"tarnvik project \u00d6st");
        settings_ = folder_ + L"\\settings";
        for (const wchar_t* name : {L"plant.json", L"moved.json", L"plant.html"})
            DeleteFileW((folder_ + L"\\" + name).c_str());
        DeleteFileW((settings_ + L"\\last-project").c_str());
        _wputenv_s(L"TARNVIK_SETTINGS_DIR", settings_.c_str());
    }
    void TearDown() override { _wputenv_s(L"TARNVIK_SETTINGS_DIR", L""); }

    std::wstring Path(const wchar_t* name) const { return folder_ + L"\\" + name; }

    std::wstring folder_;
    std::wstring settings_;
};

// The prompts answered as a user would, every message kept.
struct Answers {
    std::wstring file;
    std::vector<std::optional<frontend::PointEntry>> points;  // then cancel
    bool confirm = true;
    std::string chosenTag;  // the point chosen in the list
    std::wstring reportFile, offered;
    std::vector<std::wstring> messages;
    int questions = 0;
    PointsList listed;  // what the list of points showed

    void AnswerFor(ContextActions& actions) {
        ActionPrompts& p = actions.Prompts();
        p.askProjectFields = [](HWND) {
            return std::optional<project::ProjectFields>({"Plant", "ACME", "", "", ""});
        };
        p.askProjectFile = [this](HWND, const std::wstring&, const std::wstring&, bool) {
            return file;
        };
        p.askPoint = [this](HWND, const frontend::PointEntry&, const std::wstring&) {
            if (points.empty()) return std::optional<frontend::PointEntry>();
            std::optional<frontend::PointEntry> next = points.front();
            points.erase(points.begin());
            return next;
        };
        p.confirm = [this](HWND, const std::wstring&, const std::wstring&) {
            ++questions;
            return confirm;
        };
        p.choosePoint = [this](HWND, PointsList& list) {
            listed = list;
            return chosenTag;
        };
        p.askReportFile = [this](HWND, const std::wstring&) { return reportFile; };
        p.today = [] { return std::optional<CivilDate>(CivilDate{2026, 12, 13}); };
        p.offerToOpenReport = [this](HWND, const std::wstring& path) { offered = path; };
        p.showMessage = [this](HWND, const std::wstring&, const std::wstring& text) {
            messages.push_back(text);
        };
    }
};

// Ctrl+N makes plant.json, then Ctrl+Shift+P adds the window's QA70 as
// FT-1 with a required maximum of 100.
void MakeProjectWithOnePoint(WindowDriver& d, WindowView& view, Answers& a,
                             const std::wstring& file) {
    a.file = file;
    d.OnWindowThread([&] { a.AnswerFor(view.Actions()); });
    d.PressCtrl(id::kDiameter, 'N');
    d.Choose(id::kSensorType, kQA70);
    a.points = {frontend::PointEntry{"FT-1", "main", "", "100"}};
    d.PressCtrlShift(id::kSensorType, 'P');
}

TEST_F(ProjectFolder, PointsAreAddedListedLoadedAndReported) {
    RunWindow([&](WindowDriver& d, CTarnvikDlg&, WindowView& view) {
        Answers a;
        MakeProjectWithOnePoint(d, view, a, Path(L"plant.json"));
        ASSERT_FALSE(a.messages.empty());
        EXPECT_NE(a.messages.back().find(L"Verdict: fits"), std::wstring::npos)
            << Utf8(a.messages.back());
        const std::wstring maxFlow = d.Text(id::kMaxFlow);

        const project::ProjectReading reading = project::ReadProjectFile(Utf8(Path(L"plant.json")));
        ASSERT_TRUE(reading.Complete()) << reading.error;
        ASSERT_EQ(reading.project.points.size(), 1u);
        EXPECT_EQ(reading.project.points[0].tag, "FT-1");
        EXPECT_EQ(reading.project.fields.customer, "ACME");

        // The list shows the point with its verdict; choosing it shows it
        // in the window again.
        d.Choose(id::kSensorType, kQA30);
        EXPECT_NE(d.Text(id::kMaxFlow), maxFlow);
        a.chosenTag = "FT-1";
        d.PressCtrl(id::kSensorType, 'L');
        ASSERT_EQ(a.listed.rows.size(), 1u);
        const std::vector<std::wstring> cells = PointCells(a.listed.rows[0]);
        EXPECT_EQ(cells[0], L"FT-1");
        EXPECT_EQ(cells[8], L"fits");
        EXPECT_EQ(d.Text(id::kMaxFlow), maxFlow);
        EXPECT_EQ(SendMessageW(d.Control(id::kSensorType), CB_GETCURSEL, 0, 0), kQA70);
        // And the window still takes the user's input.
        d.Choose(id::kSensorType, kQA30);
        EXPECT_NE(d.Text(id::kMaxFlow), maxFlow);

        a.reportFile = Path(L"plant.html");
        d.PressCtrl(id::kSensorType, 'R');
        EXPECT_EQ(a.offered, a.reportFile);
    });
    const std::string html = ReadBytes(Path(L"plant.html"));
    EXPECT_EQ(html.rfind("<!DOCTYPE html>", 0), 0u);
    EXPECT_NE(html.find("FT-1"), std::string::npos);
    EXPECT_NE(html.find("2026-12-13"), std::string::npos);
}

TEST_F(ProjectFolder, RefusalsLeaveTheFileAsItWas) {
    RunWindow([&](WindowDriver& d, CTarnvikDlg&, WindowView& view) {
        Answers a;
        MakeProjectWithOnePoint(d, view, a, Path(L"plant.json"));
        const std::string before = ReadBytes(Path(L"plant.json"));
        ASSERT_NE(before, "<none>");

        // The tag exists and the user does not replace it, then cancels.
        a.messages.clear();
        a.confirm = false;
        a.points = {frontend::PointEntry{"FT-1", "", "", ""}};
        d.PressCtrlShift(id::kSensorType, 'P');
        EXPECT_EQ(a.questions, 1);
        EXPECT_TRUE(a.messages.empty());
        EXPECT_EQ(ReadBytes(Path(L"plant.json")), before);

        // A pressure the window refuses.
        std::thread typing([&] { d.Type(id::kProcessPressure, L"-1.5"); });
        if (HWND box = WaitForMessageBox(d.Window())) SendMessageW(box, WM_COMMAND, IDOK, 0);
        typing.join();
        a.points = {frontend::PointEntry{"FT-2", "", "", ""}};
        d.PressCtrlShift(id::kSensorType, 'P');
        ASSERT_EQ(a.messages.size(), 1u);
        EXPECT_NE(a.messages[0].find(L"Pressure is not correct!"), std::wstring::npos)
            << Utf8(a.messages[0]);
        EXPECT_EQ(ReadBytes(Path(L"plant.json")), before);

        // A new project over the existing file.
        a.messages.clear();
        d.PressCtrl(id::kSensorType, 'N');
        ASSERT_EQ(a.messages.size(), 1u);
        EXPECT_NE(a.messages[0].find(L"exists already"), std::wstring::npos);
        EXPECT_EQ(ReadBytes(Path(L"plant.json")), before);
    });
}

// Each key reaches its command; without a project, the commands that need
// one say so instead of asking anything.
struct KeyCase {
    const char* name;
    WPARAM key;
    bool shift;
    const char* asked;  // the prompt the command asks first
};

class ProjectKeys : public ProjectFolder, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(ProjectKeys, ReachTheirCommand) {
    const KeyCase& c = GetParam();
    RunWindow([&](WindowDriver& d, CTarnvikDlg&, WindowView& view) {
        std::string asked;
        d.OnWindowThread([&] {
            ActionPrompts& p = view.Actions().Prompts();
            p.askProjectFields = [&](HWND) {
                asked = "fields";
                return std::optional<project::ProjectFields>();
            };
            p.askProjectFile = [&](HWND, const std::wstring&, const std::wstring&, bool) {
                asked = "file";
                return std::wstring();
            };
            p.choosePoint = [&](HWND, PointsList&) {
                asked = "list";
                return std::string();
            };
            p.showMessage = [&](HWND, const std::wstring&, const std::wstring& text) {
                asked = text.find(L"No project is open") == 0 ? "no project" : Utf8(text);
            };
        });
        // In an edit box, which would take the key's character otherwise.
        if (c.shift)
            d.PressCtrlShift(id::kProcessPressure, c.key);
        else
            d.PressCtrl(id::kProcessPressure, c.key);
        EXPECT_EQ(asked, c.asked);
        EXPECT_TRUE(IsWindow(d.Window()));
    });
}

INSTANTIATE_TEST_SUITE_P(Cases, ProjectKeys,
                         ::testing::Values(KeyCase{"CtrlN", 'N', false, "fields"},
                                           KeyCase{"CtrlO", 'O', false, "file"},
                                           KeyCase{"CtrlL", 'L', false, "list"},
                                           KeyCase{"CtrlR", 'R', false, "no project"},
                                           KeyCase{"CtrlShiftP", 'P', true, "no project"},
                                           KeyCase{"CtrlShiftS", 'S', true, "no project"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ProjectFolder, TheLastProjectIsOpenedAtTheNextStart) {
    RunWindow([&](WindowDriver& d, CTarnvikDlg&, WindowView& view) {
        Answers a;
        MakeProjectWithOnePoint(d, view, a, Path(L"plant.json"));
    });
    RunWindow([&](WindowDriver& d, CTarnvikDlg&, WindowView& view) {
        bool open = false;
        std::string path;
        std::size_t points = 0;
        d.OnWindowThread([&] {
            view.Actions().ReopenLastProject();
            open = view.Actions().Project().IsOpen();
            path = view.Actions().Project().Path();
            points = view.Actions().Project().Project().points.size();
        });
        EXPECT_TRUE(open);
        EXPECT_EQ(path, Utf8(Path(L"plant.json")));
        EXPECT_EQ(points, 1u);
    });
}

TEST_F(ProjectFolder, AMovedProjectIsSaidOnceInTheList) {
    RunWindow([&](WindowDriver& d, CTarnvikDlg&, WindowView& view) {
        Answers a;
        MakeProjectWithOnePoint(d, view, a, Path(L"plant.json"));
    });
    ASSERT_TRUE(MoveFileW(Path(L"plant.json").c_str(), Path(L"moved.json").c_str()));
    RunWindow([&](WindowDriver& d, CTarnvikDlg&, WindowView& view) {
        Answers a;
        d.OnWindowThread([&] {
            a.AnswerFor(view.Actions());
            view.Actions().ReopenLastProject();
        });
        EXPECT_TRUE(a.messages.empty());  // nothing at start
        d.PressCtrl(id::kSensorType, 'L');
        EXPECT_NE(a.listed.notice.find(L"plant.json"), std::wstring::npos) << Utf8(a.listed.notice);
        EXPECT_NE(a.listed.heading.find(L"No project is open"), std::wstring::npos);
        d.PressCtrl(id::kSensorType, 'L');
        EXPECT_EQ(a.listed.notice, L"");
    });
}

}  // namespace
}  // namespace tarnvik::windows::testing
