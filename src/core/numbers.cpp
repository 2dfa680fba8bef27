#include "core/numbers.h"

#include <cmath>
#include <cstdint>

#include "core/exact_decimal.h"
#include "core/number_forms.h"
#include "core/number_syntax.h"

namespace tarnvik {

namespace {

// Every power of ten a double holds exactly.
constexpr double kExactPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                        1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                        1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
constexpr int kLargestExactPower = 22;

// Integers up to 2^53 are exact doubles; a mantissa of 19 digits still fits
// the 64-bit integer it is gathered in.
constexpr std::uint64_t kLargestExactInteger = std::uint64_t{1} << 53;
constexpr int kMostMantissaDigits = 19;

// A plain decimal text with at most 19 significant digits whose value is an
// integer m <= 2^53 times 10^e with |e| <= 22 is exact with one correctly
// rounded multiplication or division of two exact doubles (Clinger). That
// covers whatever users type into the boxes; longer decimals and far
// exponents are read exactly with big integers.
class ValueReader {
  public:
    static constexpr bool kGathersValue = true;

    explicit ValueReader(std::string_view text) : text_(text) {}

    double None() const { return 0.0; }
    double Decimal(const char* end, bool negative, std::uint64_t mantissa, std::ptrdiff_t digits,
                   std::int64_t exponent) const {
        if (digits > kMostMantissaDigits) return Exactly(end, negative);
        if (mantissa == 0) return negative ? -0.0 : 0.0;
        if (mantissa > kLargestExactInteger) return Exactly(end, negative);
        double value = static_cast<double>(mantissa);
        if (exponent < 0) {
            if (exponent < -kLargestExactPower) return Exactly(end, negative);
            value /= kExactPowersOfTen[-exponent];
        } else if (exponent <= kLargestExactPower) {
            value *= kExactPowersOfTen[exponent];
        } else {
            // A short mantissa takes the surplus power exactly: 12e25 is
            // 12000 * 1e22.
            if (exponent > 2 * kLargestExactPower) return Exactly(end, negative);
            const double scaled = value * kExactPowersOfTen[exponent - kLargestExactPower];
            if (scaled >= static_cast<double>(kLargestExactInteger)) return Exactly(end, negative);
            value = scaled * kExactPowersOfTen[kLargestExactPower];
        }
        return negative ? -value : value;
    }
    double Hex(const char*, bool negative, std::uint64_t mantissa, std::int64_t exponent,
               bool sticky) const {
        return RoundBinary(mantissa, exponent, sticky, negative);
    }
    double Infinity(const char*, bool negative) const { return negative ? -HUGE_VAL : HUGE_VAL; }
    double NaN(const char*, bool negative, const char* payload, const char* payloadEnd) const {
        return NaNValue(payload, payloadEnd, negative);
    }

  private:
    // The exact reading starts at the number's first digit or point, past
    // the blanks and the sign the scan skipped.
    double Exactly(const char* end, bool negative) const {
        const char* p = text_.data();
        while (number_syntax::detail::IsCSpace(*p)) ++p;
        if (*p == '+' || *p == '-') ++p;
        return ReadDecimalExactly(p, end, negative);
    }

    std::string_view text_;  // all of it, for the exact reading
};

// Where the number ends, as an offset from the text's start.
class LengthReader {
  public:
    static constexpr bool kGathersValue = false;

    explicit LengthReader(std::string_view text) : begin_(text.data()) {}

    std::size_t None() const { return 0; }
    std::size_t Decimal(const char* end, bool, std::uint64_t, std::ptrdiff_t, std::int64_t) const {
        return Past(end);
    }
    std::size_t Hex(const char* end, bool, std::uint64_t, std::int64_t, bool) const {
        return Past(end);
    }
    std::size_t Infinity(const char* end, bool) const { return Past(end); }
    std::size_t NaN(const char* end, bool, const char*, const char*) const { return Past(end); }

  private:
    std::size_t Past(const char* end) const { return static_cast<std::size_t>(end - begin_); }

    const char* begin_;
};

}  // namespace

double ParseNumber(std::string_view text) {
    return number_syntax::ScanNumber(text, ValueReader(text));
}

std::size_t NumberLength(std::string_view text) {
    return number_syntax::ScanNumber(text, LengthReader(text));
}

bool ReadsWhole(std::string_view text) {
    const std::size_t length = NumberLength(text);
    if (length == 0) return false;
    for (const char c : text.substr(length))
        if (!number_syntax::detail::IsCSpace(c)) return false;
    return true;
}

void CommasToPoints(std::string& text) {
    for (char& c : text)
        if (c == ',') c = '.';
}

}  // namespace tarnvik
