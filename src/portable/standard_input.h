// The process's standard input as bytes, whatever it is: a file, a pipe,
// or on Windows also a console, whose typed text arrives as UTF-8 with
// "\n" line ends.
#pragma once

#include <cstddef>
#include <memory>
#include <string>

namespace tarnvik::portable {

class StandardInput {
  public:
    // Looks once at what the standard input is: a closed one must read as
    // an error, even if a file opened later takes its place.
    StandardInput();
    ~StandardInput();
    StandardInput(const StandardInput&) = delete;
    StandardInput& operator=(const StandardInput&) = delete;

    // Up to size bytes into buffer: the number read, 0 at the end of the
    // input, or -1 on a read error, with error set to what went wrong
    // (portable/error_text.h).
    std::ptrdiff_t Read(char* buffer, std::size_t size, std::string& error);

  private:
    class Source;
    std::unique_ptr<Source> source_;
};

}  // namespace tarnvik::portable
