/*
 * Serves a string as batch input for tests: each read copies the next bytes and consumes them,
 * ending with 0.
 */
#include "cli/byte_source.h"

#include <algorithm>
#include <cstring>

namespace tarnvik::cli {

std::ptrdiff_t StringSource::Read(char* buffer, std::size_t size, std::string&) {
    const std::size_t n = std::min(size, text_.size());
    std::memcpy(buffer, text_.data(), n);
    text_.remove_prefix(n);
    return static_cast<std::ptrdiff_t>(n);
}

}  // namespace tarnvik::cli
