/*
 * Reads standard input from descriptor 0 with read(2), checking once, at construction, whether
 * that descriptor is open.
 */
#include "portable/standard_input.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "portable/error_text.h"

namespace tarnvik::portable {

class StandardInput::Source {
  public:
    // -1 for a closed standard input: read(2) then fails with EBADF.
    int fd = fcntl(0, F_GETFD) == -1 ? -1 : 0;
};

StandardInput::StandardInput() : source_(std::make_unique<Source>()) {}
StandardInput::~StandardInput() = default;

std::ptrdiff_t StandardInput::Read(char* buffer, std::size_t size, std::string& error) {
    for (;;) {
        const ssize_t n = ::read(source_->fd, buffer, size);
        if (n >= 0) return n;
        // A read interrupted by a signal is tried again, so only a real fault returns -1.
        if (errno == EINTR) continue;
        error = ErrorText(errno);
        return -1;
    }
}

}  // namespace tarnvik::portable
