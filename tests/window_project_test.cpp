// The project a window has open: every change in the file at once and
// whole, refusals that change nothing, and the last project opened again
// at the next start.
#include "frontend/window_project.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "core/control_ids.h"
#include "frontend/last_project.h"
#include "named_case.h"
#include "portable/utf8_path.h"
#include "project/project_file.h"
#include "ui/tarnvik_dlg.h"

namespace tarnvik::frontend {
namespace {

using tarnvik::PrintTo;
namespace fs = std::filesystem;

// Reads a whole file as bytes through the UTF-8 path conversion, so comparisons see exactly what
// was written. A file that cannot be opened yields an empty string.
std::string Read(const std::string& path) {
    std::ifstream in(portable::PathFromUtf8(path), std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Binary mode keeps "\n" as written. The temporary stream closes at the end of the statement, so
// the file is complete before the next line reads it.
void Write(const std::string& path, const std::string& text) {
    std::ofstream(portable::PathFromUtf8(path), std::ios::binary) << text;
}

// A started window, as the user's, with its message boxes recorded.
struct LiveWindow {
    // Starts like WindowTest but keeps only the texts; the hook comes first so start-up messages
    // are kept.
    LiveWindow() {
        dlg.Window().SetMessageBoxHook(
            [this](std::string_view text, std::string_view) { messages.emplace_back(text); });
        dlg.OnInitDialog();
    }
    dialog::Dialog& window() { return dlg.Window(); }
    CTarnvikDlg dlg{"tarnvik"};
    std::vector<std::string> messages;
};

class ProjectFolder : public testing::Test {
  protected:
    // A steady-clock stamp gives each test its own folder under the temp directory.
    // create_directories returns false when the folder already existed, which fails the setup
    // instead of reusing old files.
    void SetUp() override {
        const auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
        folder_ = fs::temp_directory_path() / ("tarnvik-window-project-" + std::to_string(stamp));
        ASSERT_TRUE(fs::create_directories(folder_ / "settings"));
    }
    // Removes the folder with everything a test wrote, including the remembered last project.
    void TearDown() override { fs::remove_all(folder_); }

    // Joins a UTF-8 name onto the folder and converts back, so names such as "sub/plant.json" land
    // in subfolders.
    std::string Path(const std::string& name) const {
        return portable::Utf8FromPath(folder_ / portable::PathFromUtf8(name));
    }
    std::string Settings() const { return Path("settings"); }

    // A project in plant.json with the window's QA70 point FT-1.
    void OpenWithOnePoint(WindowProject& project) {
        // New returns an empty string on success and an error text otherwise, and every call in
        // these tests is read by that rule. The fields after the path are the project's header,
        // with the customer second.
        ASSERT_EQ(project.New(Path("plant.json"), {"Plant", "ACME", "", "", ""}), "");
        window_.window().UserChoose(id::kSensorType, "QA70");
        const AddedPoint added =
            project.Add(window_.window(), "", {"FT-1", "main", "", "100"}, false);
        ASSERT_EQ(added.error, "");
    }

    fs::path folder_;
    // Built with the fixture, so every test starts with a live window. OpenWithOnePoint sets its
    // sensor, and later tests compare other windows with it.
    LiveWindow window_;
};

// The file's bytes equal the text of the project in memory, the settings remember the path, and
// nothing is left as a notice.
TEST_F(ProjectFolder, NewWritesAnEmptyProjectAndRemembersIt) {
    WindowProject project(Settings());
    EXPECT_FALSE(project.IsOpen());
    ASSERT_EQ(project.New(Path("plant.json"), {"Plant", "ACME", "P-7", "Eva", ""}), "");
    EXPECT_TRUE(project.IsOpen());
    EXPECT_EQ(project.Path(), Path("plant.json"));
    EXPECT_EQ(Read(Path("plant.json")), project::ProjectText(project.Project()));
    EXPECT_EQ(project.Project().fields.customer, "ACME");
    EXPECT_EQ(RecallLastProject(Settings()).path, Path("plant.json"));
    EXPECT_EQ(project.TakeNotice(), "");
}

// An existing file makes New fail with "exists already" and change neither the file, the open
// state nor the remembered path.
TEST_F(ProjectFolder, NewNeverReplacesAFile) {
    WindowProject project(Settings());
    Write(Path("plant.json"), "the customer's file");
    const std::string error = project.New(Path("plant.json"), {});
    EXPECT_NE(error.find("exists already"), std::string::npos) << error;
    EXPECT_EQ(Read(Path("plant.json")), "the customer's file");
    EXPECT_FALSE(project.IsOpen());
    EXPECT_EQ(RecallLastProject(Settings()).path, "");
}

struct BadFileCase {
    const char* name;
    const char* text;   // nullptr: no file at all
    std::string place;  // what the error must name beside the file
};

class OpeningABadFile : public ProjectFolder, public testing::WithParamInterface<BadFileCase> {};

// The bad file is opened while plant.json is open. The error must name both the file and where
// reading failed, and the open project, its file and the remembered path stay as they were.
TEST_P(OpeningABadFile, NamesTheFileAndThePlaceAndKeepsTheOpenProject) {
    WindowProject project(Settings());
    OpenWithOnePoint(project);
    const std::string before = Read(Path("plant.json"));
    // The missing case writes nothing, so Open meets no file.
    if (GetParam().text) Write(Path("bad.json"), GetParam().text);

    const std::string error = project.Open(Path("bad.json"));
    EXPECT_NE(error.find(Path("bad.json")), std::string::npos) << error;
    EXPECT_NE(error.find(GetParam().place), std::string::npos) << error;
    EXPECT_EQ(project.Path(), Path("plant.json"));
    ASSERT_EQ(project.Project().points.size(), 1u);
    EXPECT_EQ(Read(Path("plant.json")), before);
    EXPECT_EQ(RecallLastProject(Settings()).path, Path("plant.json"));
    // A bad file is only read, never rewritten.
    if (GetParam().text) {
        EXPECT_EQ(Read(Path("bad.json")), GetParam().text);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, OpeningABadFile,
    testing::Values(
        BadFileCase{"missing", nullptr, "cannot open"},
        BadFileCase{"not_json", "plant list\n", "line 1, column 1"},
        BadFileCase{"cut_off", "{\"format\": \"tarnvik-project\",\n \"version\": 1,\n \"poi",
                    "cut off"},
        BadFileCase{"newer_version",
                    "{\"format\": \"tarnvik-project\", \"version\": 2, \"points\": []}\n",
                    "version"},
        // A point that cannot be read would be dropped by the next write.
        BadFileCase{"bad_point",
                    "{\"format\": \"tarnvik-project\", \"version\": 1, \"points\": [\n"
                    " {\"tag\": \"FT-9\", \"inputs\": {\"colour\": \"red\"}}]}\n",
                    "point \"FT-9\""}),
    [](const auto& info) { return std::string(info.param.name); });

// The inner scope ends the first window project before the second starts. Forgetting the last
// project first means any remembered path afterwards comes from Open alone.
TEST_F(ProjectFolder, OpenReadsTheFileAndRemembersIt) {
    {
        WindowProject first(Settings());
        OpenWithOnePoint(first);
    }
    ASSERT_EQ(ForgetLastProject(Settings()), "");
    WindowProject project(Settings());
    ASSERT_EQ(project.Open(Path("plant.json")), "");
    ASSERT_EQ(project.Project().points.size(), 1u);
    EXPECT_EQ(project.Project().points[0].tag, "FT-1");
    EXPECT_EQ(RecallLastProject(Settings()).path, Path("plant.json"));
}

// What "Add this calculation" refuses: each leaves the file as it was.
struct RefusedAddCase {
    const char* name;
    // Runs on a fresh window before Add, so a case can give it inputs the window refuses;
    // Untouched leaves the started window as it is.
    std::function<void(dialog::Dialog&)> window;  // the user's window before adding
    PointEntry entry;
    bool replace;
    std::string error;  // the start of the refusal
};

class RefusedAdd : public ProjectFolder, public testing::WithParamInterface<RefusedAddCase> {};

// A second window is used, so the fixture's window, which made FT-1, is not changed by a case's
// setup.
TEST_P(RefusedAdd, SaysWhyAndLeavesTheFileAsItWas) {
    WindowProject project(Settings());
    OpenWithOnePoint(project);
    const std::string before = Read(Path("plant.json"));
    LiveWindow live;
    GetParam().window(live.window());
    const AddedPoint added = project.Add(live.window(), "", GetParam().entry, GetParam().replace);
    // Compares only the start of the error, so each case fixes the opening words and leaves the
    // rest free.
    EXPECT_EQ(added.error.substr(0, GetParam().error.size()), GetParam().error) << added.error;
    EXPECT_FALSE(added.replaced);
    EXPECT_EQ(Read(Path("plant.json")), before);
    // The project in memory still matches the unchanged file, so a refusal leaves no half-added
    // point behind.
    EXPECT_EQ(project::ProjectText(project.Project()), before);
}

void Untouched(dialog::Dialog&) {}

// A tag with a blank before it is refused rather than trimmed. A required flow with a unit and a
// minimum of 50 above a maximum of 5 both fail on the required minimum. A negative process
// pressure is named with its key and text.
INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedAdd,
    testing::Values(
        RefusedAddCase{
            "no_tag", Untouched, {"", "", "", ""}, false, "a measuring point needs a tag"},
        RefusedAddCase{"blank_around_tag", Untouched, {" FT-2", "", "", ""}, false, "the tag"},
        RefusedAddCase{"existing_tag",
                       Untouched,
                       {"FT-1", "", "", ""},
                       false,
                       "the tag \"FT-1\" is in the project already"},
        RefusedAddCase{"required_flow_with_unit",
                       Untouched,
                       {"FT-2", "", "5 m3/h", ""},
                       false,
                       "required-min"},
        RefusedAddCase{
            "minimum_above_maximum", Untouched, {"FT-2", "", "50", "5"}, false, "required-min"},
        RefusedAddCase{"inputs_the_window_refuses",
                       [](dialog::Dialog& w) {
                           w.UserChoose(id::kSensorType, "QA70");
                           w.UserType(id::kProcessPressure, "-1.5");
                       },
                       {"FT-2", "", "", ""},
                       false,
                       "process-pressure \"-1.5\""}),
    [](const auto& info) { return std::string(info.param.name); });

// Without New or Open, Add refuses with "no project is open".
TEST_F(ProjectFolder, AddWithoutAProjectIsRefused) {
    WindowProject project(Settings());
    const AddedPoint added = project.Add(window_.window(), "", {"FT-1", "", "", ""}, false);
    EXPECT_NE(added.error.find("no project is open"), std::string::npos);
}

// A QA30 with a 52.48 bore is asked for a maximum of 100000. The verdict words start with "does
// not fit" and that required maximum, yet the point is still written.
TEST_F(ProjectFolder, AddWritesThePointAtOnceWithItsVerdict) {
    WindowProject project(Settings());
    OpenWithOnePoint(project);
    LiveWindow live;
    live.window().UserChoose(id::kSensorType, "QA30");
    live.window().UserType(id::kDiameter, "52.48");
    const AddedPoint added =
        project.Add(live.window(), "NPS 2 Sch 40", {"FT-2", "compressor", "1", "100000"}, false);
    ASSERT_EQ(added.error, "");
    EXPECT_FALSE(added.replaced);
    // rfind from position 0 only matches at the start, so this is a prefix check.
    EXPECT_EQ(added.verdictWords.rfind("does not fit: required maximum 100000 ", 0), 0u)
        << added.verdictWords;

    // The file holds it, and reads back to the same project.
    const project::ProjectReading reading = project::ReadProjectFile(Path("plant.json"));
    ASSERT_TRUE(reading.Complete());
    ASSERT_EQ(reading.project.points.size(), 2u);
    EXPECT_EQ(reading.project.points[1].tag, "FT-2");
    EXPECT_EQ(reading.project.points[1].pipe, std::optional<std::string>("NPS 2 Sch 40"));
    EXPECT_EQ(project::ProjectText(reading.project), project::ProjectText(project.Project()));
}

// Replacing FT-1 keeps it first, ahead of FT-2, and takes its note and sensor from the new entry
// and window.
TEST_F(ProjectFolder, ReplaceTakesTheNewInputsInThePointsPlace) {
    WindowProject project(Settings());
    OpenWithOnePoint(project);
    LiveWindow live;
    live.window().UserChoose(id::kSensorType, "QA30");
    ASSERT_EQ(project.Add(live.window(), "", {"FT-2", "", "", ""}, false).error, "");
    const AddedPoint added = project.Add(live.window(), "", {"FT-1", "new", "", ""}, true);
    ASSERT_EQ(added.error, "");
    EXPECT_TRUE(added.replaced);
    const project::ProjectReading reading = project::ReadProjectFile(Path("plant.json"));
    ASSERT_EQ(reading.project.points.size(), 2u);
    EXPECT_EQ(reading.project.points[0].tag, "FT-1");
    EXPECT_EQ(reading.project.points[0].note, "new");
    EXPECT_EQ(reading.project.points[0].options[session::Opt::Sensor],
              std::optional<std::string>("QA30"));
}

// A missing folder fails New with an error naming it. After one point is written, the folder is
// swapped for a plain file, so Add and Remove both fail to write; the project in memory stays as
// before and the blocking file is left alone.
TEST_F(ProjectFolder, AFailedWriteChangesNeitherFileNorProject) {
    WindowProject project(Settings());
    const std::string inMissingFolder = project.New(Path("gone/plant.json"), {});
    EXPECT_NE(inMissingFolder.find("gone"), std::string::npos) << inMissingFolder;
    EXPECT_FALSE(project.IsOpen());

    ASSERT_TRUE(fs::create_directory(folder_ / "sub"));
    ASSERT_EQ(project.New(Path("sub/plant.json"), {}), "");
    window_.window().UserChoose(id::kSensorType, "QA70");
    ASSERT_EQ(project.Add(window_.window(), "", {"FT-1", "", "", ""}, false).error, "");
    const std::string before = project::ProjectText(project.Project());
    // The project's folder is gone and a file has its name: nothing can
    // be written there any more.
    fs::remove_all(folder_ / "sub");
    Write(Path("sub"), "not a folder");

    const AddedPoint added = project.Add(window_.window(), "", {"FT-2", "", "", ""}, false);
    EXPECT_NE(added.error.find("cannot write"), std::string::npos) << added.error;
    EXPECT_NE(project.Remove("FT-1").find("cannot write"), std::string::npos);
    EXPECT_EQ(project::ProjectText(project.Project()), before);
    EXPECT_EQ(Read(Path("sub")), "not a folder");
}

// The command line (or an editor) changed the file while the window had
// it open: the window's next change must not undo theirs.
TEST_F(ProjectFolder, AFileChangedByAnotherProgramIsNotOverwritten) {
    WindowProject project(Settings());
    OpenWithOnePoint(project);
    // Builds another program's version of the file: the same project with a copy of FT-1 renamed
    // FT-CLI, written straight into the file.
    project::Project theirs = project.Project();
    theirs.points.push_back(theirs.points[0]);
    theirs.points[1].tag = "FT-CLI";
    const std::string changed = project::ProjectText(theirs);
    Write(Path("plant.json"), changed);

    // Both Add and Remove are refused with the same words. The file keeps both points of the other
    // version, and memory keeps its single point.
    const AddedPoint added = project.Add(window_.window(), "", {"FT-2", "", "", ""}, false);
    EXPECT_NE(added.error.find("changed by another program"), std::string::npos) << added.error;
    EXPECT_NE(project.Remove("FT-1").find("changed by another program"), std::string::npos);
    EXPECT_EQ(Read(Path("plant.json")), changed);
    EXPECT_EQ(project.Project().points.size(), 1u);

    // Opened again, the window goes on from what the file holds now.
    ASSERT_EQ(project.Open(Path("plant.json")), "");
    ASSERT_EQ(project.Add(window_.window(), "", {"FT-2", "", "", ""}, false).error, "");
    const project::ProjectReading reading = project::ReadProjectFile(Path("plant.json"));
    ASSERT_EQ(reading.project.points.size(), 3u);
    EXPECT_EQ(reading.project.points[1].tag, "FT-CLI");
    EXPECT_EQ(reading.project.points[2].tag, "FT-2");
}

// A deleted file is not taken for one changed by another program: the next Add writes the whole
// project again, both points.
TEST_F(ProjectFolder, AFileThatIsGoneIsMadeAgainOnTheNextChange) {
    WindowProject project(Settings());
    OpenWithOnePoint(project);
    fs::remove(folder_ / "plant.json");
    ASSERT_EQ(project.Add(window_.window(), "", {"FT-2", "", "", ""}, false).error, "");
    EXPECT_EQ(Read(Path("plant.json")), project::ProjectText(project.Project()));
    EXPECT_EQ(project.Project().points.size(), 2u);
}

// An unknown tag is refused and the file is left as it was. Removing the only point leaves an
// empty project, which is still written.
TEST_F(ProjectFolder, RemoveTakesThePointOutOfTheFile) {
    WindowProject project(Settings());
    OpenWithOnePoint(project);
    const std::string before = Read(Path("plant.json"));
    const std::string unknown = project.Remove("FT-9");
    EXPECT_NE(unknown.find("no point has the tag \"FT-9\""), std::string::npos) << unknown;
    EXPECT_EQ(Read(Path("plant.json")), before);
    ASSERT_EQ(project.Remove("FT-1"), "");
    EXPECT_TRUE(project.Project().points.empty());
    EXPECT_EQ(Read(Path("plant.json")), project::ProjectText(project.Project()));
}

// SaveAs writes the same bytes to the new file and switches both the project path and the
// remembered path. The following Remove changes only the copy.
TEST_F(ProjectFolder, SaveAsContinuesInTheNewFile) {
    WindowProject project(Settings());
    OpenWithOnePoint(project);
    const std::string old = Read(Path("plant.json"));
    ASSERT_EQ(project.SaveAs(Path("copy.json")), "");
    EXPECT_EQ(Read(Path("copy.json")), old);
    EXPECT_EQ(project.Path(), Path("copy.json"));
    EXPECT_EQ(RecallLastProject(Settings()).path, Path("copy.json"));
    ASSERT_EQ(project.Remove("FT-1"), "");
    EXPECT_EQ(Read(Path("plant.json")), old);
    EXPECT_NE(Read(Path("copy.json")), old);
}

// FT-2 is added without required flows, so its row has neither verdict nor verdict words. FT-1,
// asked for 100 on a QA70, fits and shows headroom.
TEST_F(ProjectFolder, RowsGiveTheSummaryAndTheVerdictInWords) {
    WindowProject project(Settings());
    OpenWithOnePoint(project);
    LiveWindow live;
    live.window().UserChoose(id::kSensorType, "QA70");
    ASSERT_EQ(project.Add(live.window(), "", {"FT-2", "", "", ""}, false).error, "");
    const std::vector<ProjectRow> rows = project.Rows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].summary.tag, "FT-1");
    EXPECT_EQ(rows[0].summary.note, "main");
    EXPECT_EQ(rows[0].summary.sensor, "QA70");
    EXPECT_EQ(rows[0].summary.requiredMax, "100");
    EXPECT_FALSE(rows[0].summary.maxFlow.empty());
    EXPECT_EQ(rows[0].summary.verdict, "fits");
    EXPECT_EQ(rows[0].verdictWords, "fits");
    EXPECT_FALSE(rows[0].summary.headroom.empty());
    EXPECT_EQ(rows[1].summary.verdict, "");
    EXPECT_EQ(rows[1].verdictWords, "");
}

// The report takes a date as year, month and day; with its one point fitting, fits counts 1.
TEST_F(ProjectFolder, ReportHasEveryPoint) {
    WindowProject project(Settings());
    OpenWithOnePoint(project);
    const ProjectReport report = project.Report({2026, 12, 13});
    EXPECT_NE(report.html.find("FT-1"), std::string::npos);
    EXPECT_EQ(report.fits, 1u);
}

// Loading an unknown tag names it and leaves the window untouched, its revision included. Loading
// FT-1 sets the sensor and inputs, so the max flow matches the fixture's window where FT-1 was
// made.
TEST_F(ProjectFolder, LoadShowsThePointOrLeavesTheWindow) {
    WindowProject project(Settings());
    OpenWithOnePoint(project);
    LiveWindow live;
    live.window().UserChoose(id::kSensorType, "QA30");
    const std::string before = live.window().GetText(id::kMaxFlow);
    const std::uint64_t revision = live.window().Revision();
    const project::LoadedPoint unknown = project.Load("FT-9", live.dlg);
    EXPECT_NE(unknown.error.find("FT-9"), std::string::npos);
    EXPECT_EQ(live.window().Revision(), revision);
    EXPECT_EQ(live.window().GetText(id::kMaxFlow), before);

    const project::LoadedPoint loaded = project.Load("FT-1", live.dlg);
    ASSERT_EQ(loaded.error, "");
    EXPECT_NE(live.window().Revision(), revision);
    EXPECT_EQ(live.window().Find(id::kSensorType)->selection,
              window_.window().Find(id::kSensorType)->selection);
    EXPECT_EQ(live.window().GetText(id::kMaxFlow), window_.window().GetText(id::kMaxFlow));
    EXPECT_NE(live.window().GetText(id::kMaxFlow), before);
}

// The next start: the last project opened again, or none and one notice.
struct ReopenCase {
    const char* name;
    // Changes the settings or the project file between the two starts; it is given the settings
    // folder and the project path.
    std::function<void(const std::string& settings, const std::string& plant)> before;
    bool opened;
    std::string notice;  // what the notice must hold; "" for none
};

class Reopening : public ProjectFolder, public testing::WithParamInterface<ReopenCase> {};

// The first window project makes plant.json, remembers it and ends with its scope, as at a program
// exit; the second plays the next start.
TEST_P(Reopening, OpensTheLastProjectOrSaysWhyOnce) {
    {
        WindowProject first(Settings());
        OpenWithOnePoint(first);
    }
    GetParam().before(Settings(), Path("plant.json"));
    WindowProject project(Settings());
    project.ReopenLast();
    EXPECT_EQ(project.IsOpen(), GetParam().opened);
    if (GetParam().opened) {
        EXPECT_EQ(project.Path(), Path("plant.json"));
        EXPECT_EQ(project.Project().points.size(), 1u);
    }
    // TakeNotice hands the notice out once, so a second call returns empty.
    const std::string notice = project.TakeNotice();
    if (GetParam().notice.empty()) {
        EXPECT_EQ(notice, "");
    } else {
        EXPECT_NE(notice.find(GetParam().notice), std::string::npos) << notice;
    }
    EXPECT_EQ(project.TakeNotice(), "");
}

void RemoveFile(const std::string& path) {
    fs::remove(portable::PathFromUtf8(path));
}

// A file that is gone or holds only "{" stops the reopening with a notice naming the file. A
// settings file that is empty or holds two lines is reported as holding no project path. A
// forgotten project reopens nothing and says nothing.
INSTANTIATE_TEST_SUITE_P(
    Cases, Reopening,
    testing::Values(
        ReopenCase{"remembered", [](const std::string&, const std::string&) {}, true, ""},
        ReopenCase{"nothing_remembered",
                   [](const std::string& settings, const std::string&) {
                       ASSERT_EQ(ForgetLastProject(settings), "");
                   },
                   false, ""},
        ReopenCase{"moved_away",
                   [](const std::string&, const std::string& plant) { RemoveFile(plant); }, false,
                   "plant.json"},
        ReopenCase{"spoilt",
                   [](const std::string&, const std::string& plant) { Write(plant, "{"); }, false,
                   "plant.json"},
        ReopenCase{"settings_file_empty",
                   [](const std::string& settings, const std::string&) {
                       Write(LastProjectFile(settings), "");
                   },
                   false, "holds no project path"},
        ReopenCase{"settings_file_two_lines",
                   [](const std::string& settings, const std::string& plant) {
                       Write(LastProjectFile(settings), plant + "\n" + plant + "\n");
                   },
                   false, "holds no project path"}),
    [](const auto& info) { return std::string(info.param.name); });

// An empty settings folder turns remembering off: New still works, no notice is given, and no
// last-project file appears.
TEST_F(ProjectFolder, WithoutASettingsFolderNothingIsRemembered) {
    WindowProject project("");
    ASSERT_EQ(project.New(Path("plant.json"), {}), "");
    EXPECT_EQ(project.TakeNotice(), "");
    EXPECT_EQ(RecallLastProject("").path, "");
    EXPECT_FALSE(fs::exists(folder_ / "settings" / "last-project"));
}

// Missing levels of the settings folder are made when the project is remembered.
TEST_F(ProjectFolder, TheSettingsFolderIsMadeWhereNeeded) {
    const std::string nested = Path("settings/deeper/tarnvik");
    WindowProject project(nested);
    ASSERT_EQ(project.New(Path("plant.json"), {}), "");
    EXPECT_EQ(project.TakeNotice(), "");
    EXPECT_EQ(RecallLastProject(nested).path, Path("plant.json"));
}

// A file where the settings folder should be stops only the remembering: the project opens, and
// the notice says it will not be opened again.
TEST_F(ProjectFolder, ASettingsFolderThatCannotBeMadeIsANoticeNotAnError) {
    Write(Path("blocker"), "a file where the folder should be");
    WindowProject project(Path("blocker/tarnvik"));
    ASSERT_EQ(project.New(Path("plant.json"), {}), "");
    EXPECT_TRUE(project.IsOpen());
    const std::string notice = project.TakeNotice();
    EXPECT_NE(notice.find("will not be opened again"), std::string::npos) << notice;
}

}  // namespace
}  // namespace tarnvik::frontend
