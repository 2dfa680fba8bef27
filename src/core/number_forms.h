// The values of the numbers ParseNumber reads besides short decimals: NaNs,
// hexadecimal numbers and the binary rounding of long decimals, exact and with the same bits on
// every platform (C libraries differ in the sign and payload of a NaN and in rounding hexadecimal
// subnormals). Where such a number ends is the scan's (core/number_syntax.h).
#pragma once

#include <cstdint>

namespace tarnvik {

// A quiet NaN. The chars of "nan(chars)" in [payload, payloadEnd) (null:
// none given) carry their low 51 bits as the payload where they read as an
// unsigned number (hex, octal or decimal), as glibc's strtod gives it.
double NaNValue(const char* payload, const char* payloadEnd, bool negative);

// mantissa * 2^exponent, sticky telling whether nonzero digits past the
// mantissa were dropped, correctly rounded to nearest, ties to even,
// through the subnormals to zero and up to infinity: a hexadecimal
// number's value, and the last step of an exact decimal reading.
double RoundBinary(std::uint64_t mantissa, std::int64_t exponent, bool sticky, bool negative);

}  // namespace tarnvik
