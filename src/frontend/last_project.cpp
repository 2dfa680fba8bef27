/*
 * Keeps one file in the settings folder holding the path of the project opened last.
 * RememberLastProject writes it, ForgetLastProject deletes it and RecallLastProject reads it back,
 * and each finds the file through LastProjectFile. All three do nothing and report no problem when
 * the settings folder text is empty. They return an empty string on success, or a message that
 * names the quoted file and the reason.
 */
#include "frontend/last_project.h"

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "portable/error_text.h"
#include "portable/file_replace.h"
#include "portable/utf8_path.h"
#include "session/message_text.h"

namespace tarnvik::frontend {

namespace {

constexpr const char* kFileName = "last-project";

}  // namespace

std::string LastProjectFile(const std::string& settingsFolder) {
    return portable::Utf8FromPath(portable::PathFromUtf8(settingsFolder) / kFileName);
}

std::string RememberLastProject(const std::string& settingsFolder, const std::string& projectPath) {
    if (settingsFolder.empty()) return "";
    std::error_code ec;
    std::filesystem::path project =
        std::filesystem::absolute(portable::PathFromUtf8(projectPath), ec);
    // When absolute fails, for example because the current folder cannot be read, the path is kept
    // as given rather than not remembered at all.
    if (ec) project = portable::PathFromUtf8(projectPath);
    std::filesystem::create_directories(portable::PathFromUtf8(settingsFolder), ec);
    if (ec)
        return "cannot make the settings folder " + session::Quoted(settingsFolder) + ": " +
               portable::ErrorText(ec.value());
    const std::string file = LastProjectFile(settingsFolder);
    // lexically_normal drops "." and ".." parts without touching the disk. The newline makes the
    // file one line, which RecallLastProject strips again.
    if (std::string e = portable::WriteFileReplacing(
            file, portable::Utf8FromPath(project.lexically_normal()) + "\n");
        !e.empty())
        return "cannot write " + session::Quoted(file) + ": " + e;
    return "";
}

std::string ForgetLastProject(const std::string& settingsFolder) {
    if (settingsFolder.empty()) return "";
    std::error_code ec;
    const std::string file = LastProjectFile(settingsFolder);
    std::filesystem::remove(portable::PathFromUtf8(file), ec);
    if (ec)
        return "cannot remove " + session::Quoted(file) + ": " + portable::ErrorText(ec.value());
    return "";
}

RecalledProject RecallLastProject(const std::string& settingsFolder) {
    RecalledProject recalled;
    if (settingsFolder.empty()) return recalled;
    const std::string file = LastProjectFile(settingsFolder);
    std::error_code ec;
    // A missing file means nothing was remembered. If exists itself fails, reading is still tried,
    // so that the failure is reported below.
    if (!std::filesystem::exists(portable::PathFromUtf8(file), ec) && !ec) return recalled;
    // Cleared so that the ErrorText below reports this open or read, not a value left from an
    // earlier call.
    errno = 0;
    std::ifstream in(portable::PathFromUtf8(file), std::ios::binary);
    std::ostringstream text;
    if (in) text << in.rdbuf();
    if (!in || in.bad()) {
        recalled.problem =
            "cannot read " + session::Quoted(file) + ": " + portable::ErrorText(errno);
        return recalled;
    }
    std::string path = text.str();
    while (!path.empty() && (path.back() == '\n' || path.back() == '\r')) path.pop_back();
    if (path.empty() || path.find_first_of("\n\r") != std::string::npos ||
        path.find('\0') != std::string::npos) {
        recalled.problem = session::Quoted(file) + " holds no project path";
        return recalled;
    }
    recalled.path = std::move(path);
    return recalled;
}

}  // namespace tarnvik::frontend
