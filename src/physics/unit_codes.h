// The integer codes of the ten flow units (the window's UnitCode): what the
// unit radios select, what ProcessConditions carries, and what the flow
// engine scales by.
#pragma once

namespace tarnvik::unit_code {

inline constexpr int kM3PerH = 14;
inline constexpr int kM3PerMin = 15;
inline constexpr int kLPerMin = 16;
inline constexpr int kLPerS = 17;
inline constexpr int kCfm = 18;
inline constexpr int kKgPerS = 46;
inline constexpr int kKgPerH = 52;
inline constexpr int kKgPerMin = 53;
inline constexpr int kTPerH = 117;
inline constexpr int kLbPerH = 118;

}  // namespace tarnvik::unit_code
