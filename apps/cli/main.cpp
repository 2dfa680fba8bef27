// tarnvik-calc: the calculator window's behaviour on the command line.
#include <clocale>
#include <cstdio>
#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "cli/byte_source.h"
#include "cli/command_line.h"
#include "portable/standard_streams.h"

int main(int argc, char** argv) {
    // Taken before anything else can open a file in its place.
    tarnvik::cli::StandardInputSource in;

    // The desktop's locale is taken on purpose, as the window toolkit does,
    // so that the tests can prove every number is read and written with
    // the "C" locale's rules whatever the user's locale is.
    std::setlocale(LC_ALL, "");
    std::ios::sync_with_stdio(false);
#ifdef __EMSCRIPTEN__
    // Under node every write of the C library's small stdout buffer is a
    // call out of WebAssembly into node's file system; a batch writes
    // megabytes. The output is flushed before every read of the input as
    // before, so an answer never waits for more input.
    static char outputBuffer[std::size_t{64} << 10];
    std::setvbuf(stdout, outputBuffer, _IOFBF, sizeof outputBuffer);
#endif
    const tarnvik::portable::StandardStreams streams;

    std::vector<std::string> arguments = tarnvik::portable::Utf8Arguments(argc, argv);
    std::vector<const char*> pointers;
    for (const std::string& a : arguments) pointers.push_back(a.c_str());
    pointers.push_back(nullptr);

    try {
        return tarnvik::cli::RunCommandLine(static_cast<int>(arguments.size()), pointers.data(), in,
                                            std::cout, std::cerr);
    } catch (const std::exception& e) {
        std::cerr << "tarnvik-calc: " << e.what() << '\n';
        return tarnvik::cli::kExitSomeFailed;
    }
}
