#include "core/numbers.h"

#include <locale.h>

#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "core/number_forms.h"
#include "core/number_syntax.h"

namespace tarnvik {

namespace {

using number_syntax::Form;
using number_syntax::ScannedNumber;

// One immutable "C" locale object for the life of the process.
locale_t CLocale() {
    static const locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return c;
}

// Every power of ten a double holds exactly.
constexpr double kExactPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                        1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                        1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
constexpr int kLargestExactPower = 22;

// Integers up to 2^53 are exact doubles; a mantissa of 19 digits still fits
// the 64-bit integer it is gathered in.
constexpr std::uint64_t kLargestExactInteger = std::uint64_t{1} << 53;
constexpr int kMostMantissaDigits = 19;

// The C library's reading, for the decimals the exact path leaves: more
// than 19 significant digits, or powers of ten a double does not hold.
// glibc and musl (the browser build's) both round these correctly, so they
// agree. strtod needs a terminated string; a NUL byte inside the text ends
// the number just as it would end the box's C string.
double ParseWithCLibrary(std::string_view text) {
    char local[128];
    if (text.size() < sizeof local) {
        std::memcpy(local, text.data(), text.size());
        local[text.size()] = '\0';
        return strtod_l(local, nullptr, CLocale());
    }
    const std::string copy(text);
    return strtod_l(copy.c_str(), nullptr, CLocale());
}

// A plain decimal text with at most 19 significant digits whose value is an
// integer m <= 2^53 times 10^e with |e| <= 22 is exact with one correctly
// rounded multiplication or division of two exact doubles (Clinger). That
// covers whatever users type into the boxes; longer decimals go to strtod.
double DecimalValue(const ScannedNumber& n, std::string_view text) {
    if (n.digits > kMostMantissaDigits) return ParseWithCLibrary(text);
    if (n.mantissa == 0) return n.negative ? -0.0 : 0.0;
    if (n.mantissa > kLargestExactInteger) return ParseWithCLibrary(text);
    double value = static_cast<double>(n.mantissa);
    if (n.exponent < 0) {
        if (n.exponent < -kLargestExactPower) return ParseWithCLibrary(text);
        value /= kExactPowersOfTen[-n.exponent];
    } else if (n.exponent <= kLargestExactPower) {
        value *= kExactPowersOfTen[n.exponent];
    } else {
        // A short mantissa takes the surplus power exactly: 12e25 is
        // 12000 * 1e22.
        if (n.exponent > 2 * kLargestExactPower) return ParseWithCLibrary(text);
        const double scaled = value * kExactPowersOfTen[n.exponent - kLargestExactPower];
        if (scaled >= static_cast<double>(kLargestExactInteger)) return ParseWithCLibrary(text);
        value = scaled * kExactPowersOfTen[kLargestExactPower];
    }
    return n.negative ? -value : value;
}

}  // namespace

double ParseNumber(std::string_view text) {
    const ScannedNumber n = number_syntax::ScanNumber(text);
    switch (n.form) {
        case Form::Decimal:
            return DecimalValue(n, text);
        case Form::Hex:
            return HexValue(n.mantissa, n.exponent, n.sticky, n.negative);
        case Form::Infinity:
            return n.negative ? -HUGE_VAL : HUGE_VAL;
        case Form::NaN:
            return NaNValue(n.payload, n.payloadEnd, n.negative);
        case Form::None:
            break;
    }
    return 0.0;
}

std::size_t NumberLength(std::string_view text) {
    return static_cast<std::size_t>(number_syntax::ScanNumber(text).end - text.data());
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
