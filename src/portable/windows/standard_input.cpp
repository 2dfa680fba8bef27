/*
 * Reads standard input as UTF-8 bytes. The Source, built once, decides whether the handle is a
 * console. A pipe or file is read byte for byte with ReadFile. A console is read as wide text that
 * is cut at Ctrl+Z, has the carriage return before each line feed dropped, and goes to UTF-8
 * through a Utf16Decoder; its bytes are handed out from pending across calls. A result of 0 means
 * the end of the input, and -1 means that error was set.
 */
#include "portable/standard_input.h"

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "portable/error_text.h"
#include "portable/utf8_wide.h"
#include "portable/windows/windows_error.h"

namespace tarnvik::portable {

namespace {

// Ctrl+Z typed on a console ends the input, as for the console's own
// programs.
constexpr char16_t kEndOfInput = 0x1A;

// The console gives "\r\n" at each typed line's end.
void DropCarriageReturns(std::u16string& text) {
    std::u16string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i)
        if (!(text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')) out += text[i];
    text = std::move(out);
}

}  // namespace

class StandardInput::Source {
  public:
    Source() {
        handle = GetStdHandle(STD_INPUT_HANDLE);
        DWORD mode = 0;
        console = Open() && GetConsoleMode(handle, &mode);
    }
    bool Open() const { return handle != nullptr && handle != INVALID_HANDLE_VALUE; }

    std::ptrdiff_t ReadBytes(char* buffer, std::size_t size, std::string& error) {
        DWORD n = 0;
        // At most 1 GiB per call, so the count fits a DWORD.
        const DWORD wanted = static_cast<DWORD>(std::min<std::size_t>(size, 1u << 30));
        // A successful read of 0 bytes is the end of a file.
        if (ReadFile(handle, buffer, wanted, &n, nullptr)) return n;
        const DWORD code = GetLastError();
        // The writing end of a pipe closed: the end of the input.
        if (code == ERROR_BROKEN_PIPE) return 0;
        error = windows::ErrorTextOf(code);
        return -1;
    }

    std::ptrdiff_t ReadTyped(char* buffer, std::size_t size, std::string& error) {
        // This loops until there are bytes to hand out or the input has ended; once ended and
        // empty, every later call returns 0.
        while (pending.empty() && !ended) {
            wchar_t wide[1024];
            DWORD n = 0;
            if (!ReadConsoleW(handle, wide, 1024, &n, nullptr)) {
                error = windows::ErrorTextOf(GetLastError());
                return -1;
            }
            std::u16string piece(wide, wide + n);
            // An empty read also ends the input. Without Ctrl+Z, z is npos, and the min keeps the
            // whole piece.
            if (const std::size_t z = piece.find(kEndOfInput);
                z != std::u16string::npos || n == 0) {
                piece.resize(std::min(z, piece.size()));
                ended = true;
            }
            DropCarriageReturns(piece);
            pending += decoder.Decode(piece);
            // Finish turns a high surrogate still held into U+FFFD, so it is not lost at the end.
            if (ended) pending += decoder.Finish();
        }
        const std::size_t n = std::min(size, pending.size());
        std::memcpy(buffer, pending.data(), n);
        pending.erase(0, n);
        return static_cast<std::ptrdiff_t>(n);
    }

    HANDLE handle = nullptr;
    bool console = false;
    bool ended = false;
    Utf16Decoder decoder;
    std::string pending;  // UTF-8 read from the console but not yet taken
};

StandardInput::StandardInput() : source_(std::make_unique<Source>()) {}
StandardInput::~StandardInput() = default;

std::ptrdiff_t StandardInput::Read(char* buffer, std::size_t size, std::string& error) {
    if (!source_->Open()) {
        error = ErrorText(EBADF);
        return -1;
    }
    return source_->console ? source_->ReadTyped(buffer, size, error)
                            : source_->ReadBytes(buffer, size, error);
}

}  // namespace tarnvik::portable
