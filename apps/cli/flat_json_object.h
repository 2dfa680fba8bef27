// A quick reader for the common batch line: one JSON object whose values
// are strings, numbers, true, false or null, nothing nested. For such a
// line it delivers exactly the events nlohmann's SAX parser delivers, in
// the same order and with the same texts; for any other line it delivers
// nothing and says so, and the caller hands the line to nlohmann. So every
// error message and every odd input (a byte-order mark, nesting, a number
// past 64 bits, malformed JSON) stays nlohmann's, and only the lines that
// are plainly right take the short way.
//
// The line is checked whole before the first event, so a caller never has
// half a line to undo.
#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/numbers.h"

namespace tarnvik::cli {

namespace flat_json {

// One member of the object, as spans of the line.
struct Member {
    enum class Kind : unsigned char { String, Integer, Unsigned, Float, True, False, Null };
    std::string_view key;  // between its quotes, escapes not yet undone
    bool keyEscaped = false;
    Kind kind = Kind::Null;
    std::string_view text;  // a string between its quotes, or a number
    bool textEscaped = false;
    std::int64_t integer = 0;
    std::uint64_t natural = 0;
    double real = 0;
};

// More members than this, and the line goes the long way.
inline constexpr std::size_t kMaxMembers = 48;

// At most 18 digits always fit in 64 bits, signed or not; longer integers
// are nlohmann's to sort into integers and floating point.
inline constexpr std::size_t kMaxIntegerDigits = 18;

inline bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}
inline bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

inline int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The scan of a line: every check nlohmann makes, without building
// anything.
class Scanner {
  public:
    explicit Scanner(std::string_view line) : p_(line.data()), end_(line.data() + line.size()) {}

    bool Object(Member* members, std::size_t& count) {
        count = 0;
        SkipSpace();
        if (!Take('{')) return false;
        SkipSpace();
        if (!Take('}')) {
            for (;;) {
                if (count == kMaxMembers) return false;
                Member& m = members[count++];
                if (!Take('"') || !String(m.key, m.keyEscaped)) return false;
                SkipSpace();
                if (!Take(':')) return false;
                SkipSpace();
                if (!Value(m)) return false;
                SkipSpace();
                if (Take(',')) {
                    SkipSpace();
                    continue;
                }
                if (Take('}')) break;
                return false;
            }
        }
        SkipSpace();
        return p_ == end_;
    }

  private:
    void SkipSpace() {
        while (p_ != end_ && IsSpace(*p_)) ++p_;
    }

    bool Take(char c) {
        if (p_ == end_ || *p_ != c) return false;
        ++p_;
        return true;
    }

    bool Value(Member& m) {
        if (p_ == end_) return false;
        switch (*p_) {
            case '"':
                ++p_;
                m.kind = Member::Kind::String;
                return String(m.text, m.textEscaped);
            case 't':
                m.kind = Member::Kind::True;
                return Word("true");
            case 'f':
                m.kind = Member::Kind::False;
                return Word("false");
            case 'n':
                m.kind = Member::Kind::Null;
                return Word("null");
            default:
                return Number(m);
        }
    }

    bool Word(std::string_view word) {
        if (static_cast<std::size_t>(end_ - p_) < word.size() ||
            std::string_view(p_, word.size()) != word)
            return false;
        p_ += word.size();
        return true;
    }

    // After the opening quote; ends after the closing one.
    bool String(std::string_view& text, bool& escaped) {
        const char* const begin = p_;
        escaped = false;
        while (p_ != end_) {
            const auto c = static_cast<unsigned char>(*p_);
            if (c == '"') {
                text = std::string_view(begin, static_cast<std::size_t>(p_ - begin));
                ++p_;
                return true;
            }
            if (c < 0x20) return false;
            if (c == '\\') {
                escaped = true;
                if (!Escape()) return false;
            } else if (c < 0x80) {
                ++p_;
            } else if (!Utf8Sequence()) {
                return false;
            }
        }
        return false;
    }

    bool Escape() {
        ++p_;  // the backslash
        if (p_ == end_) return false;
        switch (*p_++) {
            case '"':
            case '\\':
            case '/':
            case 'b':
            case 'f':
            case 'n':
            case 'r':
            case 't':
                return true;
            case 'u': {
                const int unit = Hex4();
                if (unit < 0 || (unit >= 0xDC00 && unit <= 0xDFFF)) return false;
                if (unit < 0xD800 || unit > 0xDBFF) return true;
                // A high surrogate must be followed by a low one.
                if (!Take('\\') || !Take('u')) return false;
                const int low = Hex4();
                return low >= 0xDC00 && low <= 0xDFFF;
            }
            default:
                return false;
        }
    }

    int Hex4() {
        if (end_ - p_ < 4) return -1;
        int value = 0;
        for (int i = 0; i < 4; ++i) {
            const int digit = HexValue(*p_++);
            if (digit < 0) return -1;
            value = value * 16 + digit;
        }
        return value;
    }

    // Well-formed UTF-8 only: no overlong forms, no surrogates, nothing
    // past U+10FFFF, as nlohmann requires.
    bool Utf8Sequence() {
        const auto lead = static_cast<unsigned char>(*p_++);
        unsigned char low = 0x80, high = 0xBF;
        int more = 0;
        if (lead >= 0xC2 && lead <= 0xDF) {
            more = 1;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            more = 2;
            if (lead == 0xE0) low = 0xA0;
            if (lead == 0xED) high = 0x9F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            more = 3;
            if (lead == 0xF0) low = 0x90;
            if (lead == 0xF4) high = 0x8F;
        } else {
            return false;
        }
        for (int i = 0; i < more; ++i) {
            if (p_ == end_) return false;
            const auto c = static_cast<unsigned char>(*p_++);
            if (c < low || c > high) return false;
            low = 0x80;
            high = 0xBF;
        }
        return true;
    }

    // -?(0|[1-9][0-9]*)(\.[0-9]+)?([eE][+-]?[0-9]+)?, followed by what may
    // follow a value.
    bool Number(Member& m) {
        const char* const begin = p_;
        const bool negative = Take('-');
        const char* const digits = p_;
        if (Take('0')) {
        } else if (p_ != end_ && *p_ >= '1' && *p_ <= '9') {
            while (p_ != end_ && IsDigit(*p_)) ++p_;
        } else {
            return false;
        }
        const auto integerDigits = static_cast<std::size_t>(p_ - digits);
        bool real = false;
        if (Take('.')) {
            real = true;
            if (!Digits()) return false;
        }
        if (p_ != end_ && (*p_ == 'e' || *p_ == 'E')) {
            real = true;
            ++p_;
            if (!Take('+')) Take('-');
            if (!Digits()) return false;
        }
        if (p_ != end_ && !IsSpace(*p_) && *p_ != ',' && *p_ != '}') return false;
        m.text = std::string_view(begin, static_cast<std::size_t>(p_ - begin));
        if (real) {
            // nlohmann refuses a number too large for a double.
            m.kind = Member::Kind::Float;
            m.real = ParseNumber(m.text);
            return std::isfinite(m.real);
        }
        if (integerDigits > kMaxIntegerDigits) return false;
        std::uint64_t value = 0;
        for (const char* d = digits; d != p_; ++d)
            value = value * 10 + static_cast<std::uint64_t>(*d - '0');
        if (negative) {
            m.kind = Member::Kind::Integer;
            m.integer = -static_cast<std::int64_t>(value);
        } else {
            m.kind = Member::Kind::Unsigned;
            m.natural = value;
        }
        return true;
    }

    bool Digits() {
        if (p_ == end_ || !IsDigit(*p_)) return false;
        while (p_ != end_ && IsDigit(*p_)) ++p_;
        return true;
    }

    const char* p_;
    const char* const end_;
};

inline void AppendUtf8(std::string& out, std::uint32_t code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

inline std::uint32_t Hex4At(const char* p) {
    std::uint32_t value = 0;
    for (int i = 0; i < 4; ++i) value = value * 16 + static_cast<std::uint32_t>(HexValue(p[i]));
    return value;
}

// The text of a string the scanner has checked, its escapes undone.
inline void Unescape(std::string_view text, bool escaped, std::string& out) {
    if (!escaped) {
        out.assign(text);
        return;
    }
    out.clear();
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\') {
            out += text[i];
            continue;
        }
        const char e = text[++i];
        switch (e) {
            case 'b':
                out += '\b';
                break;
            case 'f':
                out += '\f';
                break;
            case 'n':
                out += '\n';
                break;
            case 'r':
                out += '\r';
                break;
            case 't':
                out += '\t';
                break;
            case 'u': {
                std::uint32_t code = Hex4At(text.data() + i + 1);
                i += 4;
                if (code >= 0xD800 && code <= 0xDBFF) {
                    const std::uint32_t low = Hex4At(text.data() + i + 3);
                    i += 6;
                    code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
                }
                AppendUtf8(out, code);
                break;
            }
            default:
                out += e;
                break;  // '"', '\\' and '/' stand for themselves
        }
    }
}

}  // namespace flat_json

// Delivers the events of line to events (nlohmann's SAX interface) and
// returns true when line is one flat JSON object this reader knows
// (see above); returns false, having delivered nothing, for any other
// line. An event that returns false ends the delivery, as it ends
// nlohmann's parse.
template <class Events>
bool ReadFlatJsonObject(std::string_view line, Events& events) {
    using flat_json::Member;
    Member members[flat_json::kMaxMembers];
    std::size_t count = 0;
    if (!flat_json::Scanner(line).Object(members, count)) return false;
    if (!events.start_object(static_cast<std::size_t>(-1))) return true;
    std::string key;
    for (std::size_t i = 0; i < count; ++i) {
        const Member& m = members[i];
        flat_json::Unescape(m.key, m.keyEscaped, key);
        if (!events.key(key)) return true;
        bool more = true;
        switch (m.kind) {
            case Member::Kind::String: {
                std::string value;
                flat_json::Unescape(m.text, m.textEscaped, value);
                more = events.string(value);
                break;
            }
            case Member::Kind::Integer:
                more = events.number_integer(m.integer);
                break;
            case Member::Kind::Unsigned:
                more = events.number_unsigned(m.natural);
                break;
            case Member::Kind::Float: {
                const std::string text(m.text);
                more = events.number_float(m.real, text);
                break;
            }
            case Member::Kind::True:
                more = events.boolean(true);
                break;
            case Member::Kind::False:
                more = events.boolean(false);
                break;
            case Member::Kind::Null:
                more = events.null();
                break;
        }
        if (!more) return true;
    }
    events.end_object();
    return true;
}

}  // namespace tarnvik::cli
