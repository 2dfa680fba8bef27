/*
 * Makes the standard streams carry UTF-8. Setup, owned by a StandardStreams, switches the C
 * streams to binary. For each of cout and cerr that leads to a console, it puts a ConsoleBuffer in
 * place of the stream's buffer until Setup is destroyed. Output to a file or pipe keeps its own
 * buffer and its bytes unchanged. ConsoleBuffer gathers bytes, decodes them with a Utf8Decoder and
 * writes the wide text with WriteConsoleW. Utf8Arguments rebuilds the arguments from the wide
 * command line.
 */
#include "portable/standard_streams.h"

#define WIN32_LEAN_AND_MEAN
#include <windows.h>
// After windows.h, which it needs.
#include <fcntl.h>
#include <io.h>
#include <shellapi.h>

#include <algorithm>
#include <cstdio>
#include <iostream>
#include <streambuf>

#include "portable/utf8_wide.h"
#include "portable/windows/windows_error.h"

namespace tarnvik::portable {

namespace {

// Writes UTF-8 to a console as the wide text WriteConsoleW shows whatever
// the console's code page; a character cut between two writes waits for
// its rest.
class ConsoleBuffer : public std::streambuf {
  public:
    explicit ConsoleBuffer(HANDLE console) : console_(console) { setp(bytes_, bytes_ + kSize); }
    ~ConsoleBuffer() override { Flush(); }

  protected:
    int_type overflow(int_type c) override {
        // The put area is full; emptying it first leaves room for c, and an eof c only flushes.
        if (Flush() != 0) return traits_type::eof();
        if (!traits_type::eq_int_type(c, traits_type::eof())) {
            *pptr() = traits_type::to_char_type(c);
            pbump(1);
        }
        return traits_type::not_eof(c);
    }
    int sync() override { return Flush(); }

  private:
    int Flush() {
        const std::u16string wide =
            decoder_.Decode(std::string_view(pbase(), static_cast<std::size_t>(pptr() - pbase())));
        // The put area is reset before writing, so after a failed write its bytes are dropped, not
        // retried.
        setp(bytes_, bytes_ + kSize);
        const char16_t* p = wide.data();
        std::size_t left = wide.size();
        while (left > 0) {
            DWORD written = 0;
            const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(left, 8192));
            if (!WriteConsoleW(console_, reinterpret_cast<const wchar_t*>(p), chunk, &written,
                               nullptr) ||
                written == 0)
                return -1;
            p += written;
            left -= written;
        }
        return 0;
    }

    static constexpr std::size_t kSize = 4096;
    HANDLE console_;
    char bytes_[kSize];
    Utf8Decoder decoder_;
};

bool IsConsole(HANDLE h) {
    DWORD mode = 0;
    return h != nullptr && h != INVALID_HANDLE_VALUE && GetConsoleMode(h, &mode);
}

}  // namespace

class StandardStreams::Setup {
  public:
    Setup() {
        // Bytes in and out unchanged wherever the streams lead.
        _setmode(_fileno(stdin), _O_BINARY);
        _setmode(_fileno(stdout), _O_BINARY);
        _setmode(_fileno(stderr), _O_BINARY);
        Attach(std::cout, STD_OUTPUT_HANDLE, out_, savedOut_);
        Attach(std::cerr, STD_ERROR_HANDLE, err_, savedErr_);
    }
    ~Setup() {
        Detach(std::cout, out_, savedOut_);
        Detach(std::cerr, err_, savedErr_);
    }
    Setup(const Setup&) = delete;
    Setup& operator=(const Setup&) = delete;

  private:
    static void Attach(std::ostream& stream, DWORD which, std::unique_ptr<ConsoleBuffer>& buffer,
                       std::streambuf*& saved) {
        const HANDLE h = GetStdHandle(which);
        // Only a console gets the wide buffer; elsewhere the stream's bytes go out as they are.
        if (!IsConsole(h)) return;
        // Flushing first sends earlier output through the old buffer ahead of anything new.
        stream.flush();
        buffer = std::make_unique<ConsoleBuffer>(h);
        saved = stream.rdbuf(buffer.get());
    }
    static void Detach(std::ostream& stream, std::unique_ptr<ConsoleBuffer>& buffer,
                       std::streambuf* saved) {
        if (!buffer) return;
        stream.flush();
        // The flush empties the ConsoleBuffer through sync. The old buffer goes back before the
        // ConsoleBuffer is destroyed, so the stream never points at a freed buffer.
        stream.rdbuf(saved);
        buffer.reset();
    }

    std::unique_ptr<ConsoleBuffer> out_;
    std::unique_ptr<ConsoleBuffer> err_;
    std::streambuf* savedOut_ = nullptr;
    std::streambuf* savedErr_ = nullptr;
};

StandardStreams::StandardStreams() : setup_(std::make_unique<Setup>()) {}
StandardStreams::~StandardStreams() = default;

std::vector<std::string> Utf8Arguments(int argc, char** argv) {
    int count = 0;
    wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count);
    // Without the wide command line the C library's arguments are all there is.
    if (wide == nullptr) return std::vector<std::string>(argv, argv + argc);
    std::vector<std::string> arguments;
    arguments.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) arguments.push_back(windows::Utf8(wide[i]));
    // CommandLineToArgvW returns one block that LocalFree releases.
    LocalFree(wide);
    return arguments;
}

}  // namespace tarnvik::portable
