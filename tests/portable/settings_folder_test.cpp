// Where the settings folder is on each system, from the environment's
// values: the rules are plain code, tested on every platform.
#include "portable/settings_folder.h"

#include <gtest/gtest.h>

#include <string>

#include "../named_case.h"

namespace tarnvik::portable {
namespace {

using tarnvik::PrintTo;

// Environment values handed to PosixSettingsFolder and the folder expected; an empty string is
// passed where a variable has no value.
struct PosixCase {
    const char* name;
    const char* override;
    const char* xdgConfigHome;
    const char* home;
    std::string folder;
};

class PosixFolder : public testing::TestWithParam<PosixCase> {};

TEST_P(PosixFolder, FollowsTheBaseDirectoryRules) {
    const PosixCase& c = GetParam();
    EXPECT_EQ(PosixSettingsFolder(c.override, c.xdgConfigHome, c.home), c.folder);
}

// Order of preference: the override as given, then an absolute XDG_CONFIG_HOME with tarnvik
// appended, then HOME/.config/tarnvik. A trailing slash is not doubled, a root home gives
// /.config/tarnvik, and with nothing set the result is empty.
INSTANTIATE_TEST_SUITE_P(
    Cases, PosixFolder,
    testing::Values(
        PosixCase{"override_wins", "/tmp/t", "/x", "/home/a", "/tmp/t"},
        PosixCase{"xdg_config_home", "", "/home/a/cfg", "/home/a", "/home/a/cfg/tarnvik"},
        PosixCase{"xdg_with_slash", "", "/home/a/cfg/", "/home/a", "/home/a/cfg/tarnvik"},
        // A relative XDG_CONFIG_HOME is invalid and to be ignored.
        PosixCase{"relative_xdg_ignored", "", "cfg", "/home/a", "/home/a/.config/tarnvik"},
        PosixCase{"home_only", "", "", "/home/a", "/home/a/.config/tarnvik"},
        PosixCase{"home_root", "", "", "/", "/.config/tarnvik"},
        PosixCase{"nothing", "", "", "", ""}),
    [](const auto& info) { return std::string(info.param.name); });

// The Windows counterpart: an override and the roaming application data folder, with the folder
// expected.
struct WindowsCase {
    const char* name;
    const char* override;
    const char* appData;
    std::string folder;
};

class WindowsFolder : public testing::TestWithParam<WindowsCase> {};

TEST_P(WindowsFolder, IsUnderTheRoamingApplicationData) {
    const WindowsCase& c = GetParam();
    EXPECT_EQ(WindowsSettingsFolder(c.override, c.appData), c.folder);
}

// The application data folder gets \tarnvik appended without doubling a trailing backslash,
// non-ASCII bytes in it pass through unchanged, and with nothing set the result is empty.
INSTANTIATE_TEST_SUITE_P(
    Cases, WindowsFolder,
    testing::Values(WindowsCase{"override_wins", "D:\\portable\\settings",
                                "C:\\Users\\a\\AppData\\Roaming", "D:\\portable\\settings"},
                    WindowsCase{"app_data", "", "C:\\Users\\a\\AppData\\Roaming",
                                "C:\\Users\\a\\AppData\\Roaming\\tarnvik"},
                    WindowsCase{"app_data_with_backslash", "", "C:\\Users\\\xC3\xA5sa\\",
                                "C:\\Users\\\xC3\xA5sa\\tarnvik"},
                    WindowsCase{"nothing", "", "", ""}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tarnvik::portable
