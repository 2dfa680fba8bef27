// Writing a document to a file: the target holds the whole new text or
// stays as it was, no temporary file is left behind, and what is not a
// plain file (a link, a pipe, a device, a folder) is not replaced by one.
// Run natively and under Windows, where the replacing is MoveFileExW's.
#include "portable/file_replace.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "portable/utf8_path.h"

#ifndef _WIN32
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace tarnvik::portable {
namespace {

namespace fs = std::filesystem;

class FileReplace : public testing::Test {
  protected:
    void SetUp() override {
        const auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
        folder_ = fs::temp_directory_path() / ("tarnvik-output-" + std::to_string(stamp));
        ASSERT_TRUE(fs::create_directory(folder_));
    }
    void TearDown() override { fs::remove_all(folder_); }

    std::string Path(const std::string& name) const {
        return Utf8FromPath(folder_ / PathFromUtf8(name));
    }
    static std::string Read(const std::string& path) {
        std::ifstream in(PathFromUtf8(path), std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    std::vector<std::string> Entries() const {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(folder_))
            names.push_back(Utf8FromPath(e.path().filename()));
        std::sort(names.begin(), names.end());
        return names;
    }

    fs::path folder_;
};

TEST_F(FileReplace, WritesANewFile) {
    EXPECT_EQ(WriteFileReplacing(Path("sheet.html"), "<p>new</p>\n"), "");
    EXPECT_EQ(Read(Path("sheet.html")), "<p>new</p>\n");
    EXPECT_EQ(Entries(), std::vector<std::string>{"sheet.html"});
}

// Bytes as given: no "\r\n" for "\n" on Windows.
TEST_F(FileReplace, WritesTheBytesUnchanged) {
    const std::string text("line\nnext\r\n\0end\n", 17);
    EXPECT_EQ(WriteFileReplacing(Path("bytes.html"), text), "");
    EXPECT_EQ(Read(Path("bytes.html")), text);
}

TEST_F(FileReplace, ReplacesAnOldFileWhole) {
    std::ofstream(PathFromUtf8(Path("sheet.html"))) << std::string(100000, 'x');
    EXPECT_EQ(WriteFileReplacing(Path("sheet.html"), "short"), "");
    EXPECT_EQ(Read(Path("sheet.html")), "short");
    EXPECT_EQ(Entries(), std::vector<std::string>{"sheet.html"});
}

// A UTF-8 name is the file's name on Windows too, not a legacy code page's
// reading of its bytes.
TEST_F(FileReplace, ANameBeyondAsciiIsKept) {
    const std::string name = "Hall \xC3\x96st \xE2\x80\x93 \xCE\xA9 sizing sheet.html";
    EXPECT_EQ(WriteFileReplacing(Path(name), "text"), "");
    EXPECT_EQ(Read(Path(name)), "text");
    EXPECT_EQ(Entries(), std::vector<std::string>{name});
    EXPECT_EQ(WriteFileReplacing(Path(name), "again"), "");
    EXPECT_EQ(Read(Path(name)), "again");
    EXPECT_EQ(Entries(), std::vector<std::string>{name});
}

TEST_F(FileReplace, AMissingFolderIsAnErrorAndLeavesNothing) {
    EXPECT_EQ(WriteFileReplacing(Path("no/such/sheet.html"), "text"), "No such file or directory");
    EXPECT_TRUE(Entries().empty());
}

TEST_F(FileReplace, AFolderIsNotReplaced) {
    fs::create_directory(PathFromUtf8(Path("sheet.html")));
    EXPECT_EQ(WriteFileReplacing(Path("sheet.html"), "text"), "Is a directory");
    EXPECT_TRUE(fs::is_directory(PathFromUtf8(Path("sheet.html"))));
    EXPECT_EQ(Entries(), std::vector<std::string>{"sheet.html"});
}

TEST_F(FileReplace, AnEmptyNameIsAnError) {
    EXPECT_EQ(WriteFileReplacing("", "text"), "no file name");
}

#ifndef _WIN32
TEST_F(FileReplace, ALinkKeepsPointingAtTheNewText) {
    fs::create_directory(Path("real"));
    std::ofstream(Path("real/sheet.html")) << "old";
    fs::create_symlink("real/sheet.html", Path("link.html"));
    EXPECT_EQ(WriteFileReplacing(Path("link.html"), "new"), "");
    EXPECT_TRUE(fs::is_symlink(Path("link.html")));
    EXPECT_EQ(Read(Path("real/sheet.html")), "new");
    EXPECT_EQ(Entries(), (std::vector<std::string>{"link.html", "real"}));
}

// -o /dev/stdout and the like: written in place, never swapped for a file.
TEST_F(FileReplace, APipeIsWrittenInPlace) {
    ASSERT_EQ(::mkfifo(Path("pipe").c_str(), 0600), 0);
    const int reader = ::open(Path("pipe").c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    EXPECT_EQ(WriteFileReplacing(Path("pipe"), "through"), "");
    char text[16] = {};
    EXPECT_EQ(::read(reader, text, sizeof text), 7);
    EXPECT_STREQ(text, "through");
    ::close(reader);
    struct stat s {};
    ASSERT_EQ(::stat(Path("pipe").c_str(), &s), 0);
    EXPECT_TRUE(S_ISFIFO(s.st_mode));
}
#else
// Links need a privilege on Windows that a user seldom has, and named pipes
// no name in a folder: a device stands for both.
TEST_F(FileReplace, ADeviceIsWrittenInPlace) {
    fs::current_path(folder_);
    EXPECT_EQ(WriteFileReplacing("NUL", "nothing"), "");
    fs::current_path(folder_.parent_path());
    EXPECT_TRUE(Entries().empty());
}
#endif

}  // namespace
}  // namespace tarnvik::portable
