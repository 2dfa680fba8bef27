// The grammar of a number in a box's text, written once: ParseNumber takes
// the number's value from the scan and NumberLength how much of the text it
// is, so the two can never disagree about where a number ends.
//
// It is atof's grammar in the "C" locale: leading white space, an optional
// sign, then a decimal ("12", "1.5", ".5", "1e3"), a hexadecimal number
// ("0x1.8p3"), "inf", "infinity", "nan" or "nan(chars)", in either case.
// An exponent belongs to the number only with a digit after its optional
// sign; anything else ends the number, a comma and a NUL byte included.
//
// The scan gathers the digits as it passes them. It is inlined into both
// callers, so the measuring one keeps none of that work.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace tarnvik::number_syntax {

enum class Form { None, Decimal, Hex, Infinity, NaN };

struct ScannedNumber {
    Form form = Form::None;  // None: no number; the text reads as 0
    bool negative = false;
    const char* end = nullptr;  // just past the number; the text's start for None
    // Decimal: the significant digits as an integer (wrapping past 19
    // digits, when only their count matters), how many there are, and the
    // power of ten that scales them. Hex: the first 64 bits of the digits,
    // the power of two that scales them, and in sticky whether any digit
    // past those bits is nonzero.
    std::uint64_t mantissa = 0;
    std::ptrdiff_t digits = 0;
    std::int64_t exponent = 0;
    bool sticky = false;
    // NaN: the chars of "nan(chars)", null without the parentheses.
    const char* payload = nullptr;
    const char* payloadEnd = nullptr;
};

namespace detail {

// White space as the "C" locale's isspace sees it.
[[gnu::always_inline]] inline bool IsCSpace(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

[[gnu::always_inline]] inline bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

[[gnu::always_inline]] inline bool IsLetter(char c) {
    const char lower = static_cast<char>(c | 0x20);
    return lower >= 'a' && lower <= 'z';
}

// The value of a hex digit, -1 for any other character.
[[gnu::always_inline]] inline int HexDigit(char c) {
    if (IsDigit(c)) return c - '0';
    const char lower = static_cast<char>(c | 0x20);
    return lower >= 'a' && lower <= 'f' ? lower - 'a' + 10 : -1;
}

// Whether [p, end) starts with word, in either case.
[[gnu::always_inline]] inline bool StartsWithWord(const char* p, const char* end,
                                                  std::string_view word) {
    if (end - p < static_cast<std::ptrdiff_t>(word.size())) return false;
    for (char w : word)
        if ((*p++ | 0x20) != w) return false;
    return true;
}

// The exponent at p, the letter "e" or "p" with an optional sign and
// decimal digits, added to exponent (saturating far beyond any double).
// Without a digit the letter is no part of the number and p is returned.
[[gnu::always_inline]] inline const char* ScanExponent(const char* p, const char* end, char letter,
                                                       std::int64_t& exponent) {
    if (p == end || (*p | 0x20) != letter) return p;
    const char* q = p + 1;
    bool negative = false;
    if (q != end && (*q == '+' || *q == '-')) {
        negative = *q == '-';
        ++q;
    }
    if (q == end || !IsDigit(*q)) return p;
    std::int64_t e = 0;
    for (; q != end && IsDigit(*q); ++q)
        if (e < 100000) e = e * 10 + (*q - '0');
    exponent += negative ? -e : e;
    return q;
}

// "inf", "infinity", "nan" and "nan(chars)" at p, just after the sign.
[[gnu::always_inline]] inline void ScanWord(const char* p, const char* end, ScannedNumber& n) {
    if (StartsWithWord(p, end, "inf")) {
        n.form = Form::Infinity;
        n.end = p + (StartsWithWord(p, end, "infinity") ? 8 : 3);
        return;
    }
    if (!StartsWithWord(p, end, "nan")) return;
    p += 3;
    n.form = Form::NaN;
    n.end = p;
    if (p == end || *p != '(') return;
    const char* q = p + 1;
    while (q != end && (IsDigit(*q) || IsLetter(*q) || *q == '_')) ++q;
    if (q == end || *q != ')') return;  // no closing parenthesis: "nan" alone
    n.payload = p + 1;
    n.payloadEnd = q;
    n.end = q + 1;
}

// Hex digits with one optional point after the "0x" at zero, then an
// optional binary exponent. Without a hex digit only the "0" is read.
[[gnu::always_inline]] inline void ScanHex(const char* zero, const char* end, ScannedNumber& n) {
    const char* p = zero + 2;
    std::uint64_t m = 0;
    std::int64_t exponent = 0;
    bool sticky = false;
    bool anyDigit = false;
    bool fraction = false;
    for (; p != end; ++p) {
        if (*p == '.' && !fraction) {
            fraction = true;
            continue;
        }
        const int digit = HexDigit(*p);
        if (digit < 0) break;
        anyDigit = true;
        if (m >> 60 == 0) {
            m = m * 16 + static_cast<std::uint64_t>(digit);
            if (fraction) exponent -= 4;
        } else {
            // 64 bits are plenty: the rest only matters as nonzero or not.
            sticky = sticky || digit != 0;
            if (!fraction) exponent += 4;
        }
    }
    n.form = Form::Decimal;  // the 0 before the "x", unless a digit follows
    n.end = zero + 1;
    if (!anyDigit) return;
    n.form = Form::Hex;
    n.end = ScanExponent(p, end, 'p', exponent);
    n.mantissa = m;
    n.exponent = exponent;
    n.sticky = sticky;
}

// Decimal digits with one optional point, then an optional exponent.
// Leading zeros, and zeros right after the point of a number that is
// still 0, only move the point: they are no significant digits.
[[gnu::always_inline]] inline void ScanDecimal(const char* p, const char* end, ScannedNumber& n) {
    const char* const start = p;
    // The digits are gathered without a check each: past 19 significant
    // digits the 64-bit sum wraps, but then only their count is used.
    std::uint64_t mantissa = 0;
    while (p != end && *p == '0') ++p;
    const char* significant = p;
    for (; p != end && IsDigit(*p); ++p) mantissa = mantissa * 10 + static_cast<unsigned>(*p - '0');
    std::ptrdiff_t digits = p - significant;
    std::int64_t exponent = 0;
    if (p != end && *p == '.') {
        const char* const point = p++;
        if (mantissa == 0)
            while (p != end && *p == '0') ++p;
        significant = p;
        for (; p != end && IsDigit(*p); ++p)
            mantissa = mantissa * 10 + static_cast<unsigned>(*p - '0');
        digits += p - significant;
        exponent = -(p - point - 1);
        if (p - start == 1) return;  // "." alone is no number
    }
    n.form = Form::Decimal;
    n.end = ScanExponent(p, end, 'e', exponent);
    n.mantissa = mantissa;
    n.digits = digits;
    n.exponent = exponent;
}

}  // namespace detail

// The number at the start of text, as atof in the "C" locale reads it.
[[gnu::always_inline]] inline ScannedNumber ScanNumber(std::string_view text) {
    const char* const begin = text.data();
    const char* const end = begin + text.size();
    ScannedNumber n;
    n.end = begin;
    const char* p = begin;
    while (p != end && detail::IsCSpace(*p)) ++p;
    if (p != end && (*p == '+' || *p == '-')) {
        n.negative = *p == '-';
        ++p;
    }
    if (p == end) return n;
    if (!detail::IsDigit(*p) && *p != '.') {
        detail::ScanWord(p, end, n);
    } else if (*p == '0' && end - p > 1 && (p[1] | 0x20) == 'x') {
        detail::ScanHex(p, end, n);
    } else {
        detail::ScanDecimal(p, end, n);
    }
    return n;
}

}  // namespace tarnvik::number_syntax
