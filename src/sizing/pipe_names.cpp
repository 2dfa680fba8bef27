/*
 * Turns a pipe name as users type it into a PipeQuery in three steps. Normalise lowers the case
 * and gives typographic inch marks and fraction signs their ASCII spelling. Tokenise cuts the text
 * into numbers, inch marks, words and other characters, splitting runs of letters into known
 * words. Parse walks the tokens to set the standard, size, size kind and designation, keeping only
 * the first problem. Each token records whether it touched the one before, which Parse needs to
 * tell an attached suffix from a separate word. SqueezedPipeName and DesignationKeys reuse
 * Normalise to give the forms the lookup compares.
 */
#include "sizing/pipe_names.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <utility>
#include <vector>

#include "core/exact_decimal.h"

namespace tarnvik::sizing {

namespace {

char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}
bool IsLetter(char c) {
    return c >= 'a' && c <= 'z';
}

// Lower case; typographic inch marks and vulgar fractions in their
// ASCII spelling, so that a name pasted from a data sheet reads too.
std::string Normalise(std::string_view text) {
    // A fraction sign becomes a space and its ASCII form, so a half sign after 1 reads as 1 1/2,
    // which ReadNumber takes as the mixed number 1.5.
    static constexpr std::pair<std::string_view, std::string_view> kReplacements[] = {
        {"\xE2\x80\xB3", "\""},  // double prime
        {"\xE2\x80\x9D", "\""},  // right double quotation mark
        {"\xE2\x80\x9C", "\""},  // left double quotation mark
        {"\xC2\xBC", " 1/4"},    // vulgar fraction one quarter
        {"\xC2\xBD", " 1/2"},    // one half
        {"\xC2\xBE", " 3/4"},    // three quarters
        {"''", "\""},
    };
    std::string out;
    for (std::size_t i = 0; i < text.size();) {
        bool replaced = false;
        for (const auto& [from, to] : kReplacements) {
            // At each position the replacements are tried in order and the first match wins; two
            // apostrophes become a double quote, so 2'' reads as 2".
            if (text.substr(i, from.size()) == from) {
                out += to;
                i += from.size();
                replaced = true;
                break;
            }
        }
        // An unmatched byte is copied, lowered only if it is an ASCII capital; other UTF-8 bytes
        // pass as they are.
        if (!replaced) out += Lower(text[i++]);
    }
    return out;
}

struct Token {
    // Inch stands for a double quote; Other holds a malformed number or a character no name uses,
    // and Parse rejects it.
    enum class Kind { Word, Number, Inch, Other } kind;
    std::string text;       // a word's letters, or the characters read
    double value = 0.0;     // a number's value
    bool integer = false;   // a number without fraction or decimals
    bool attached = false;  // no separator before it
};

// Reads up to nine digits; false when there are none or too many.
bool ReadDigits(std::string_view s, std::size_t& i, std::int64_t& value, int& count) {
    value = 0;
    count = 0;
    while (i < s.size() && IsDigit(s[i])) {
        // A tenth digit returns false with i after the ninth, so values stay below one billion.
        if (++count > 9) return false;
        value = value * 10 + (s[i++] - '0');
    }
    return count > 0;
}

// A number at i: "2", "1.5", "1/2", "1-1/2", "1 1/2". False for a
// malformed one (too many digits, a zero denominator).
bool ReadNumber(std::string_view s, std::size_t& i, Token& token) {
    const std::size_t start = i;
    std::int64_t whole = 0;
    int digits = 0;
    if (!ReadDigits(s, i, whole, digits)) return false;
    token.value = static_cast<double>(whole);
    token.integer = true;
    // A point counts as a decimal point only before a digit, so in 2. the number ends at 2 and the
    // point is left to the tokeniser.
    if (i + 1 < s.size() && s[i] == '.' && IsDigit(s[i + 1])) {
        ++i;
        std::int64_t fraction = 0;
        if (!ReadDigits(s, i, fraction, digits)) return false;
        token.value += static_cast<double>(fraction) / PowerOfTen(digits);
        token.integer = false;
    } else {
        // "1/2" right here, or "1-1/2" / "1 1/2" as a mixed number.
        std::size_t j = i;
        bool mixed = false;
        // Spaces and dashes before a possible fraction are skipped, but i moves only if a fraction
        // follows. In 2-40 no slash follows 40, so the token stays 2 and 40 is read next.
        if (j < s.size() && (s[j] == '-' || s[j] == ' ')) {
            while (j < s.size() && (s[j] == ' ' || s[j] == '-')) ++j;
            mixed = true;
        }
        std::size_t k = j;
        std::int64_t numerator = 0;
        std::int64_t denominator = 0;
        int n = 0;
        bool fraction = false;
        if (mixed) {
            fraction = ReadDigits(s, k, numerator, n) && k < s.size() && s[k] == '/';
        } else {
            // Without a separator, the digits already read are the numerator: 1/2 is 0.5, while
            // 1-1/2 adds the whole part and gives 1.5.
            numerator = whole;
            fraction = k < s.size() && s[k] == '/';
        }
        if (fraction) {
            ++k;
            // A zero or missing denominator makes the whole number malformed, as in 1/0 or 3/.
            if (!ReadDigits(s, k, denominator, n) || denominator == 0) return false;
            const double part = static_cast<double>(numerator) / static_cast<double>(denominator);
            token.value = mixed ? static_cast<double>(whole) + part : part;
            token.integer = false;
            i = k;
        }
    }
    token.kind = Token::Kind::Number;
    token.text = std::string(s.substr(start, i - start));
    return true;
}

// Every word a name may hold. Spaces are optional, so "EN10255-MDN50" and
// "1/2inSch40" must split their letters back into words.
constexpr std::string_view kWords[] = {
    "en",       "asme",   "ansi",     "b",  "dn",   "nps",    "sch",    "sched",
    "schedule", "std",    "standard", "xs", "xh",   "extra",  "strong", "heavy",
    "m",        "medium", "h",        "in", "inch", "inches", "s",
};

// Splits a run of letters into known words, longest first; false when it
// cannot be split.
bool Segment(std::string_view run, std::vector<std::string_view>& words) {
    if (run.empty()) return true;
    std::vector<std::string_view> fitting;
    for (std::string_view w : kWords)
        if (run.substr(0, w.size()) == w) fitting.push_back(w);
    // Longest first, with backtracking: a word is kept only if the rest of the run also splits.
    std::sort(fitting.begin(), fitting.end(),
              [](std::string_view a, std::string_view b) { return a.size() > b.size(); });
    for (std::string_view w : fitting) {
        words.push_back(w);
        if (Segment(run.substr(w.size()), words)) return true;
        words.pop_back();
    }
    return false;
}

std::vector<Token> Tokenise(std::string_view s) {
    std::vector<Token> tokens;
    bool attached = false;
    for (std::size_t i = 0; i < s.size();) {
        const char c = s[i];
        // Dashes are separators here; a dash inside a number such as 1-1/2 has already been taken
        // by ReadNumber.
        if (c == ' ' || c == '\t' || c == ',' || c == ';' || c == '_' || c == '-' || c == '(' ||
            c == ')') {
            ++i;
            attached = false;
            continue;
        }
        Token token;
        token.attached = attached && !tokens.empty();
        if (c == '"') {
            token.kind = Token::Kind::Inch;
            token.text = "\"";
            ++i;
        } else if (IsDigit(c) || (c == '.' && i + 1 < s.size() && IsDigit(s[i + 1]))) {
            // .5 reads as 0.5 and is not an integer, since integer keeps its default.
            if (c == '.') {  // ".5" is 0.5
                std::size_t j = i + 1;
                std::int64_t fraction = 0;
                int digits = 0;
                if (!ReadDigits(s, j, fraction, digits)) {
                    token.kind = Token::Kind::Other;
                    token.text = std::string(s.substr(i, j - i));
                } else {
                    token.kind = Token::Kind::Number;
                    token.value = static_cast<double>(fraction) / PowerOfTen(digits);
                    token.text = std::string(s.substr(i, j - i));
                }
                i = j;
            } else if (!ReadNumber(s, i, token)) {
                const std::size_t start = i;
                while (i < s.size() && (IsDigit(s[i]) || s[i] == '/' || s[i] == '.')) ++i;
                token.kind = Token::Kind::Other;
                token.text = std::string(s.substr(start, i - start));
            }
        } else if (IsLetter(c)) {
            const std::size_t start = i;
            while (i < s.size() && IsLetter(s[i])) ++i;
            token.kind = Token::Kind::Word;
            const std::string_view run = s.substr(start, i - start);
            std::vector<std::string_view> words;
            // A run that cannot be split stays one Word with all its letters, which Parse then
            // rejects.
            if (!Segment(run, words)) words = {run};
            // All words but the last are pushed here and each later one is marked attached, so mdn
            // yields m and an attached dn.
            for (std::size_t w = 0; w + 1 < words.size(); ++w) {
                token.text = std::string(words[w]);
                tokens.push_back(token);
                token.attached = true;
            }
            token.text = std::string(words.back());
        } else {
            // A byte of a character no name uses; a UTF-8 sequence stays whole.
            std::size_t j = i + 1;
            while (j < s.size() && (static_cast<unsigned char>(s[j]) & 0xC0) == 0x80) ++j;
            token.kind = Token::Kind::Other;
            token.text = std::string(s.substr(i, j - i));
            i = j;
        }
        tokens.push_back(std::move(token));
        // The next token is attached unless a separator comes first, which is how Parse tells 40s
        // from 40 s.
        attached = true;
    }
    return tokens;
}

bool IsWord(const Token& t, std::initializer_list<std::string_view> words) {
    if (t.kind != Token::Kind::Word) return false;
    for (std::string_view w : words)
        if (t.text == w) return true;
    return false;
}

bool IsInchMark(const Token& t) {
    return t.kind == Token::Kind::Inch || IsWord(t, {"in", "inch", "inches"});
}

PipeQuery Parse(const std::vector<Token>& tokens) {
    PipeQuery q;
    // Only the first problem is kept, and the loop stops once one is recorded.
    auto fail = [&q](std::string why) {
        if (q.problem.empty()) q.problem = std::move(why);
    };
    auto setSize = [&](PipeSizeKind kind, double value) {
        if (q.sizeKind) fail("it names two sizes");
        q.sizeKind = kind;
        q.size = value;
    };
    auto setDesignation = [&](std::string key) {
        if (!q.designation.empty()) fail("it names two schedules or series");
        q.designation = std::move(key);
    };
    auto setStandard = [&](const PipeStandard& s) {
        if (q.standard && q.standard != &s) fail("it names two standards");
        q.standard = &s;
    };
    const std::size_t n = tokens.size();
    auto at = [&](std::size_t i) -> const Token* { return i < n ? &tokens[i] : nullptr; };
    auto isNumber = [&](std::size_t i) { return at(i) && at(i)->kind == Token::Kind::Number; };
    // A schedule number with its "S" suffix attached: "40" "s".
    auto scheduleAt = [&](std::size_t& i) {
        // Called with i on the schedule number; it steps i past an attached s, giving a stainless
        // key such as 40s.
        std::string key = tokens[i].text;
        if (at(i + 1) && at(i + 1)->attached && IsWord(*at(i + 1), {"s"})) {
            key += 's';
            ++i;
        }
        setDesignation(key);
    };

    for (std::size_t i = 0; i < n && q.problem.empty(); ++i) {
        const Token& t = tokens[i];
        // The number's text must be exactly 10255; any other number after en falls through to the
        // final rejection.
        if (IsWord(t, {"en"}) && isNumber(i + 1) && tokens[i + 1].text == "10255") {
            setStandard(kEn10255);
            ++i;
        } else if (IsWord(t, {"asme", "ansi"})) {
            // The publisher alone narrows nothing down.
        } else if (IsWord(t, {"b"}) && isNumber(i + 1) && tokens[i + 1].attached &&
                   (tokens[i + 1].text == "36.10" || tokens[i + 1].text == "36.19" ||
                    tokens[i + 1].text == "36.1")) {
            setStandard(tokens[i + 1].text == "36.19" ? kAsmeB3619M : kAsmeB3610M);
            ++i;
            // An attached m after the number belongs to the standard's name, so b36.10m does not
            // also set the medium series.
            if (at(i + 1) && at(i + 1)->attached && IsWord(*at(i + 1), {"m"})) ++i;
        } else if (IsWord(t, {"dn"})) {
            // A DN must be whole: DN 1/2 and DN 1.5 fail.
            if (!isNumber(i + 1) || !tokens[i + 1].integer) {
                fail("DN must be followed by a whole number");
            } else {
                setSize(PipeSizeKind::Dn, tokens[++i].value);
            }
        } else if (IsWord(t, {"nps"})) {
            if (!isNumber(i + 1)) {
                fail("NPS must be followed by a size");
            } else {
                setSize(PipeSizeKind::Inch, tokens[++i].value);
                // An inch mark after the NPS size is consumed, so NPS 2 in reads like NPS 2.
                if (at(i + 1) && IsInchMark(*at(i + 1))) ++i;
            }
        } else if (IsWord(t, {"sch", "sched", "schedule"})) {
            if (!isNumber(i + 1) || !tokens[i + 1].integer) {
                fail("a schedule must be followed by its number");
            } else {
                scheduleAt(++i);
            }
        } else if (IsWord(t, {"std", "standard"})) {
            setDesignation("std");
        } else if (IsWord(t, {"xs", "xh"})) {
            setDesignation("xs");
        } else if (IsWord(t, {"extra"}) && at(i + 1) && IsWord(*at(i + 1), {"strong", "heavy"})) {
            setDesignation("xs");
            ++i;
        } else if (IsWord(t, {"m", "medium"})) {
            setDesignation("m");
        } else if (IsWord(t, {"h", "heavy"})) {
            setDesignation("h");
        } else if (t.kind == Token::Kind::Number) {
            // A number followed by an inch mark is an inch size: 2" or 2 inch.
            if (at(i + 1) && IsInchMark(*at(i + 1))) {
                setSize(PipeSizeKind::Inch, t.value);
                ++i;
            } else if (at(i + 1) && at(i + 1)->attached && IsWord(*at(i + 1), {"s"})) {
                if (!t.integer) fail("a schedule is a whole number");
                scheduleAt(i);
            } else if (!q.sizeKind) {
                setSize(PipeSizeKind::Bare, t.value);
            } else if (t.integer && q.designation.empty()) {
                setDesignation(t.text);
            } else {
                fail("\"" + t.text + "\" is neither a size nor a schedule");
            }
        } else {
            fail("\"" + t.text + "\" is not part of any pipe name");
        }
    }
    // A name with no size is an error even when it names a schedule.
    if (q.problem.empty() && !q.sizeKind) fail("it names no size");
    // "B36.19M Sch 40" means 40S.
    if (q.standard == &kAsmeB3619M && !q.designation.empty() && q.designation.back() != 's' &&
        IsDigit(q.designation.front()))
        q.designation += 's';
    return q;
}

}  // namespace

PipeQuery ReadPipeName(std::string_view name) {
    const std::vector<Token> tokens = Tokenise(Normalise(name));
    // A name of only separators gives no tokens and a default-built query. Every other name has
    // blank cleared, even one with a problem.
    if (tokens.empty()) return {};
    PipeQuery q = Parse(tokens);
    q.blank = false;
    return q;
}

std::string SqueezedPipeName(std::string_view text) {
    std::string out;
    // Keeps only letters, digits and slashes after normalising: NPS 1-1/2 Sch 40 becomes
    // nps11/2sch40, and B36.10M becomes b3610m.
    for (char c : Normalise(text))
        if (IsLetter(c) || IsDigit(c) || c == '/') out += c;
    return out;
}

std::vector<std::string> DesignationKeys(std::string_view designation) {
    // "Sch 40 / STD" is two designations of one wall.
    constexpr std::string_view kOr = " / ";
    constexpr std::string_view kSchedule = "sch ";
    std::vector<std::string> keys;
    for (;;) {
        const std::size_t split = designation.find(kOr);
        std::string key = Normalise(designation.substr(0, split));
        // Only a leading sch with something after it is removed, so Sch 40 gives 40 and Sch 5S
        // gives 5s, the same keys Parse produces.
        if (key.size() > kSchedule.size() && key.compare(0, kSchedule.size(), kSchedule) == 0)
            key.erase(0, kSchedule.size());
        keys.push_back(std::move(key));
        if (split == std::string_view::npos) return keys;
        // Sch 40 / STD thus yields the keys 40 and std.
        designation.remove_prefix(split + kOr.size());
    }
}

}  // namespace tarnvik::sizing
