/*
 * Returns the version fixed at build time by TARNVIK_VERSION; building without that macro fails.
 */
#include "frontend/program_version.h"

#ifndef TARNVIK_VERSION
#error "TARNVIK_VERSION must name the project version"
#endif

namespace tarnvik::frontend {

std::string_view ProgramVersion() {
    return TARNVIK_VERSION;
}

}  // namespace tarnvik::frontend
