/*
 * Reference number functions: strtod in the "C" locale, fixed to_chars formatting, and a
 * hexadecimal reader that is separate from both. ParseNumber and NumberLength copy the view into a
 * std::string, so strtod stops at the view's end or at an earlier NUL byte. ExactHexadecimal
 * builds the value from at most 15 hexadecimal digits and a binary exponent, then converts it
 * once.
 */
#include "reference_numbers.h"

#ifndef _WIN32
#include <locale.h>
#endif

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace tarnvik::reference {

namespace {

#ifdef _WIN32
// Windows has no strtod with a locale object. mingw-w64's own strtod
// (gdtoa, not msvcrt's) reads in the process locale, which the tests leave
// at "C" while they compare.
double Strtod(const char* text, char** end) {
    return std::strtod(text, end);
}
#else
double Strtod(const char* text, char** end) {
    // Created on the first call and kept for the process; strtod_l makes the reading independent
    // of the process locale.
    static const locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return strtod_l(text, end, c);
}
#endif

}  // namespace

double ParseNumber(std::string_view text) {
    // A string_view need not be NUL-terminated, so strtod gets a copy that is.
    const std::string copy(text);
    return Strtod(copy.c_str(), nullptr);
}

std::size_t NumberLength(std::string_view text) {
    const std::string copy(text);
    char* end = nullptr;
    Strtod(copy.c_str(), &end);
    // strtod leaves end at the start when it reads no number, which gives 0.
    return static_cast<std::size_t>(end - copy.c_str());
}

bool KnownPlatformDifference(std::string_view text, double library, double reference) {
#ifdef _WIN32
    // On Windows, two NaNs count as a known difference when their signs agree, whatever their
    // payloads.
    if (std::isnan(library) && std::isnan(reference))
        return std::signbit(library) == std::signbit(reference);
    // == treats -0 and +0 as equal, so a text with no number passes whichever sign each side gives
    // its zero.
    return NumberLength(text) == 0 && library == 0.0 && reference == 0.0;
#else
    (void)text;
    (void)library;
    (void)reference;
    return false;
#endif
}

std::string FormatFixed(double value, int decimals) {
    // Large enough for any double with a few decimals: the largest finite double has 309 integer
    // digits. If the text does not fit, to_chars reports an error and the result is empty.
    char buffer[400];
    const auto r =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    if (r.ec != std::errc{}) return std::string();
    return std::string(buffer, r.ptr);
}

std::optional<double> ExactHexadecimal(std::string_view text) {
    // Matches strtod, which sees the text only up to its first NUL.
    text = text.substr(0, text.find('\0'));
    std::size_t i = text.find_first_not_of(" \t\n\v\f\r");
    if (i == std::string_view::npos) return std::nullopt;
    const bool negative = text[i] == '-';
    if (text[i] == '-' || text[i] == '+') ++i;
    // Needs "0x" or "0X" after the optional sign; | 0x20 lowercases the letter. substr keeps the
    // check in bounds when i is at the end. Example: " -0x1p3" sets negative, and i ends up just
    // after the x.
    if (text.substr(i, 1) != "0" || text.size() < i + 2 || (text[i + 1] | 0x20) != 'x')
        return std::nullopt;
    i += 2;

    // 15 digits make 60 bits, which fit in m and are more than a double's 53-bit significand, so a
    // sticky low bit can stand for all dropped digits.
    constexpr int kKeptDigits = 15;
    std::uint64_t m = 0;
    long exponent = 0;
    int kept = 0;
    bool dropped = false;
    bool point = false;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        // Only the first point is taken; a second one is not a digit and ends the scan.
        if (c == '.' && !point) {
            point = true;
            continue;
        }
        const char lower = static_cast<char>(c | 0x20);
        int digit = -1;
        if (c >= '0' && c <= '9') digit = c - '0';
        if (lower >= 'a' && lower <= 'f') digit = lower - 'a' + 10;
        if (digit < 0) break;
        // Leading zeros are skipped. Each kept digit or leading zero after the point lowers the
        // exponent by 4, and each dropped digit before the point raises it by 4. Example:
        // "0x1.8p1" gives m = 0x18 and exponent -4 + 1 = -3, that is 24 * 2^-3 = 3.
        if (kept < kKeptDigits && (kept > 0 || digit != 0)) {
            m = m * 16 + static_cast<std::uint64_t>(digit);
            ++kept;
            if (point) exponent -= 4;
        } else if (kept == 0) {
            if (point) exponent -= 4;  // a leading zero
        } else {
            dropped = dropped || digit != 0;
            if (!point) exponent += 4;
        }
    }
    if (i < text.size() && (text[i] | 0x20) == 'p') {
        std::size_t j = i + 1;
        const bool negativeExponent = j < text.size() && text[j] == '-';
        if (j < text.size() && (text[j] == '-' || text[j] == '+')) ++j;
        long e = 0;
        for (; j < text.size() && text[j] >= '0' && text[j] <= '9'; ++j)
            e = std::min(e * 10 + (text[j] - '0'), 1000000L);
        exponent += negativeExponent ? -e : e;
    }
    if (dropped) m |= 1;
    const double value = static_cast<double>(std::ldexp(
        static_cast<long double>(m), static_cast<int>(std::clamp(exponent, -20000L, 20000L))));
    return negative ? -value : value;
}

}  // namespace tarnvik::reference
