// The window program's own command line: --help and --version, and the
// rejection of arguments nobody takes. A window program has no console of
// its own: the text goes to the standard output where one was handed over
// (a pipe or file, as from a script), else to the console of the command
// prompt that started it, else into a message box.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace tarnvik::windows {

// The exit status for --help, --version or an unknown argument (shown as
// said above), or nullopt when the window should open. arguments are
// UTF-8, the program's name first.
std::optional<int> HandleProgramOptions(const std::vector<std::string>& arguments);

// The program's name for message boxes: the executable's file name
// without its extension, as the window has always taken it.
std::string ApplicationName();

}  // namespace tarnvik::windows
