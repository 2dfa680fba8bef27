/*
 * Checks the helpers that build markup text. EscapeMarkup turns the five markup characters into
 * entities and each rejected byte into kReplacement. CoordinateText writes a coordinate rounded to
 * a tenth. The attribute helpers and MarkupWriter combine these into whole elements. Each table
 * case carries its name field, so a failure reports which input broke.
 */
#include "sizing/markup.h"

#include <gtest/gtest.h>

#include <string>

#include "named_case.h"

namespace tarnvik {
namespace {

struct EscapeCase {
    const char* name;
    std::string text;
    std::string escaped;
};

class Escaping : public ::testing::TestWithParam<EscapeCase> {};

TEST_P(Escaping, KeepsTheDocumentWellFormed) {
    EXPECT_EQ(sizing::EscapeMarkup(GetParam().text), GetParam().escaped);
}

// kReplacement is the text that each rejected byte becomes; the cases below expect one copy per
// byte, so a bad two-byte sequence gives two copies.
const std::string kReplacement = "\xEF\xBF\xBD";

// Tab, newline and carriage return pass through, while other control bytes, NUL included, are
// replaced. The NUL case builds its strings with explicit lengths because a plain literal would
// end at the NUL.
INSTANTIATE_TEST_SUITE_P(
    Markup, Escaping,
    ::testing::Values(
        EscapeCase{"Markup", "<a href='x'>&\"", "&lt;a href=&#39;x&#39;&gt;&amp;&quot;"},
        EscapeCase{"PlainAndUtf8",
                   "DN25 \xC2\xB0"
                   "C \xE2\x80\x93 \xF0\x9F\x99\x82",
                   "DN25 \xC2\xB0"
                   "C \xE2\x80\x93 \xF0\x9F\x99\x82"},
        EscapeCase{"WhiteSpaceKept", "a\tb\nc\rd", "a\tb\nc\rd"},
        EscapeCase{"ControlCharacters", std::string("a\x01z\x7f", 4) + std::string(1, '\0'),
                   "a" + kReplacement + "z" + kReplacement + kReplacement},
        EscapeCase{"StrayContinuationByte", "a\x80z", "a" + kReplacement + "z"},
        EscapeCase{"TruncatedSequence", "a\xE2\x80", "a" + kReplacement + kReplacement},
        EscapeCase{"OverlongEncoding", "\xC0\xAF", kReplacement + kReplacement},
        EscapeCase{"Surrogate", "\xED\xA0\x80", kReplacement + kReplacement + kReplacement},
        EscapeCase{"NotACharacter", "\xEF\xBF\xBF", kReplacement + kReplacement + kReplacement},
        EscapeCase{"BeyondUnicode", "\xF4\x90\x80\x80",
                   kReplacement + kReplacement + kReplacement + kReplacement}),
    [](const auto& info) { return std::string(info.param.name); });

struct CoordinateCase {
    const char* name;
    double value;
    const char* text;
};

class Coordinates : public ::testing::TestWithParam<CoordinateCase> {};

TEST_P(Coordinates, AreShortAndExact) {
    EXPECT_EQ(sizing::CoordinateText(GetParam().value), GetParam().text);
}

// Values are rounded to one decimal and a trailing ".0" is dropped, so 2.96 becomes 3.0 and prints
// "3". Anything that rounds to zero, like -0.01 or -0.0, prints "0" with no sign.
INSTANTIATE_TEST_SUITE_P(Px, Coordinates,
                         ::testing::Values(CoordinateCase{"Whole", 760.0, "760"},
                                           CoordinateCase{"Tenth", 7.4, "7.4"},
                                           CoordinateCase{"RoundsToATenth", 12.345, "12.3"},
                                           CoordinateCase{"RoundsUpToWhole", 2.96, "3"},
                                           CoordinateCase{"NegativeTenth", -4.5, "-4.5"},
                                           CoordinateCase{"NegativeZero", -0.0, "0"},
                                           CoordinateCase{"TinyNegativeIsZero", -0.01, "0"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(MarkupAttributes, RectanglesNeverHaveANegativeSize) {
    // The negative width -3 is written as 0, while the other values go through the same
    // tenth-rounding as CoordinateText.
    EXPECT_EQ(sizing::RectAttributes(1.0, 2.5, -3.0, 4.0),
              "x=\"1\" y=\"2.5\" width=\"0\" height=\"4\"");
    EXPECT_EQ(sizing::Attribute("id", "a\"<b"), "id=\"a&quot;&lt;b\"");
}

TEST(MarkupWriter, EscapesElementTextsButNotGivenAttributes) {
    sizing::MarkupWriter out;
    out.Raw("<?xml version=\"1.0\"?>\n");
    out.Open("g", "");
    out.Element("text", sizing::PositionAttributes(1, 2), "A & <B>");
    out.Empty("line", sizing::LineAttributes(0, 0.25, 3, 4));
    out.Close("g");
    // Raw text and given attribute strings are written as they are, and Open with empty attributes
    // writes a bare "<g>". Element and Empty each end their line. The exact tie 0.25 comes out as
    // "0.2".
    EXPECT_EQ(out.Take(),
              "<?xml version=\"1.0\"?>\n<g><text x=\"1\" y=\"2\">A &amp; &lt;B&gt;</text>\n"
              "<line x1=\"0\" y1=\"0.2\" x2=\"3\" y2=\"4\"/>\n</g>\n");
}

}  // namespace
}  // namespace tarnvik
