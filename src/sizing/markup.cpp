/*
 * Escapes text for XML and HTML and builds the pieces of hand-written markup: attribute strings,
 * coordinates with at most one decimal, and elements appended to a MarkupWriter's buffer. Open and
 * Empty insert their attributes unchanged, so values must already come from Attribute or the
 * coordinate helpers. Only Element escapes anything, and only its text. Nothing checks that Open
 * and Close pair up; the caller keeps the nesting.
 */
#include "sizing/markup.h"

#include <algorithm>
#include <cstddef>

#include "core/numbers.h"

namespace tarnvik::sizing {

std::string EscapeMarkup(std::string_view text) {
    static constexpr std::string_view kReplacement = "\xEF\xBF\xBD";
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c < 0x80) {
            switch (c) {
                case '&':
                    out += "&amp;";
                    break;
                case '<':
                    out += "&lt;";
                    break;
                case '>':
                    out += "&gt;";
                    break;
                case '"':
                    out += "&quot;";
                    break;
                case '\'':
                    out += "&#39;";
                    break;
                case '\t':
                case '\n':
                case '\r':
                    out += static_cast<char>(c);
                    break;
                default:
                    // Other C0 controls and DEL are not allowed in XML, so they become the
                    // replacement; tab, line feed and carriage return were kept above.
                    if (c < 0x20 || c == 0x7F)
                        out += kReplacement;
                    else
                        out += static_cast<char>(c);
            }
            ++i;
            continue;
        }
        // A well-formed UTF-8 sequence of a character XML allows, or U+FFFD.
        std::size_t length = 0;
        char32_t code = 0;
        // Lead bytes C0, C1 and F5 to FF, and continuation bytes met on their own, keep length 0
        // and are replaced.
        if (c >= 0xC2 && c <= 0xDF) {
            length = 2;
            code = c & 0x1F;
        } else if (c >= 0xE0 && c <= 0xEF) {
            length = 3;
            code = c & 0x0F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            length = 4;
            code = c & 0x07;
        }
        // A sequence cut short by the end of the text is invalid: only its lead byte is consumed,
        // and each byte after it is then replaced on its own.
        bool valid = length != 0 && i + length <= text.size();
        for (std::size_t k = 1; valid && k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            valid = (next & 0xC0) == 0x80;
            code = (code << 6) | (next & 0x3F);
        }
        // Overlong forms fail the minimum for their length: E0 80 80 decodes to 0, below 0x800,
        // and becomes one replacement per byte. Surrogates, U+FFFE and U+FFFF are excluded because
        // XML forbids them.
        const char32_t minimum = length == 2 ? 0x80 : length == 3 ? 0x800 : 0x10000;
        valid = valid && code >= minimum && code <= 0x10FFFF &&
                !(code >= 0xD800 && code <= 0xDFFF) && code != 0xFFFE && code != 0xFFFF;
        if (valid) {
            out.append(text.substr(i, length));
            i += length;
        } else {
            out += kReplacement;
            ++i;
        }
    }
    return out;
}

std::string Attribute(std::string_view name, std::string_view value) {
    return std::string(name) + "=\"" + EscapeMarkup(value) + "\"";
}

std::string CoordinateText(double value) {
    std::string text = FormatFixed(value, 1);
    // Strips only a trailing .0, so 12.0 reads 12 while 7.4 stays; a text of -0.0 becomes -0 here
    // and the return gives 0.
    if (text.size() > 2 && text.compare(text.size() - 2, 2, ".0") == 0)
        text.resize(text.size() - 2);
    return text == "-0" ? "0" : text;
}

std::string RectAttributes(double x, double y, double width, double height) {
    return "x=\"" + CoordinateText(x) + "\" y=\"" + CoordinateText(y) + "\" width=\"" +
           CoordinateText(std::max(0.0, width)) + "\" height=\"" +
           CoordinateText(std::max(0.0, height)) + "\"";
}

std::string LineAttributes(double x1, double y1, double x2, double y2) {
    return "x1=\"" + CoordinateText(x1) + "\" y1=\"" + CoordinateText(y1) + "\" x2=\"" +
           CoordinateText(x2) + "\" y2=\"" + CoordinateText(y2) + "\"";
}

std::string PositionAttributes(double x, double y) {
    return "x=\"" + CoordinateText(x) + "\" y=\"" + CoordinateText(y) + "\"";
}

void MarkupWriter::Open(std::string_view tag, std::string_view attributes) {
    out_ += '<';
    out_ += tag;
    if (!attributes.empty()) {
        out_ += ' ';
        out_ += attributes;
    }
    out_ += ">";
}

void MarkupWriter::Close(std::string_view tag) {
    out_ += "</";
    out_ += tag;
    out_ += ">\n";
}

void MarkupWriter::Empty(std::string_view tag, std::string_view attributes) {
    out_ += '<';
    out_ += tag;
    // The space is written even for empty attributes, unlike Open.
    out_ += ' ';
    out_ += attributes;
    out_ += "/>\n";
}

void MarkupWriter::Element(std::string_view tag, std::string_view attributes,
                           std::string_view text) {
    Open(tag, attributes);
    out_ += EscapeMarkup(text);
    Close(tag);
}

}  // namespace tarnvik::sizing
