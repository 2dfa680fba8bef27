/*
 * Turns Windows error codes into the library's portable error texts, and converts between UTF-8
 * and Windows' wide strings. ErrorTextOf finds the code in kMappings and passes its errno value to
 * ErrorText. Wide and Utf8 copy unit by unit between std::wstring and std::u16string around the
 * shared UTF-8 converters.
 */
#include "portable/windows/windows_error.h"

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <cerrno>

#include "portable/error_text.h"
#include "portable/utf8_wide.h"

namespace tarnvik::portable::windows {

// The unit-by-unit copies in Wide and Utf8 keep every value only because wchar_t is 16 bits here.
static_assert(sizeof(wchar_t) == sizeof(char16_t), "Windows' wide characters are UTF-16");

namespace {

struct Mapping {
    unsigned long code;
    int errorNumber;
};

// As the Microsoft C runtime maps them to errno, with a few kept apart
// where POSIX has a closer word (a full disk, a write-protected one).
constexpr Mapping kMappings[] = {
    {ERROR_FILE_NOT_FOUND, ENOENT},
    {ERROR_PATH_NOT_FOUND, ENOENT},
    {ERROR_INVALID_DRIVE, ENOENT},
    {ERROR_BAD_NETPATH, ENOENT},
    {ERROR_BAD_NET_NAME, ENOENT},
    {ERROR_BAD_PATHNAME, ENOENT},
    {ERROR_INVALID_NAME, ENOENT},
    {ERROR_TOO_MANY_OPEN_FILES, EMFILE},
    {ERROR_ACCESS_DENIED, EACCES},
    {ERROR_SHARING_VIOLATION, EACCES},
    {ERROR_LOCK_VIOLATION, EACCES},
    {ERROR_CURRENT_DIRECTORY, EACCES},
    {ERROR_NETWORK_ACCESS_DENIED, EACCES},
    {ERROR_WRITE_PROTECT, EROFS},
    {ERROR_INVALID_HANDLE, EBADF},
    {ERROR_NOT_ENOUGH_MEMORY, ENOMEM},
    {ERROR_OUTOFMEMORY, ENOMEM},
    {ERROR_NOT_SAME_DEVICE, EXDEV},
    {ERROR_HANDLE_DISK_FULL, ENOSPC},
    {ERROR_DISK_FULL, ENOSPC},
    {ERROR_FILE_EXISTS, EEXIST},
    {ERROR_ALREADY_EXISTS, EEXIST},
    {ERROR_BROKEN_PIPE, EPIPE},
    {ERROR_NO_DATA, EPIPE},
    {ERROR_FILENAME_EXCED_RANGE, ENAMETOOLONG},
    {ERROR_DIRECTORY, ENOTDIR},
    {ERROR_DIR_NOT_EMPTY, ENOTEMPTY},
    {ERROR_INVALID_PARAMETER, EINVAL},
    {ERROR_CRC, EIO},
    {ERROR_READ_FAULT, EIO},
    {ERROR_WRITE_FAULT, EIO},
    {ERROR_GEN_FAILURE, EIO},
};

}  // namespace

std::string ErrorTextOf(unsigned long code) {
    // A linear scan that takes the first match; a code absent from the table gets its plain
    // decimal number instead.
    for (const Mapping& m : kMappings)
        if (m.code == code) return ErrorText(m.errorNumber);
    return "Windows error " + std::to_string(code);
}

std::wstring Wide(std::string_view utf8) {
    const std::u16string wide = Utf16FromUtf8(utf8);
    return std::wstring(wide.begin(), wide.end());
}

std::string Utf8(std::wstring_view wide) {
    return Utf8FromUtf16(std::u16string(wide.begin(), wide.end()));
}

}  // namespace tarnvik::portable::windows
