#include "core/decimal_logarithm.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

#include "core/exact_decimal.h"

namespace tarnvik {

namespace {

// log10(2) and 1/ln(10), each split into a high part with trailing zero
// bits, so that its products with small integers and with a number of 21
// significant bits are exact, and the rest.
constexpr double kLog10TwoHigh = 3.01029995663611771306e-01;     // 0x3FD34413509F6000
constexpr double kLog10TwoLow = 3.69423907715893078616e-13;      // 0x3D59FEF311F12B36
constexpr double kInverseLn10High = 4.34294481878168880939e-01;  // 0x3FDBCB7B15200000
constexpr double kInverseLn10Low = 2.50829467116452752298e-11;   // 0x3DBB9438CA9AADD5

// The minimax coefficients of fdlibm's logarithm: ln(1+f) = 2s + s*R(s*s)
// with s = f/(2+f), for |s| <= 0.1716.
constexpr double kLg1 = 6.666666666666735130e-01;
constexpr double kLg2 = 3.999999999940941908e-01;
constexpr double kLg3 = 2.857142874366239149e-01;
constexpr double kLg4 = 2.222219843214978396e-01;
constexpr double kLg5 = 1.818357216161805012e-01;
constexpr double kLg6 = 1.531383769920937332e-01;
constexpr double kLg7 = 1.479819860511658591e-01;

std::uint64_t Bits(double x) {
    std::uint64_t b = 0;
    std::memcpy(&b, &x, sizeof b);
    return b;
}

double FromBits(std::uint64_t b) {
    double x = 0;
    std::memcpy(&x, &b, sizeof x);
    return x;
}

// ln(1+f) - (f - f*f/2) for 1+f in [sqrt(2)/2, sqrt(2)]: the small part of
// the logarithm, which the caller adds to the exact-ish f - f*f/2.
double LogTail(double f) {
    const double s = f / (2.0 + f);
    const double z = s * s;
    const double w = z * z;
    const double odd = w * (kLg2 + w * (kLg4 + w * kLg6));
    const double even = z * (kLg1 + w * (kLg3 + w * (kLg5 + w * kLg7)));
    return s * (0.5 * f * f + (even + odd));
}

}  // namespace

double Log10(double x) {
    if (std::isnan(x)) return x;
    if (x < 0.0) return std::numeric_limits<double>::quiet_NaN();
    if (x == 0.0) return -std::numeric_limits<double>::infinity();
    if (std::isinf(x)) return x;

    // x = m * 2^k with m in [sqrt(2)/2, sqrt(2)), subnormals made normal
    // by an exact scaling first.
    int k = 0;
    double normal = x;
    if (normal < 0x1p-1022) {
        normal *= 0x1p54;
        k = -54;
    }
    const std::uint64_t bits = Bits(normal);
    k += static_cast<int>(bits >> 52) - 1023;
    double m = FromBits((bits & 0x000FFFFFFFFFFFFFull) | 0x3FF0000000000000ull);  // [1, 2)
    if (m > 1.4142135623730951) {
        m *= 0.5;
        ++k;
    }
    // log10(x) = k*log10(2) + ln(m)/ln(10), the sum kept in two parts
    // (FreeBSD's e_log10.c): ln(m) as hi + lo with hi of 21 bits, so that
    // its product with the high part of 1/ln(10) is exact.
    const double y = k;
    const double f = m - 1.0;  // exact
    const double halfSquare = 0.5 * f * f;
    const double hi = FromBits(Bits(f - halfSquare) & 0xFFFFFFFF00000000ull);
    const double lo = (f - hi) - halfSquare + LogTail(f);
    double high = hi * kInverseLn10High;
    const double y2 = y * kLog10TwoHigh;
    double low = y * kLog10TwoLow + (lo + hi) * kInverseLn10Low + lo * kInverseLn10High;
    const double w = y2 + high;
    low += (y2 - w) + high;
    high = w;
    const double result = low + high;

    // A power of ten has its exponent as its logarithm, exactly; a
    // subnormal one is too far from its power for that.
    const double nearest = std::nearbyint(result);
    if (k > -1023 && std::fabs(result - nearest) < 1e-9 &&
        PowerOfTen(static_cast<std::int64_t>(nearest)) == x)
        return nearest;
    return result;
}

int DecadeAtOrBelow(double x) {
    int e = static_cast<int>(std::floor(Log10(x)));
    while (PowerOfTen(e) > x) --e;
    while (PowerOfTen(e + 1) <= x) ++e;
    return e;
}

int DecadeAtOrAbove(double x) {
    int e = static_cast<int>(std::ceil(Log10(x)));
    while (PowerOfTen(e) < x) ++e;
    while (PowerOfTen(e - 1) >= x) --e;
    return e;
}

}  // namespace tarnvik
