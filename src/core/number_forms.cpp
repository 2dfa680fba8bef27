#include "core/number_forms.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace tarnvik {

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

double FromBits(std::uint64_t bits) {
    double d;
    std::memcpy(&d, &bits, sizeof d);
    return d;
}

// strtoull with base 0 ("0x" hex, leading 0 octal, else decimal, saturating)
// over all of [p, end); false unless it takes every character.
bool ReadWholeUnsigned(const char* p, const char* end, std::uint64_t& value) {
    int base = 10;
    if (end - p > 2 && *p == '0' && (p[1] | 0x20) == 'x') {
        base = 16;
        p += 2;
    } else if (p != end && *p == '0') {
        base = 8;
    }
    value = 0;
    bool overflow = false;
    for (; p != end; ++p) {
        const char lower = static_cast<char>(*p | 0x20);
        const int digit = IsDigit(*p)                    ? *p - '0'
                          : lower >= 'a' && lower <= 'z' ? lower - 'a' + 10
                                                         : 99;
        if (digit >= base) return false;
        const auto b = static_cast<std::uint64_t>(base);
        if (value > (UINT64_MAX - static_cast<std::uint64_t>(digit)) / b) overflow = true;
        value = value * b + static_cast<std::uint64_t>(digit);
    }
    if (overflow) value = UINT64_MAX;
    return true;
}

}  // namespace

double NaNValue(const char* payload, const char* payloadEnd, bool negative) {
    constexpr std::uint64_t kSign = std::uint64_t{1} << 63;
    std::uint64_t bits = 0x7FF8000000000000;  // the quiet NaN
    std::uint64_t value = 0;
    if (payload != nullptr && ReadWholeUnsigned(payload, payloadEnd, value))
        bits |= value & 0x7FFFFFFFFFFFF;
    return FromBits(negative ? bits | kSign : bits);
}

// Rounded once: overflow gives infinity and underflow the subnormals and
// zero.
double RoundBinary(std::uint64_t m, std::int64_t exponent, bool sticky, bool negative) {
    constexpr std::uint64_t kSign = std::uint64_t{1} << 63;
    if (m == 0) return FromBits(negative ? kSign : 0);
    int length = 0;  // bits in m
    while (length < 64 && (m >> length) != 0) ++length;
    const std::int64_t top = exponent + length - 1;  // m * 2^exponent is in [2^top, 2^(top+1))
    std::uint64_t bits = 0x7FF0000000000000;         // infinity
    if (top <= 1023) {
        // Bits the result keeps: 53, fewer for a subnormal, none below.
        const std::int64_t precision = top >= -1022 ? 53 : std::max<std::int64_t>(top + 1075, -1);
        std::uint64_t kept = 0;
        if (precision >= 0) {
            const int shift = length - static_cast<int>(precision);
            if (shift <= 0) {
                kept = m << -shift;
            } else {
                kept = shift == 64 ? 0 : m >> shift;
                const std::uint64_t rest = shift == 64 ? m : m & ((std::uint64_t{1} << shift) - 1);
                const std::uint64_t half = std::uint64_t{1} << (shift - 1);
                if (rest > half || (rest == half && (sticky || (kept & 1) != 0))) ++kept;
            }
        }
        if (top >= -1022) {
            // kept is 2^52 .. 2^53; rounding up to 2^53 moves to the next binade.
            std::int64_t biased = top + 1023;
            if (kept >> 53) {
                kept >>= 1;
                ++biased;
            }
            if (biased < 2047)
                bits = (static_cast<std::uint64_t>(biased) << 52) |
                       (kept & ((std::uint64_t{1} << 52) - 1));
        } else {
            bits = kept;  // a subnormal; rounding up to 2^52 gives the smallest normal
        }
    }
    return FromBits(negative ? bits | kSign : bits);
}

}  // namespace tarnvik
