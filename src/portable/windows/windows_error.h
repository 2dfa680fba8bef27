// Windows' error codes in the words the library uses on every platform,
// and the few helpers its Windows calls share.
#pragma once

#include <string>
#include <string_view>

namespace tarnvik::portable::windows {

// The text of a GetLastError() code: the words of the errno value that
// stands for it (ERROR_PATH_NOT_FOUND reads "No such file or directory",
// as on POSIX), else "Windows error N".
std::string ErrorTextOf(unsigned long code);

// A UTF-8 text as the wide text Windows' W calls take.
std::wstring Wide(std::string_view utf8);
// A wide text from Windows as UTF-8.
std::string Utf8(std::wstring_view wide);

}  // namespace tarnvik::portable::windows
