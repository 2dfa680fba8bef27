#include "portable/settings_folder.h"

#include <cstdlib>
#include <string>

#include "portable/utf8_wide.h"

namespace tarnvik::portable {

namespace {

// The variable's value as UTF-8: the narrow environment is in the ANSI
// code page, which cannot spell every user name.
std::string Variable(const wchar_t* name) {
    const wchar_t* value = _wgetenv(name);
    if (!value) return "";
    const std::wstring wide(value);
    return Utf8FromUtf16(std::u16string(wide.begin(), wide.end()));
}

}  // namespace

std::string SettingsFolder() {
    return WindowsSettingsFolder(Variable(L"TARNVIK_SETTINGS_DIR"), Variable(L"APPDATA"));
}

}  // namespace tarnvik::portable
