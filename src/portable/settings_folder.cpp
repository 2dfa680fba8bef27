/*
 * Builds the settings folder path from environment values it is given, never reading the
 * environment itself, so each platform's rule can be tested on any platform.
 */
#include "portable/settings_folder.h"

namespace tarnvik::portable {

namespace {

constexpr std::string_view kFolderName = "tarnvik";

std::string Joined(std::string_view folder, char separator, std::string_view name) {
    std::string path(folder);
    // A separator goes only between a non-empty folder and the name, and not after a trailing one:
    // "/home/u/" and ".config" give "/home/u/.config".
    if (!path.empty() && path.back() != separator && path.back() != '/') path += separator;
    path += name;
    return path;
}

}  // namespace

std::string PosixSettingsFolder(std::string_view override, std::string_view xdgConfigHome,
                                std::string_view home) {
    if (!override.empty()) return std::string(override);
    if (!xdgConfigHome.empty() && xdgConfigHome.front() == '/')
        return Joined(xdgConfigHome, '/', kFolderName);
    if (!home.empty()) return Joined(Joined(home, '/', ".config"), '/', kFolderName);
    return "";
}

std::string WindowsSettingsFolder(std::string_view override, std::string_view appData) {
    if (!override.empty()) return std::string(override);
    if (!appData.empty()) return Joined(appData, '\\', kFolderName);
    return "";
}

}  // namespace tarnvik::portable
