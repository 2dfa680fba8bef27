// Where batch input comes from: the process's standard input for the real
// tool, a string for tests. A read error is told apart from the end of the
// input.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "portable/standard_input.h"

namespace tarnvik::cli {

class ByteSource {
  public:
    virtual ~ByteSource() = default;

    // Up to size bytes into buffer: the number read, 0 at the end of the
    // input, or -1 on a read error, with error set to what went wrong.
    virtual std::ptrdiff_t Read(char* buffer, std::size_t size, std::string& error) = 0;
};

// The process's standard input; a closed one reads as an error, not as an
// empty input.
class StandardInputSource : public ByteSource {
  public:
    std::ptrdiff_t Read(char* buffer, std::size_t size, std::string& error) override {
        return input_.Read(buffer, size, error);
    }

  private:
    portable::StandardInput input_;
};

class StringSource : public ByteSource {
  public:
    explicit StringSource(std::string_view text) : text_(text) {}
    std::ptrdiff_t Read(char* buffer, std::size_t size, std::string& error) override;

  private:
    std::string_view text_;
};

}  // namespace tarnvik::cli
