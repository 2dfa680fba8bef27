// The process's standard streams and arguments as the drivers expect them
// on every platform: the bytes they write reach a file or pipe unchanged
// (Windows' C library would turn "\n" into "\r\n"), text shown on a
// console is UTF-8, and the arguments are UTF-8 (Windows passes them to
// main() in the legacy code page, which loses most characters).
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace tarnvik::portable {

// Sets up std::cout and std::cerr for as long as it lives; on POSIX
// there is nothing to set up. Make it after std::ios::sync_with_stdio,
// and before the first output.
class StandardStreams {
  public:
    StandardStreams();
    ~StandardStreams();
    StandardStreams(const StandardStreams&) = delete;
    StandardStreams& operator=(const StandardStreams&) = delete;

  private:
    class Setup;
    std::unique_ptr<Setup> setup_;
};

// The program's arguments, argv[0] included, as UTF-8.
std::vector<std::string> Utf8Arguments(int argc, char** argv);

}  // namespace tarnvik::portable
