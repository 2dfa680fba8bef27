// The common logarithm and the decades around a number, for logarithmic
// chart axes, with the same bits on every platform: C libraries' log10
// differ in the last bit, and a chart must be the same everywhere.
#pragma once

namespace tarnvik {

// log10(x) within about one unit in the last place, exact for the powers
// of ten down to the smallest normal double; -inf for 0, NaN below 0,
// +inf for +inf, and a NaN for a NaN.
double Log10(double x);

// For a finite x > 0: the largest e with 10^e <= x, and the smallest e
// with 10^e >= x (10^e correctly rounded, as PowerOfTen gives it).
int DecadeAtOrBelow(double x);
int DecadeAtOrAbove(double x);

}  // namespace tarnvik
