/*
 * Maps an errno value to fixed English text by a linear search of a table built at compile time.
 * Numbers a platform lacks are kept out of the table by the preprocessor, so they are never
 * matched, and any number not found falls back to a generic text that carries the number.
 */
#include "portable/error_text.h"

#include <cerrno>

namespace tarnvik::portable {

namespace {

// One row of the table: an errno value and its text, a string literal that lives as long as the
// program.
struct Entry {
    int number;
    const char* text;
};

// The faults a file, a pipe or a console can give, in glibc's words. Some
// numbers exist only on some platforms.
constexpr Entry kTexts[] = {
    {EPERM, "Operation not permitted"},
    {ENOENT, "No such file or directory"},
    {EINTR, "Interrupted system call"},
    {EIO, "Input/output error"},
    {ENXIO, "No such device or address"},
    {EBADF, "Bad file descriptor"},
    {EAGAIN, "Resource temporarily unavailable"},
    {ENOMEM, "Cannot allocate memory"},
    {EACCES, "Permission denied"},
    {EFAULT, "Bad address"},
    {EBUSY, "Device or resource busy"},
    {EEXIST, "File exists"},
    {EXDEV, "Invalid cross-device link"},
    {ENODEV, "No such device"},
    {ENOTDIR, "Not a directory"},
    {EISDIR, "Is a directory"},
    {EINVAL, "Invalid argument"},
    {ENFILE, "Too many open files in system"},
    {EMFILE, "Too many open files"},
    {EFBIG, "File too large"},
    {ENOSPC, "No space left on device"},
    {ESPIPE, "Illegal seek"},
    {EROFS, "Read-only file system"},
    {EMLINK, "Too many links"},
    {EPIPE, "Broken pipe"},
    {ENAMETOOLONG, "File name too long"},
    {ENOTEMPTY, "Directory not empty"},
#ifdef ETXTBSY
    {ETXTBSY, "Text file busy"},
#endif
#ifdef ELOOP
    {ELOOP, "Too many levels of symbolic links"},
#endif
#ifdef EDQUOT
    {EDQUOT, "Disk quota exceeded"},
#endif
#ifdef ESTALE
    {ESTALE, "Stale file handle"},
#endif
#ifdef ETIMEDOUT
    {ETIMEDOUT, "Connection timed out"},
#endif
};

}  // namespace

std::string ErrorText(int errorNumber) {
    for (const Entry& e : kTexts)
        if (e.number == errorNumber) return e.text;
    // For example 9999, when no row has it, gives "Unknown error 9999"; a negative number keeps
    // its minus sign.
    return "Unknown error " + std::to_string(errorNumber);
}

}  // namespace tarnvik::portable
