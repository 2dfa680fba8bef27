// The folder where the programs keep what they remember for the user
// between runs (the last project opened), as each system expects it:
// $XDG_CONFIG_HOME/tarnvik or ~/.config/tarnvik on Linux, %APPDATA%\tarnvik
// on Windows. TARNVIK_SETTINGS_DIR names another folder outright, so that
// tests and portable installs keep the user's own folder untouched.
#pragma once

#include <string>
#include <string_view>

namespace tarnvik::portable {

// The variable that names the settings folder outright.
inline constexpr const char* kSettingsFolderVariable = "TARNVIK_SETTINGS_DIR";

// The folder for these environment values (UTF-8; empty for unset): the
// override as it stands; else, on POSIX, XDG_CONFIG_HOME when it is an
// absolute path (a relative one is to be ignored), else HOME/.config,
// with "tarnvik" appended. Empty when none of them gives a folder.
std::string PosixSettingsFolder(std::string_view override, std::string_view xdgConfigHome,
                                std::string_view home);
// The same for Windows: the override, else APPDATA\tarnvik.
std::string WindowsSettingsFolder(std::string_view override, std::string_view appData);

// The folder for this process's environment, by this system's rule; it
// need not exist yet. Empty when the environment names none.
std::string SettingsFolder();

}  // namespace tarnvik::portable
