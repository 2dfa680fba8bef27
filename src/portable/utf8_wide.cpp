/*
 * Converts between UTF-8 and UTF-16 by hand. ValidSequence checks one UTF-8 sequence and yields
 * either its code point or how many bytes a single U+FFFD covers; the two whole-text functions are
 * built on it and on the surrogate tests. Each decoder keeps in pending_ whatever tail of a piece
 * could still become a character and converts only the rest, so a stream may be cut anywhere.
 * Finish must end the stream, or a held tail is never output.
 */
#include "portable/utf8_wide.h"

#include <cstdint>

namespace tarnvik::portable {

namespace {

constexpr char16_t kReplacement = 0xFFFD;

// The length of the valid sequence at text[i], or 0 when it is none; the
// code point in cp. bad is then the length of the maximal bad subpart
// (at least 1) that one U+FFFD replaces.
std::size_t ValidSequence(std::string_view text, std::size_t i, char32_t& cp, std::size_t& bad) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    bad = 1;
    if (lead < 0x80) {
        cp = lead;
        return 1;
    }
    // low and high bound only the first continuation byte, and the loop sets them back to 80..BF
    // after it: E0 A0 80 gives U+0800, while E0 9F fails as an overlong form.
    std::size_t length = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        cp = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        cp = lead & 0x0F;
        if (lead == 0xE0) low = 0xA0;   // no overlong forms
        if (lead == 0xED) high = 0x9F;  // no surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        cp = lead & 0x07;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;  // nothing beyond U+10FFFF
    } else {
        return 0;
    }
    for (std::size_t k = 1; k < length; ++k) {
        // A sequence cut by the end of the text fails with bad covering the bytes matched so far;
        // CutShort depends on this.
        if (i + k >= text.size()) return 0;
        const unsigned char c = byte(i + k);
        if (c < low || c > high) return 0;
        low = 0x80;
        high = 0xBF;
        cp = (cp << 6) | (c & 0x3F);
        // For F0 9F 98 followed by a space, the space fails with bad at 3, so one U+FFFD replaces
        // the three bytes and the space is read next.
        bad = k + 1;
    }
    return length;
}

void AppendUtf16(std::u16string& out, char32_t cp) {
    if (cp < 0x10000) {
        out += static_cast<char16_t>(cp);
        return;
    }
    // U+1F600 less 0x10000 is 0xF600; 0xF600 >> 10 is 0x3D, giving D83D, and 0xF600 & 0x3FF is
    // 0x200, giving DE00.
    cp -= 0x10000;
    out += static_cast<char16_t>(0xD800 + (cp >> 10));
    out += static_cast<char16_t>(0xDC00 + (cp & 0x3FF));
}

void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

bool IsHighSurrogate(char16_t c) {
    return c >= 0xD800 && c <= 0xDBFF;
}
bool IsLowSurrogate(char16_t c) {
    return c >= 0xDC00 && c <= 0xDFFF;
}

// Whether the bytes from i on are the start of a sequence that more bytes
// could still complete.
bool CutShort(std::string_view text, std::size_t i) {
    char32_t cp = 0;
    std::size_t bad = 0;
    if (ValidSequence(text, i, cp, bad) != 0) return false;
    // Only a lead byte from C2 to F4 whose matched bytes reach exactly the end counts: E2 82 at
    // the end is cut short, while E2 41 or a lone 80 is bad for good.
    return i + bad == text.size() && static_cast<unsigned char>(text[i]) >= 0xC2 &&
           static_cast<unsigned char>(text[i]) <= 0xF4;
}

}  // namespace

std::u16string Utf16FromUtf8(std::string_view text) {
    std::u16string out;
    // An upper bound: no byte yields more than one UTF-16 unit, since four bytes give at most two.
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        char32_t cp = 0;
        std::size_t bad = 0;
        if (const std::size_t n = ValidSequence(text, i, cp, bad); n != 0) {
            AppendUtf16(out, cp);
            i += n;
        } else {
            out += kReplacement;
            i += bad;
        }
    }
    return out;
}

std::string Utf8FromUtf16(std::u16string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t c = text[i];
        // A high surrogate pairs only with the unit right after it; any other surrogate becomes
        // U+FFFD on its own.
        if (IsHighSurrogate(c) && i + 1 < text.size() && IsLowSurrogate(text[i + 1])) {
            AppendUtf8(out, 0x10000 + ((static_cast<char32_t>(c) - 0xD800) << 10) +
                                (static_cast<char32_t>(text[i + 1]) - 0xDC00));
            ++i;
        } else if (IsHighSurrogate(c) || IsLowSurrogate(c)) {
            AppendUtf8(out, kReplacement);
        } else {
            AppendUtf8(out, c);
        }
    }
    return out;
}

std::u16string Utf8Decoder::Decode(std::string_view piece) {
    pending_.append(piece);
    // At most the last three bytes can be a sequence still to be completed.
    std::size_t keep = pending_.size();
    // The first start found from the end is kept: F0 9F 98 fails at back 1 and 2 on continuation
    // bytes and matches at 3, so those three bytes wait.
    for (std::size_t back = 1; back <= 3 && back <= pending_.size(); ++back) {
        if (CutShort(pending_, pending_.size() - back)) {
            keep = pending_.size() - back;
            break;
        }
    }
    std::u16string out = Utf16FromUtf8(std::string_view(pending_).substr(0, keep));
    pending_.erase(0, keep);
    return out;
}

std::u16string Utf8Decoder::Finish() {
    // The held bytes are one maximal bad subpart, so they come out as a single U+FFFD.
    std::u16string out = Utf16FromUtf8(pending_);
    pending_.clear();
    return out;
}

std::string Utf16Decoder::Decode(std::u16string_view piece) {
    pending_.append(piece);
    std::size_t keep = pending_.size();
    // Only a trailing high surrogate waits; a trailing low one could never pair with what follows.
    if (keep > 0 && IsHighSurrogate(pending_[keep - 1])) --keep;
    std::string out = Utf8FromUtf16(std::u16string_view(pending_).substr(0, keep));
    pending_.erase(0, keep);
    return out;
}

std::string Utf16Decoder::Finish() {
    std::string out = Utf8FromUtf16(pending_);
    pending_.clear();
    return out;
}

}  // namespace tarnvik::portable
