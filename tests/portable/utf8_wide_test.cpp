// UTF-8 to and from UTF-16, whole and in pieces: what Windows' paths, its
// command line and its console see of the library's texts.
#include "portable/utf8_wide.h"

#include <gtest/gtest.h>

#include <string>

namespace tarnvik::portable {
namespace {

// UTF-8 bytes and their expected UTF-16; the string members are built with explicit lengths where
// needed, so embedded NULs are kept.
struct Utf8Case {
    const char* name;
    std::string utf8;
    std::u16string utf16;
};

// Prints only the case name, so a failure names the case instead of dumping raw bytes.
void PrintTo(const Utf8Case& c, std::ostream* os) {
    *os << c.name;
}

class Utf8ToUtf16 : public testing::TestWithParam<Utf8Case> {};

TEST_P(Utf8ToUtf16, IsDecodedWithBadBytesReplaced) {
    EXPECT_EQ(Utf16FromUtf8(GetParam().utf8), GetParam().utf16);
}

// A sequence cut short gives one replacement character for the whole fragment ("cut_at_end",
// "cut_in_middle"). In overlong, surrogate and beyond-range encodings, each byte is replaced on
// its own, as the expected outputs show.
INSTANTIATE_TEST_SUITE_P(
    Texts, Utf8ToUtf16,
    testing::Values(Utf8Case{"empty", "", u""}, Utf8Case{"ascii", "QA70 kg/h", u"QA70 kg/h"},
                    Utf8Case{"nul_kept", std::string("a\0b", 3), std::u16string(u"a\0b", 3)},
                    Utf8Case{"two_bytes",
                             "\xC2\xB0"
                             "C",
                             u"\u00B0C"},
                    Utf8Case{"three_bytes", "\xE2\x80\x93", u"\u2013"},
                    Utf8Case{"four_bytes_pair", "\xF0\x9F\x98\x80", u"\U0001F600"},
                    Utf8Case{"stray_continuation", "a\x80z", u"a\uFFFDz"},
                    Utf8Case{"cut_at_end", "a\xE2\x80", u"a\uFFFD"},
                    Utf8Case{"cut_in_middle", "\xE2\x80z", u"\uFFFDz"},
                    Utf8Case{"overlong_slash", "\xC0\xAF", u"\uFFFD\uFFFD"},
                    Utf8Case{"overlong_three", "\xE0\x80\xAF", u"\uFFFD\uFFFD\uFFFD"},
                    Utf8Case{"surrogate_encoded", "\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},
                    Utf8Case{"beyond_unicode", "\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},
                    Utf8Case{"latin1_byte", "\xD6st", u"\uFFFDst"}),
    [](const auto& info) { return std::string(info.param.name); });

// Valid text has nothing to replace, so decoding then encoding gives the same bytes back,
// including a replacement character already in the text.
TEST(Utf16ToUtf8, RoundTripsEveryValidText) {
    for (const std::string text : {"", "Hall \xC3\x96st", "\xE2\x80\x93 \xCE\xA9",
                                   "\xF0\x9F\x98\x80 \xEF\xBF\xBD", "tab\tnewline\n"})
        EXPECT_EQ(Utf8FromUtf16(Utf16FromUtf8(text)), text) << text;
}

// A high surrogate with no low half after it, a low surrogate with nothing before it, and a
// low-high pair in the wrong order each become one replacement character per unit.
TEST(Utf16ToUtf8, LoneSurrogatesBecomeReplacementCharacters) {
    EXPECT_EQ(Utf8FromUtf16(std::u16string{0xD800, u'a'}),
              "\xEF\xBF\xBD"
              "a");
    EXPECT_EQ(Utf8FromUtf16(std::u16string{u'a', 0xDC00}), "a\xEF\xBF\xBD");
    EXPECT_EQ(Utf8FromUtf16(std::u16string{0xDC00, 0xD800}), "\xEF\xBF\xBD\xEF\xBF\xBD");
}

// A console write may end inside a character; its rest comes with the next.
TEST(Utf8Decoder, HoldsACutCharacterUntilItsRestArrives) {
    const std::string text =
        "a\xE2\x80\x93"
        "b\xF0\x9F\x98\x80"
        "c\xC3\x96";
    // Tries every split point, 0 and the full length included, so each byte of each multi-byte
    // character is tested as the place where one Decode call ends.
    for (std::size_t cut = 0; cut <= text.size(); ++cut) {
        Utf8Decoder d;
        std::u16string out = d.Decode(text.substr(0, cut));
        out += d.Decode(text.substr(cut));
        out += d.Finish();
        EXPECT_EQ(out, u"a\u2013b\U0001F600c\u00D6") << "cut at " << cut;
    }
}

// Finish replaces the held incomplete bytes and empties the decoder, so a continuation byte that
// comes after it is stray and replaced, not joined to the earlier bytes.
TEST(Utf8Decoder, ACharacterNeverCompletedIsReplacedAtTheEnd) {
    Utf8Decoder d;
    EXPECT_EQ(d.Decode("x\xE2\x80"), u"x");
    EXPECT_EQ(d.Finish(), u"\uFFFD");
    EXPECT_EQ(d.Decode("\x80"), u"\uFFFD");
}

TEST(Utf16Decoder, HoldsAHighSurrogateUntilItsLowHalfArrives) {
    const std::u16string text = u"a\U0001F600b";
    // The cut points include the one between the surrogate pair's two halves.
    for (std::size_t cut = 0; cut <= text.size(); ++cut) {
        Utf16Decoder d;
        std::string out = d.Decode(text.substr(0, cut));
        out += d.Decode(text.substr(cut));
        out += d.Finish();
        EXPECT_EQ(out,
                  "a\xF0\x9F\x98\x80"
                  "b")
            << "cut at " << cut;
    }
}

}  // namespace
}  // namespace tarnvik::portable
