/*
 * Finds white space in UTF-8 form text, both ASCII and spaces encoded in two or three bytes, and
 * uses it to trim a text and to split it into runs. SpaceLengthAt is the one test that both
 * TrimmedFormText and SplitAtSpaces step with, so they agree on what a space is.
 */
#include "frontend/form_text.h"

namespace tarnvik::frontend {

namespace {

bool IsSpace(char32_t c) {
    switch (c) {
        case 0x09:
        case 0x0A:
        case 0x0B:
        case 0x0C:
        case 0x0D:
        case 0x20:
        case 0x85:
        case 0xA0:
        case 0x1680:
        case 0x2028:
        case 0x2029:
        case 0x202F:
        case 0x205F:
        case 0x3000:
        case 0xFEFF:
            return true;
        default:
            return c >= 0x2000 && c <= 0x200A;
    }
}

// The code point of a well-formed UTF-8 sequence of two or three bytes at
// text[at], which covers every space above ASCII; 0 for anything else.
char32_t WideCharAt(std::string_view text, std::size_t at, std::size_t& length) {
    // follows checks the bound before reading, so a sequence cut short at the text's end gives 0
    // instead of reading past it.
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[at + i]); };
    const auto follows = [&](std::size_t i) {
        return at + i < text.size() && (byte(i) & 0xC0) == 0x80;
    };
    // A lead byte 110xxxxx gives five bits and one continuation byte six more; 1110xxxx gives four
    // and two continuation bytes twelve.
    if ((byte(0) & 0xE0) == 0xC0 && follows(1)) {
        length = 2;
        return static_cast<char32_t>(((byte(0) & 0x1F) << 6) | (byte(1) & 0x3F));
    }
    if ((byte(0) & 0xF0) == 0xE0 && follows(1) && follows(2)) {
        length = 3;
        return static_cast<char32_t>(((byte(0) & 0x0F) << 12) | ((byte(1) & 0x3F) << 6) |
                                     (byte(2) & 0x3F));
    }
    return 0;
}

}  // namespace

std::size_t SpaceLengthAt(std::string_view text, std::size_t at) {
    if (at >= text.size()) return 0;
    const auto first = static_cast<unsigned char>(text[at]);
    if (first < 0x80) return IsSpace(first) ? 1 : 0;
    std::size_t length = 0;
    const char32_t c = WideCharAt(text, at, length);
    // Overlong forms ("\xC0\xA0") are not the characters they spell.
    const bool shortest = length == 2 ? c >= 0x80 : c >= 0x800;
    return c != 0 && shortest && IsSpace(c) ? length : 0;
}

std::string_view TrimmedFormText(std::string_view text) {
    std::size_t begin = 0;
    while (const std::size_t n = SpaceLengthAt(text, begin)) begin += n;
    std::size_t end = begin;  // the end of the last character that is not a space
    for (std::size_t at = begin; at < text.size();) {
        if (const std::size_t n = SpaceLengthAt(text, at)) {
            at += n;
        } else {
            // A non-space byte moves end past itself, so trailing spaces are left out. For "  7,5
            // ", begin is 2 and end is 5, giving "7,5".
            ++at;
            end = at;
        }
    }
    return text.substr(begin, end - begin);
}

std::vector<std::string_view> SplitAtSpaces(std::string_view text) {
    std::vector<std::string_view> runs;
    std::size_t start = 0;
    bool inRun = false;
    for (std::size_t at = 0; at < text.size();) {
        if (const std::size_t n = SpaceLengthAt(text, at)) {
            if (inRun) runs.push_back(text.substr(start, at - start));
            inRun = false;
            at += n;
        } else {
            if (!inRun) start = at;
            inRun = true;
            ++at;
        }
    }
    // A run that reaches the text's end has no space after it to close it, so it is added here:
    // "25 32" gives "25" and "32".
    if (inRun) runs.push_back(text.substr(start));
    return runs;
}

}  // namespace tarnvik::frontend
