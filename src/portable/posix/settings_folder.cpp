/*
 * Feeds the override, XDG_CONFIG_HOME and HOME from the environment into the POSIX folder rule.
 */
#include "portable/settings_folder.h"

#include <cstdlib>

namespace tarnvik::portable {

namespace {

std::string_view Variable(const char* name) {
    const char* value = std::getenv(name);
    // An unset variable reads as empty, which the rule treats as not given.
    return value ? std::string_view(value) : std::string_view();
}

}  // namespace

std::string SettingsFolder() {
    return PosixSettingsFolder(Variable(kSettingsFolderVariable), Variable("XDG_CONFIG_HOME"),
                               Variable("HOME"));
}

}  // namespace tarnvik::portable
