// Who made the programs and on what terms: the lines every program prints
// after its name and version (--version), the same in each.
#pragma once

namespace tarnvik::frontend {

inline constexpr const char* kLicenceNotice =
    "Copyright (c) 2026 The Tarnvik Calculator developers\n"
    "MIT licence: free to use, copy, modify and distribute; no warranty.\n";

}  // namespace tarnvik::frontend
