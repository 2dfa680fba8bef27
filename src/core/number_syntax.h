// The grammar of a number in a box's text, written once: ParseNumber reads
// the number's value with it and NumberLength how much of the text the
// number is, so the two can never disagree about where a number ends.
//
// It is atof's grammar in the "C" locale: leading white space, an optional
// sign, then a decimal ("12", "1.5", ".5", "1e3"), a hexadecimal number
// ("0x1.8p3"), "inf", "infinity", "nan" or "nan(chars)", in either case.
// An exponent belongs to the number only with a digit after its optional
// sign; anything else ends the number, a comma and a NUL byte included.
//
// ScanNumber hands what it found to a reader, which makes the result. A
// reader that wants no value (kGathersValue false) gets the digits passed
// over only, so measuring costs no more than it must. The scan is inlined
// into each caller, so that neither pays for the other's work.
//
// A reader has kGathersValue and these, each returning the result:
//   None()                                   no number: the text reads as 0
//   Decimal(end, negative, mantissa, digits, exponent)
//       mantissa: the significant digits as an integer, wrapping past 19
//       digits (when only their count matters); digits: how many there
//       are; exponent: the power of ten that scales them
//   Hex(end, negative, mantissa, exponent, sticky)
//       the first 64 bits of the digits, the power of two that scales
//       them, and whether any digit past them is nonzero
//   Infinity(end, negative)
//   NaN(end, negative, payload, payloadEnd)  the chars of "nan(chars)",
//                                            payload null without them
// end points just past the number. Without kGathersValue the mantissa,
// digits and exponent given are meaningless.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace tarnvik::number_syntax {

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
template <bool kGathersValue>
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
        if constexpr (kGathersValue)
            if (e < 100000) e = e * 10 + (*q - '0');
    exponent += negative ? -e : e;
    return q;
}

// "inf", "infinity", "nan" and "nan(chars)" at p, just after the sign.
template <class Reader>
[[gnu::always_inline]] inline auto ScanWord(const char* p, const char* end, bool negative,
                                            const Reader& reader) {
    if (StartsWithWord(p, end, "inf"))
        return reader.Infinity(p + (StartsWithWord(p, end, "infinity") ? 8 : 3), negative);
    if (!StartsWithWord(p, end, "nan")) return reader.None();
    p += 3;
    if (p == end || *p != '(') return reader.NaN(p, negative, nullptr, nullptr);
    const char* q = p + 1;
    while (q != end && (IsDigit(*q) || IsLetter(*q) || *q == '_')) ++q;
    // Without its closing parenthesis the "(" is no part of the number.
    if (q == end || *q != ')') return reader.NaN(p, negative, nullptr, nullptr);
    return reader.NaN(q + 1, negative, p + 1, q);
}

// Hex digits with one optional point after the "0x" at zero, then an
// optional binary exponent. Without a hex digit only the "0" is read.
template <class Reader>
[[gnu::always_inline]] inline auto ScanHex(const char* zero, const char* end, bool negative,
                                           const Reader& reader) {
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
        if constexpr (Reader::kGathersValue) {
            if (m >> 60 == 0) {
                m = m * 16 + static_cast<std::uint64_t>(digit);
                if (fraction) exponent -= 4;
            } else {
                // 64 bits are plenty: the rest only matters as nonzero or not.
                sticky = sticky || digit != 0;
                if (!fraction) exponent += 4;
            }
        }
    }
    if (!anyDigit) return reader.Decimal(zero + 1, negative, 0, 0, 0);
    p = ScanExponent<Reader::kGathersValue>(p, end, 'p', exponent);
    return reader.Hex(p, negative, m, exponent, sticky);
}

// Decimal digits with one optional point, then an optional exponent.
// Leading zeros, and zeros right after the point of a number that is
// still 0, only move the point: they are no significant digits.
template <class Reader>
[[gnu::always_inline]] inline auto ScanDecimal(const char* p, const char* end, bool negative,
                                               const Reader& reader) {
    constexpr bool kValue = Reader::kGathersValue;
    const char* const start = p;
    // The digits are gathered without a check each: past 19 significant
    // digits the 64-bit sum wraps, but then only their count is used.
    std::uint64_t mantissa = 0;
    if constexpr (kValue)
        while (p != end && *p == '0') ++p;
    const char* significant = p;
    for (; p != end && IsDigit(*p); ++p)
        if constexpr (kValue) mantissa = mantissa * 10 + static_cast<unsigned>(*p - '0');
    std::ptrdiff_t digits = p - significant;
    std::int64_t exponent = 0;
    if (p != end && *p == '.') {
        const char* const point = p++;
        if constexpr (kValue)
            if (mantissa == 0)
                while (p != end && *p == '0') ++p;
        significant = p;
        for (; p != end && IsDigit(*p); ++p)
            if constexpr (kValue) mantissa = mantissa * 10 + static_cast<unsigned>(*p - '0');
        digits += p - significant;
        exponent = -(p - point - 1);
        if (p - start == 1) return reader.None();  // "." alone is no number
    }
    p = ScanExponent<kValue>(p, end, 'e', exponent);
    return reader.Decimal(p, negative, mantissa, digits, exponent);
}

// The rare forms out of the way of a value's scan, whose decimals want the
// registers; a length's scan is small enough to keep them in line.
template <class Reader>
[[gnu::noinline]] auto ScanWordApart(const char* p, const char* end, bool negative,
                                     const Reader& reader) {
    return ScanWord(p, end, negative, reader);
}
template <class Reader>
[[gnu::noinline]] auto ScanHexApart(const char* zero, const char* end, bool negative,
                                    const Reader& reader) {
    return ScanHex(zero, end, negative, reader);
}

}  // namespace detail

// The number at the start of text, as atof in the "C" locale reads it,
// handed to reader.
template <class Reader>
[[gnu::always_inline]] inline auto ScanNumber(std::string_view text, const Reader& reader) {
    const char* p = text.data();
    const char* const end = p + text.size();
    while (p != end && detail::IsCSpace(*p)) ++p;
    bool negative = false;
    if (p != end && (*p == '+' || *p == '-')) {
        negative = *p == '-';
        ++p;
    }
    if (p == end) return reader.None();
    constexpr bool kApart = Reader::kGathersValue;
    if (detail::IsDigit(*p) || *p == '.') {
        if (*p == '0' && end - p > 1 && (p[1] | 0x20) == 'x') {
            if constexpr (kApart)
                return detail::ScanHexApart(p, end, negative, reader);
            else
                return detail::ScanHex(p, end, negative, reader);
        }
        return detail::ScanDecimal(p, end, negative, reader);
    }
    if constexpr (kApart)
        return detail::ScanWordApart(p, end, negative, reader);
    else
        return detail::ScanWord(p, end, negative, reader);
}

}  // namespace tarnvik::number_syntax
