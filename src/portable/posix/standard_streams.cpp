#include "portable/standard_streams.h"

namespace tarnvik::portable {

// POSIX streams are bytes already, and arguments are what the user typed.
class StandardStreams::Setup {};

StandardStreams::StandardStreams() = default;
StandardStreams::~StandardStreams() = default;

std::vector<std::string> Utf8Arguments(int argc, char** argv) {
    return std::vector<std::string>(argv, argv + argc);
}

}  // namespace tarnvik::portable
