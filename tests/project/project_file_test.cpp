// The project file: deterministic bytes, every kind of bad file, and a
// failed write that leaves the old file as it was.
#include "project/project_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "named_case.h"

#if !defined(_WIN32)
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#endif

namespace tarnvik::project {
namespace {

using tarnvik::PrintTo;

// A project that exercises the writer: all five fields, a note with quotes, a tag with a non-ASCII
// letter, a pipe, a comma decimal kept as typed, and the as-typed flag.
Project Plant() {
    Project p;
    // Assigned in this order, these are written out as title, customer, project-number, author and
    // notes.
    p.fields = {"Hall B extension", "Nordvik Tryckluft AB", "P-2026-17", "A. Engineer",
                "Ring main, 7 bar(g)"};
    MeasuringPoint a;
    a.tag = "FT-101";
    a.note = "compressor 1 outlet, \"dry\" side";
    a.options[session::Opt::Sensor] = "QA60";
    a.options[session::Opt::Section] = "DN25";
    a.options[session::Opt::Range] = "L";
    a.options[session::Opt::Unit] = "Nm3/h";
    a.requiredMin = "5";
    a.requiredMax = "60";
    MeasuringPoint b;
    b.tag = "FT-102 Ω";
    b.options[session::Opt::Sensor] = "QA30";
    b.pipe = "NPS 3 Sch 40";
    // Stored as text, so the comma is written unchanged and never read as a number.
    b.options[session::Opt::ProcessPressure] = "7,5";
    b.asTyped = true;
    p.points = {a, b};
    return p;
}

TEST(ProjectFile, WritesFixedBytes) {
    // The bytes are exact: a two-space indent, a fixed key order and a final newline; pipe and
    // as-typed go inside "inputs", and empty note or range keys are left out, as point FT-102
    // shows.
    const std::string text = ProjectText(Plant());
    EXPECT_EQ(text, R"json({
  "format": "tarnvik-project",
  "version": 1,
  "title": "Hall B extension",
  "customer": "Nordvik Tryckluft AB",
  "project-number": "P-2026-17",
  "author": "A. Engineer",
  "notes": "Ring main, 7 bar(g)",
  "points": [
    {
      "tag": "FT-101",
      "note": "compressor 1 outlet, \"dry\" side",
      "inputs": {
        "sensor": "QA60",
        "section": "DN25",
        "range": "L",
        "unit": "Nm3/h"
      },
      "required-min": "5",
      "required-max": "60"
    },
    {
      "tag": "FT-102 Ω",
      "inputs": {
        "sensor": "QA30",
        "pipe": "NPS 3 Sch 40",
        "process-pressure": "7,5",
        "as-typed": true
      }
    }
  ]
}
)json");
}

// Reading and then writing must give the same bytes, so nothing the writer emits is lost or
// reordered by the reader.
TEST(ProjectFile, RoundTripIsByteIdentical) {
    const std::string text = ProjectText(Plant());
    const ProjectReading reading = ReadProjectText(text);
    ASSERT_TRUE(reading.Complete()) << reading.error;
    EXPECT_EQ(ProjectText(reading.project), text);
}

TEST(ProjectFile, KeyOrderInTheFileDoesNotMatter) {
    // Keys in any order are accepted, and a numeric required-max of 60 is kept as the text "60".
    const ProjectReading reading = ReadProjectText(
        R"({"points": [{"required-max": 60, "inputs": {"unit": "kg/h", "sensor": "QA70"},
            "tag": "A"}], "version": 1, "format": "tarnvik-project"})");
    ASSERT_TRUE(reading.Complete()) << reading.error;
    ASSERT_EQ(reading.project.points.size(), 1u);
    EXPECT_EQ(reading.project.points[0].requiredMax, "60");
    EXPECT_EQ(reading.project.points[0].options[session::Opt::Sensor], "QA70");
}

// A file the reader refuses as a whole: the error must match exactly and no point may be kept.
struct BadFileCase {
    const char* name;
    std::string text;
    std::string error;
};

class BadFile : public testing::TestWithParam<BadFileCase> {};

TEST_P(BadFile, IsRefusedWithItsPlace) {
    const BadFileCase& c = GetParam();
    const ProjectReading reading = ReadProjectText(c.text);
    // Syntax errors carry a line and column where the place is known; text that ends inside a
    // value is reported as cut off instead.
    EXPECT_EQ(reading.error, c.error);
    EXPECT_TRUE(reading.project.points.empty());
}

// In nul_byte the length 30 is given so that std::string keeps the bytes after the embedded NUL;
// counting from 1, the NUL is the 21st character, the column reported.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadFile,
    testing::Values(
        BadFileCase{"empty", "", "the file is empty: not a Tarnvik project"},
        BadFileCase{"not_json", "sensor,unit\nQA40,m3/h\n",
                    "line 1, column 1: syntax error while parsing value - invalid literal"},
        BadFileCase{"cut_off", "{\"format\": \"tarnvik-project\",\n \"version\": 1,\n \"poi",
                    "the document is cut off: syntax error while parsing object key - invalid "
                    "string: missing closing quote"},
        BadFileCase{"syntax_error_place",
                    "{\n  \"format\": \"tarnvik-project\",\n  \"version\" 1\n}",
                    "line 3, column 13: syntax error while parsing object separator - "
                    "unexpected number literal; expected ':'"},
        BadFileCase{"not_an_object", "[1, 2]",
                    "not a Tarnvik project: the document is not a JSON object"},
        BadFileCase{"other_format", R"({"format": "geojson", "version": 1})",
                    "not a Tarnvik project: \"format\" is not \"tarnvik-project\""},
        BadFileCase{"batch_line", R"({"sensor": "QA40"})",
                    "not a Tarnvik project: \"format\" is not \"tarnvik-project\""},
        BadFileCase{"newer_version", R"({"format": "tarnvik-project", "version": 2})",
                    "version 2 is newer than this calculator reads (version 1): open it with a "
                    "newer Tarnvik Calculator"},
        BadFileCase{"version_text", R"({"format": "tarnvik-project", "version": "1"})",
                    "key \"version\": must be a whole number"},
        BadFileCase{"bad_key", R"({"format": "tarnvik-project", "version": 1, "colour": "red"})",
                    "unknown key \"colour\" in the project"},
        BadFileCase{"bad_field_value", R"({"format": "tarnvik-project", "version": 1, "title": 7})",
                    "key \"title\": must be a string"},
        BadFileCase{"points_not_a_list",
                    R"({"format": "tarnvik-project", "version": 1, "points": {}})",
                    "key \"points\": must be an array of measuring points"},
        BadFileCase{"key_twice", R"({"format": "tarnvik-project", "version": 1, "version": 2})",
                    "key \"version\" is given twice in one object"},
        BadFileCase{"nul_byte", std::string("{\"format\": \"tarnvik-\0project\"}", 30),
                    "line 1, column 21: a NUL byte, which no JSON text holds"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ProjectFile, NestingPastTheLimitIsRefusedWithoutRecursion) {
    // 100000 opening brackets are followed by as many closing ones; a reader that recursed once
    // per level could run out of stack at this depth, while the expected error names the limit of
    // 100 levels.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    EXPECT_EQ(ReadProjectText(deep).error, "JSON nested deeper than 100 levels");
}

TEST(ProjectFile, ABadPointIsReportedByItsTagAndHidesNoOther) {
    // Bad points are dropped and listed, each by its tag or, when it has none, by its position
    // counted from 1; a fault in one point does not stop the rest from being read.
    const ProjectReading reading = ReadProjectText(R"({
  "format": "tarnvik-project", "version": 1,
  "points": [
    {"tag": "FT-1", "inputs": {"sensor": "QA40"}},
    {"tag": "FT-2", "inputs": {"sensor": "QA40", "colour": "red"}},
    {"inputs": {"sensor": "QA40"}, "required-max": "60"},
    {"tag": "FT-4", "inputs": {"sensor": "QA40"}, "required-max": "sixty"},
    {"tag": "FT-1", "inputs": {"sensor": "QA30"}},
    {"tag": "FT-6", "inputs": {"sensor": "QA40", "process-pressure": true}},
    {"tag": "FT-7", "inputs": {"sensor": "QA99"}, "required-max": 60}
  ]
})");
    // Faults in single points leave the file-level error empty.
    EXPECT_EQ(reading.error, "");
    EXPECT_EQ(reading.pointErrors,
              (std::vector<std::string>{
                  "point \"FT-2\": unknown input \"colour\"; the inputs are the option names",
                  "point 3: a measuring point needs a tag",
                  "point \"FT-4\": required-max \"sixty\" is not a plain decimal number (such as "
                  "60 or 0.5)",
                  "point \"FT-1\": the tag is given to an earlier point too",
                  "point \"FT-6\": the value of \"process-pressure\" must be a string, as typed "
                  "into the window"}));
    // A sensor the window does not know is the window's to refuse: the
    // point is kept.
    ASSERT_EQ(reading.project.points.size(), 2u);
    // Of seven points only the first FT-1 and FT-7 are kept: the second FT-1 is refused as a
    // repeat, and FT-7's unknown sensor QA99 is not checked by the reader.
    EXPECT_EQ(reading.project.points[0].tag, "FT-1");
    EXPECT_EQ(reading.project.points[1].tag, "FT-7");
}

#if !defined(_WIN32)
class ProjectFileOnDisk : public testing::Test {
  protected:
    void SetUp() override {
        // The process id in the folder name keeps test processes that run at the same time apart.
        dir_ = std::filesystem::temp_directory_path() /
               ("tarnvik-project-test-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir_);
        file_ = (dir_ / "plant.json").string();
    }
    void TearDown() override {
        // A test leaves the folder read-only, so write permission is restored first for remove_all
        // to be able to delete its contents.
        std::filesystem::permissions(dir_, std::filesystem::perms::owner_all);
        std::filesystem::remove_all(dir_);
    }
    // Reads the whole file as raw bytes so that contents can be compared exactly.
    static std::string Contents(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }

    std::filesystem::path dir_;
    std::string file_;
};

TEST_F(ProjectFileOnDisk, ReadingNamesTheFileAndChangesNothing) {
    // A version newer than the reader knows, used to check that refusing it writes nothing.
    std::ofstream(file_, std::ios::binary) << "{\"format\": \"tarnvik-project\", \"version\": 3}";
    const auto before = std::filesystem::last_write_time(file_);
    const ProjectReading reading = ReadProjectFile(file_);
    // The path is put in front of the same message that ReadProjectText gives.
    EXPECT_EQ(reading.error, file_ +
                                 ": version 3 is newer than this calculator reads (version 1): "
                                 "open it with a newer Tarnvik Calculator");
    EXPECT_EQ(std::filesystem::last_write_time(file_), before);
    EXPECT_EQ(Contents(file_), "{\"format\": \"tarnvik-project\", \"version\": 3}");
}

TEST_F(ProjectFileOnDisk, AMissingFileIsNamed) {
    // The system's message for the failed open follows the quoted path.
    EXPECT_EQ(ReadProjectFile(file_).error,
              "cannot open \"" + file_ + "\": No such file or directory");
}

TEST_F(ProjectFileOnDisk, AFailedWriteInAReadOnlyFolderLeavesTheOldFile) {
    // Permission bits do not stop the root user, so a read-only folder would not make the write
    // fail.
    if (::geteuid() == 0) GTEST_SKIP() << "root writes into a read-only folder";
    // An empty project is written first to give an old file to compare with.
    ASSERT_EQ(WriteProjectFile(file_, Project{}), "");
    const std::string old = Contents(file_);
    // Read and search but no write: no new file can be created in the folder.
    std::filesystem::permissions(
        dir_, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    const std::string error = WriteProjectFile(file_, Plant());
    // The error must tell the user that the old file is unchanged, and its bytes must confirm it.
    EXPECT_NE(error.find("the file is as it was"), std::string::npos) << error;
    EXPECT_EQ(Contents(file_), old);
}

// A file-size limit stops the write part-way, as a full disk does; the
// limit is set in a child process so that this one is not affected.
TEST_F(ProjectFileOnDisk, AWriteCutShortByTheFileSizeLimitLeavesTheOldFile) {
    ASSERT_EQ(WriteProjectFile(file_, Project{}), "");
    const std::string old = Contents(file_);
    // A 200000-character note makes the text far larger than the 4096-byte limit set in the child.
    Project big = Plant();
    big.fields.notes = std::string(200000, 'x');
    const pid_t child = ::fork();
    ASSERT_NE(child, -1);
    // In the child, SIGXFSZ is ignored so that passing the limit makes the write fail with an
    // error instead of ending the process; _exit leaves without running the test framework's exit
    // handlers, and the exit code reports whether the error said the file is as it was.
    if (child == 0) {
        ::signal(SIGXFSZ, SIG_IGN);
        // The soft and hard limits are both 4096 bytes.
        const rlimit limit{4096, 4096};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        const std::string error = WriteProjectFile(file_, big);
        ::_exit(error.find("the file is as it was") != std::string::npos ? 0 : 1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    // The child must have exited normally, not been ended by a signal.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the write was not reported as failed";
    EXPECT_EQ(Contents(file_), old);
    // Only plant.json may remain; a temporary file left by the failed write would show up here.
    for (const auto& entry : std::filesystem::directory_iterator(dir_))
        EXPECT_EQ(entry.path().filename(), "plant.json") << "a temporary file was left behind";
}

#endif

}  // namespace
}  // namespace tarnvik::project
