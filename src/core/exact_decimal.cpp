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

    void ShiftRightOne() {
        for (std::size_t i = 0; i < limbs_.size(); ++i) {
            limbs_[i] >>= 1;
            if (i + 1 < limbs_.size()) limbs_[i] |= limbs_[i + 1] << 31;
        }
        Trim();
    }

    int Compare(const BigUnsigned& other) const {
        if (limbs_.size() != other.limbs_.size())
            return limbs_.size() < other.limbs_.size() ? -1 : 1;
        for (std::size_t i = limbs_.size(); i-- > 0;)
            if (limbs_[i] != other.limbs_[i]) return limbs_[i] < other.limbs_[i] ? -1 : 1;
        return 0;
    }

    // this -= other, for other <= this.
    void Subtract(const BigUnsigned& other) {
        std::int64_t borrow = 0;
        for (std::size_t i = 0; i < limbs_.size(); ++i) {
            std::int64_t v = std::int64_t{limbs_[i]} - borrow -
                             (i < other.limbs_.size() ? std::int64_t{other.limbs_[i]} : 0);
            borrow = v < 0 ? 1 : 0;
            if (v < 0) v += std::int64_t{1} << 32;
            limbs_[i] = static_cast<std::uint32_t>(v);
        }
        Trim();
    }

  private:
    void Trim() {
        while (!limbs_.empty() && limbs_.back() == 0) limbs_.pop_back();
    }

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

    // A quotient digits / 10^k: 64 bits of it by long division, scaled so
    // that the first quotient bit is bit 62 or 63, and whether a remainder
    // is left.
    BigUnsigned divisor;
    divisor.MultiplyAdd(0, 1);
    divisor.MultiplyByPowerOfTen(-exponent);
    const std::int64_t scale = 63 - static_cast<std::int64_t>(digits.BitLength()) +
                               static_cast<std::int64_t>(divisor.BitLength());
    if (scale > 0) digits.ShiftLeft(static_cast<std::size_t>(scale));
    if (scale < 0) divisor.ShiftLeft(static_cast<std::size_t>(-scale));
    divisor.ShiftLeft(63);
    std::uint64_t quotient = 0;
    for (int bit = 63; bit >= 0; --bit) {
        if (digits.Compare(divisor) >= 0) {
            digits.Subtract(divisor);
            quotient |= std::uint64_t{1} << bit;
        }
        divisor.ShiftRightOne();
    }
    return RoundBinary(quotient, -scale, !digits.IsZero(), negative);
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
