// The first lines of the window's --help, the same in every window driver:
// what the program is and the options every one of them takes. Each driver
// adds what is its own (the toolkit's options, what it needs to start).
#pragma once

namespace tarnvik::frontend {

inline constexpr const char* kWindowHelpHead =
    "Usage: tarnvik [OPTION]...\n"
    "Tarnvik Calculator: the flows and velocities an insertion flow sensor can\n"
    "measure in a pipe, for a sensor type, pipe, gas, unit and reference conditions.\n"
    "\n"
    "Options:\n"
    "  -h, --help     show this help and exit\n"
    "      --version  show the version and licence and exit\n"
    "\n";

}  // namespace tarnvik::frontend
