#include "portable/file_replace.h"

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <algorithm>
#include <cerrno>
#include <string>

#include "portable/error_text.h"
#include "portable/windows/windows_error.h"

namespace tarnvik::portable {

namespace {

using windows::ErrorTextOf;

// Closes a handle on every way out.
class Handle {
  public:
    explicit Handle(HANDLE h) : h_(h) {}
    ~Handle() { Close(); }
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    bool Valid() const { return h_ != INVALID_HANDLE_VALUE; }
    HANDLE Get() const { return h_; }
    // The code of a failed close, 0 when it closed.
    DWORD Close() {
        if (!Valid()) return 0;
        const BOOL closed = CloseHandle(h_);
        h_ = INVALID_HANDLE_VALUE;
        return closed ? 0 : GetLastError();
    }

  private:
    HANDLE h_;
};

std::size_t LastSeparator(const std::wstring& path) {
    return path.find_last_of(L"\\/");
}

std::wstring Folder(const std::wstring& path) {
    const std::size_t slash = LastSeparator(path);
    if (slash == std::wstring::npos) return L".";
    return path.substr(0, slash == 0 ? 1 : slash);
}

std::wstring BaseName(const std::wstring& path) {
    const std::size_t slash = LastSeparator(path);
    return slash == std::wstring::npos ? path : path.substr(slash + 1);
}

// 0, or the code of the failed write.
DWORD WriteAll(HANDLE h, std::string_view text) {
    while (!text.empty()) {
        // WriteFile takes at most 4 GiB at once.
        const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(text.size(), 1u << 30));
        DWORD written = 0;
        if (!WriteFile(h, text.data(), chunk, &written, nullptr)) return GetLastError();
        text.remove_prefix(written);
    }
    return 0;
}

// The file a link points to, for the new text to go there; the target
// itself where it is no link or cannot be resolved.
std::wstring FinalPath(const std::wstring& path) {
    Handle h(CreateFileW(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                         nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    if (!h.Valid()) return path;
    std::wstring final(MAX_PATH, L'\0');
    for (;;) {
        const DWORD n =
            GetFinalPathNameByHandleW(h.Get(), final.data(), static_cast<DWORD>(final.size()), 0);
        if (n == 0) return path;
        if (n < final.size()) {
            final.resize(n);
            return final;
        }
        final.resize(n);
    }
}

// A device such as NUL or CON, or a pipe, is written in place: there is
// nothing to replace. False when the target is no such thing; else true,
// with error set where the writing failed.
bool WroteToDevice(const std::wstring& path, std::string& error, std::string_view text) {
    Handle h(CreateFileW(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                         OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!h.Valid() || GetFileType(h.Get()) == FILE_TYPE_DISK) return false;
    DWORD code = WriteAll(h.Get(), text);
    const DWORD closed = h.Close();
    if (code == 0) code = closed;
    if (code != 0) error = ErrorTextOf(code);
    return true;
}

}  // namespace

std::string WriteFileReplacing(const std::string& given, std::string_view text) {
    if (given.empty()) return "no file name";
    std::wstring path = windows::Wide(given);
    const DWORD attributes = GetFileAttributesW(path.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES) {
        if (attributes & FILE_ATTRIBUTE_DIRECTORY) return ErrorText(EISDIR);
        if (attributes & FILE_ATTRIBUTE_REPARSE_POINT) path = FinalPath(path);
    }
    if (std::string error; WroteToDevice(path, error, text)) return error;

    // A name of its own in the target's folder, so that the replacing stays
    // on one volume; CREATE_NEW never takes over another file.
    const std::wstring stem = Folder(path) + L"\\." + BaseName(path) + L".tmp-" +
                              std::to_wstring(GetCurrentProcessId()) + L"-";
    std::wstring temporary;
    HANDLE created = INVALID_HANDLE_VALUE;
    for (int attempt = 0; attempt < 100 && created == INVALID_HANDLE_VALUE; ++attempt) {
        temporary = stem + std::to_wstring(attempt);
        created = CreateFileW(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
        const DWORD code = GetLastError();
        if (created == INVALID_HANDLE_VALUE && code != ERROR_FILE_EXISTS &&
            code != ERROR_ALREADY_EXISTS)
            return ErrorTextOf(code);
    }
    Handle file(created);
    if (!file.Valid()) return ErrorText(EEXIST);

    DWORD code = WriteAll(file.Get(), text);
    // On disk before it replaces the old file, so a crash leaves one or
    // the other, never an empty page.
    if (code == 0 && !FlushFileBuffers(file.Get())) code = GetLastError();
    if (const DWORD closed = file.Close(); code == 0) code = closed;
    if (code == 0 && !MoveFileExW(temporary.c_str(), path.c_str(),
                                  MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        code = GetLastError();
    if (code != 0) {
        DeleteFileW(temporary.c_str());
        return ErrorTextOf(code);
    }
    return "";
}

}  // namespace tarnvik::portable
