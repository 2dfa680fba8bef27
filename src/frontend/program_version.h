// The program's version ("3.3.0"), compiled into the library once so that
// every driver prints the same one: on --version, in the sizing sheet.
#pragma once

#include <string_view>

namespace tarnvik::frontend {

std::string_view ProgramVersion();

}  // namespace tarnvik::frontend
