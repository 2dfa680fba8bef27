// The project a window had open last, remembered in the user's settings
// folder (portable/settings_folder.h) so that the next start opens it
// again: a window closed by Enter or Escape then loses no work.
#pragma once

#include <string>

namespace tarnvik::frontend {

// The file in folder that holds the path: "last-project", one line of
// UTF-8.
std::string LastProjectFile(const std::string& settingsFolder);

// Remembers projectPath (made absolute, so a start from another folder
// finds it), making the folder where needed; the file is written whole or
// not at all. Empty on success, else why. Nothing is remembered without a
// settings folder.
std::string RememberLastProject(const std::string& settingsFolder, const std::string& projectPath);

// Forgets it, so that the next start opens none; empty on success.
std::string ForgetLastProject(const std::string& settingsFolder);

struct RecalledProject {
    std::string path;     // empty for none
    std::string problem;  // why the remembered path could not be read
};

// The path remembered last. Nothing remembered (no folder, no file) is no
// problem; a file that cannot be read or holds no path is.
RecalledProject RecallLastProject(const std::string& settingsFolder);

}  // namespace tarnvik::frontend
