#include "core/exact_decimal.h"

#include <cstddef>
#include <utility>
#include <vector>

#include "core/number_forms.h"
#include "core/number_syntax.h"

namespace tarnvik {

namespace {

// A binary64's midpoints have at most 767 significant decimal digits, so
// any digits past 800 only tell whether the value lies above the digits
// kept: one more nonzero digit stands for all of them.
constexpr std::size_t kMostDigits = 800;

// Beyond these a value is certainly infinite or certainly zero:
// 10^309 > DBL_MAX, and 10^-324 is below half the smallest subnormal.
constexpr std::int64_t kInfiniteDecade = 309;
constexpr std::int64_t kZeroDecade = -324;

constexpr double kExactPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                        1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                        1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
constexpr std::int64_t kLargestExactPower = 22;

using number_syntax::detail::IsDigit;

// An unsigned integer of any size, in 32-bit limbs, least significant
// first, with no zero limb on top.
class BigUnsigned {
  public:
    bool IsZero() const { return limbs_.empty(); }

    // this = this * factor + add
    void MultiplyAdd(std::uint32_t factor, std::uint32_t add) {
        std::uint64_t carry = add;
        for (std::uint32_t& limb : limbs_) {
            const std::uint64_t v = std::uint64_t{limb} * factor + carry;
            limb = static_cast<std::uint32_t>(v);
            carry = v >> 32;
        }
        if (carry != 0) limbs_.push_back(static_cast<std::uint32_t>(carry));
    }

    void MultiplyByPowerOfTen(std::int64_t exponent) {
        for (; exponent >= 9; exponent -= 9) MultiplyAdd(1000000000, 0);
        std::uint32_t rest = 1;
        for (; exponent > 0; --exponent) rest *= 10;
        MultiplyAdd(rest, 0);
    }

    std::size_t BitLength() const {
        if (limbs_.empty()) return 0;
        std::size_t bits = 32 * (limbs_.size() - 1);
        for (std::uint32_t top = limbs_.back(); top != 0; top >>= 1) ++bits;
        return bits;
    }

    bool Bit(std::size_t i) const {
        const std::size_t limb = i / 32;
        return limb < limbs_.size() && ((limbs_[limb] >> (i % 32)) & 1) != 0;
    }

    // Bits [from, from + 64) as an integer.
    std::uint64_t Bits64(std::size_t from) const {
        std::uint64_t v = 0;
        for (std::size_t i = 64; i-- > 0;) v = (v << 1) | (Bit(from + i) ? 1 : 0);
        return v;
    }

    // Whether any bit below the given one is set.
    bool AnyBitBelow(std::size_t bit) const {
        for (std::size_t i = 0; i < limbs_.size() && 32 * i < bit; ++i) {
            const std::size_t bits = bit - 32 * i;
            const std::uint32_t mask = bits >= 32 ? 0xFFFFFFFFu : (std::uint32_t{1} << bits) - 1;
            if ((limbs_[i] & mask) != 0) return true;
        }
        return false;
    }

    void ShiftLeft(std::size_t bits) {
        if (limbs_.empty()) return;
        const std::size_t whole = bits / 32;
        const unsigned part = static_cast<unsigned>(bits % 32);
        if (part != 0) {
            std::uint32_t carry = 0;
            for (std::uint32_t& limb : limbs_) {
                const std::uint32_t next = limb >> (32 - part);
                limb = (limb << part) | carry;
                carry = next;
            }
            if (carry != 0) limbs_.push_back(carry);
        }
        limbs_.insert(limbs_.begin(), whole, 0);
    }

    // this / divisor for a quotient below 2^64, and whether a remainder
    // is left: schoolbook division a 32-bit digit at a time, each digit
    // estimated from the top two and corrected at most twice (Knuth's
    // algorithm D), so a long mantissa costs a few passes, not 64.
    std::uint64_t DivideSmallQuotient(const BigUnsigned& divisor, bool& remainder) const {
        constexpr std::uint64_t kBase = std::uint64_t{1} << 32;
        const std::vector<std::uint32_t>& v = divisor.limbs_;
        const std::size_t n = v.size();
        if (limbs_.size() < n) {
            remainder = !IsZero();
            return 0;
        }
        if (n == 1) {
            std::uint64_t q = 0, r = 0;
            for (std::size_t i = limbs_.size(); i-- > 0;) {
                const std::uint64_t cur = (r << 32) | limbs_[i];
                q = (q << 32) | (cur / v[0]);
                r = cur % v[0];
            }
            remainder = r != 0;
            return q;
        }
        // Both shifted so that the divisor's top limb has its top bit set,
        // which keeps each estimate at most two above the true digit.
        int shift = 0;
        for (std::uint32_t top = v.back(); (top & 0x80000000u) == 0; top <<= 1) ++shift;
        const auto shifted = [shift](const std::vector<std::uint32_t>& x, std::size_t size) {
            std::vector<std::uint32_t> out(size, 0);
            for (std::size_t i = 0; i < x.size(); ++i) {
                const std::uint64_t wide = std::uint64_t{x[i]} << shift;
                out[i] |= static_cast<std::uint32_t>(wide);
                if (i + 1 < size) out[i + 1] |= static_cast<std::uint32_t>(wide >> 32);
            }
            return out;
        };
        const std::vector<std::uint32_t> vn = shifted(v, n);
        std::vector<std::uint32_t> un = shifted(limbs_, limbs_.size() + 1);
        const std::size_t m = limbs_.size() - n;
        std::uint64_t q = 0;
        for (std::size_t j = m + 1; j-- > 0;) {
            const std::uint64_t top = (std::uint64_t{un[j + n]} << 32) | un[j + n - 1];
            std::uint64_t qhat = top / vn[n - 1];
            std::uint64_t rhat = top % vn[n - 1];
            while (qhat >= kBase || qhat * vn[n - 2] > ((rhat << 32) | un[j + n - 2])) {
                --qhat;
                rhat += vn[n - 1];
                if (rhat >= kBase) break;
            }
            // un[j .. j+n] -= qhat * vn, then added back once if that
            // went below zero.
            std::uint64_t carry = 0;
            std::int64_t borrow = 0;
            for (std::size_t i = 0; i < n; ++i) {
                const std::uint64_t product = qhat * vn[i] + carry;
                carry = product >> 32;
                const std::int64_t t = std::int64_t{un[i + j]} - borrow -
                                       static_cast<std::int64_t>(product & 0xFFFFFFFFu);
                un[i + j] = static_cast<std::uint32_t>(t);
                borrow = t < 0 ? 1 : 0;
            }
            const std::int64_t t =
                std::int64_t{un[j + n]} - borrow - static_cast<std::int64_t>(carry);
            un[j + n] = static_cast<std::uint32_t>(t);
            if (t < 0) {
                --qhat;
                std::uint64_t sum = 0;
                for (std::size_t i = 0; i < n; ++i) {
                    sum = std::uint64_t{un[i + j]} + vn[i] + (sum >> 32);
                    un[i + j] = static_cast<std::uint32_t>(sum);
                }
                un[j + n] += static_cast<std::uint32_t>(sum >> 32);
            }
            q = (q << 32) | qhat;
        }
        remainder = false;
        for (std::size_t i = 0; i < n; ++i) remainder = remainder || un[i] != 0;
        return q;
    }

  private:
    std::vector<std::uint32_t> limbs_;
};

// digits * 10^exponent, digits of decimalDigits digits, rounded once.
double RoundDecimal(BigUnsigned digits, std::size_t decimalDigits, std::int64_t exponent,
                    bool negative) {
    if (digits.IsZero()) return negative ? -0.0 : 0.0;
    const std::int64_t decade =
        static_cast<std::int64_t>(decimalDigits) + exponent;  // value < 10^decade
    if (decade - 1 >= kInfiniteDecade) return RoundBinary(1, 2000, false, negative);
    if (decade < kZeroDecade) return negative ? -0.0 : 0.0;

    if (exponent >= 0) {
        // An integer: its top 64 bits and whether any bit below them is set.
        digits.MultiplyByPowerOfTen(exponent);
        const std::size_t length = digits.BitLength();
        if (length <= 64) return RoundBinary(digits.Bits64(0), 0, false, negative);
        const std::size_t dropped = length - 64;
        return RoundBinary(digits.Bits64(dropped), static_cast<std::int64_t>(dropped),
                           digits.AnyBitBelow(dropped), negative);
    }

    // A quotient digits / 10^k, scaled so that its first bit is bit 62
    // or 63, and whether a remainder is left.
    BigUnsigned divisor;
    divisor.MultiplyAdd(0, 1);
    divisor.MultiplyByPowerOfTen(-exponent);
    const std::int64_t scale = 63 - static_cast<std::int64_t>(digits.BitLength()) +
                               static_cast<std::int64_t>(divisor.BitLength());
    if (scale > 0) digits.ShiftLeft(static_cast<std::size_t>(scale));
    if (scale < 0) divisor.ShiftLeft(static_cast<std::size_t>(-scale));
    bool remainder = false;
    const std::uint64_t quotient = digits.DivideSmallQuotient(divisor, remainder);
    return RoundBinary(quotient, -scale, remainder, negative);
}

}  // namespace

double ReadDecimalExactly(const char* p, const char* end, bool negative) {
    BigUnsigned digits;
    std::size_t kept = 0;
    std::int64_t exponent = 0;  // the power of ten that scales digits
    bool dropped = false;       // a nonzero digit past the kept ones
    std::uint32_t chunk = 0;    // up to nine digits not yet in digits
    std::uint32_t chunkScale = 1;
    const auto take = [&](char c) {
        chunk = chunk * 10 + static_cast<std::uint32_t>(c - '0');
        chunkScale *= 10;
        if (chunkScale == 1000000000) {
            digits.MultiplyAdd(chunkScale, chunk);
            chunk = 0;
            chunkScale = 1;
        }
        ++kept;
    };
    bool point = false;
    for (; p != end; ++p) {
        if (*p == '.' && !point) {
            point = true;
            continue;
        }
        if (!IsDigit(*p)) break;
        if (kept == 0 && *p == '0') {
            if (point) --exponent;  // a zero after the point counts only as a place
        } else if (kept < kMostDigits) {
            take(*p);
            if (point) --exponent;
        } else {
            dropped = dropped || *p != '0';
            if (!point) ++exponent;
        }
    }
    if (dropped) {
        take('1');
        --exponent;
    }
    digits.MultiplyAdd(chunkScale, chunk);
    number_syntax::detail::ScanExponent<true>(p, end, 'e', exponent);
    return RoundDecimal(std::move(digits), kept, exponent, negative);
}

double PowerOfTen(std::int64_t exponent) {
    if (exponent >= 0 && exponent <= kLargestExactPower) return kExactPowersOfTen[exponent];
    // One correctly rounded division of two exact doubles.
    if (exponent < 0 && exponent >= -kLargestExactPower) return 1.0 / kExactPowersOfTen[-exponent];
    BigUnsigned one;
    one.MultiplyAdd(0, 1);
    return RoundDecimal(std::move(one), 1, exponent, false);
}

}  // namespace tarnvik
