// Decimals read exactly however many digits they have and however far
// their exponent reaches: the path ParseNumber takes where one operation
// on two exact doubles cannot give the value. Big-integer arithmetic of
// our own, so that no platform's strtod decides a digit: their rounding
// differs (Windows' is not documented at all).
#pragma once

#include <cstdint>

namespace tarnvik {

// The decimal number at p (a digit, or a point before a digit; after the
// sign) up to end: digits, an optional point and digits, an optional
// exponent. Correctly rounded to nearest, ties to even, through the
// subnormals to zero and up to infinity.
double ReadDecimalExactly(const char* p, const char* end, bool negative);

// 10^exponent correctly rounded: exact up to 10^22, +inf beyond the
// largest double, 0 below the smallest.
double PowerOfTen(std::int64_t exponent);

}  // namespace tarnvik
