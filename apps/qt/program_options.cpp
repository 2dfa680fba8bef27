/*
 * Handles the options that print something and exit without needing a display, and rejects any
 * argument the application left unused. Both functions return an exit status to return at once, or
 * nullopt to carry on.
 */
#include "program_options.h"

#include <string>
#include <string_view>

#include "frontend/licence_notice.h"
#include "frontend/program_version.h"
#include "frontend/window_help.h"

namespace tarnvik::qt {

namespace {

// After the lines every window driver prints.
constexpr const char* kQtHelp =
    "Qt's standard options are accepted too, for example -platform NAME,\n"
    "-display DISPLAY (X11) and -style NAME.\n"
    "\n"
    "The window needs a display (DISPLAY or WAYLAND_DISPLAY). Without one it says\n"
    "so and exits with status 1; xvfb-run starts it on a virtual display, and\n"
    "tarnvik-calc gives the same results on the command line.\n"
    "Exit status: 0 when the window was closed, 1 without a display, 2 for an\n"
    "unknown argument.\n";

}  // namespace

std::optional<int> HandleInformationOptions(int argc, char** argv, std::FILE* out) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        // Nothing after "--" counts as an information option. The first --help, -h or --version
        // found wins.
        if (arg == "--") break;
        if (arg == "--help" || arg == "-h") {
            std::fputs(frontend::kWindowHelpHead, out);
            std::fputs(kQtHelp, out);
            // The status is 1 when flushing or writing the text failed, so the printed text cannot
            // silently be lost.
            return std::fflush(out) == 0 && !std::ferror(out) ? 0 : 1;
        }
        if (arg == "--version") {
            const std::string line = "tarnvik " + std::string(frontend::ProgramVersion()) + "\n";
            std::fputs(line.c_str(), out);
            std::fputs(frontend::kLicenceNotice, out);
            return std::fflush(out) == 0 && !std::ferror(out) ? 0 : 1;
        }
    }
    return std::nullopt;
}

std::optional<int> RejectLeftoverArguments(int argc, char** argv, std::FILE* err) {
    // argc of 1 leaves only the program name. Otherwise only the first leftover argument is named
    // in the message.
    if (argc <= 1) return std::nullopt;
    std::fprintf(err, "tarnvik: unknown argument \"%s\" (tarnvik --help lists the options)\n",
                 argv[1]);
    return 2;
}

}  // namespace tarnvik::qt
