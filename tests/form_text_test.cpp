// Texts typed into a form beside the window: the white space a browser's
// trim() or Qt's trimmed() would drop, dropped alike in every driver.
#include "frontend/form_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "named_case.h"

namespace tarnvik {
namespace {

// A typed text and what trimming must leave of it.
struct TrimCase {
    const char* name;
    std::string text;
    std::string trimmed;
};

class TrimmedFormTextTest : public testing::TestWithParam<TrimCase> {};

TEST_P(TrimmedFormTextTest, DropsTheWhiteSpaceAround) {
    EXPECT_EQ(frontend::TrimmedFormText(GetParam().text), GetParam().trimmed);
}

// The cases trim ASCII white space and the Unicode spaces the case names give, at both ends only.
// A multi-byte letter beside a blank is kept whole. A byte run that is not well-formed UTF-8
// (overlong, invalid or cut off) stays exactly as it is.
INSTANTIATE_TEST_SUITE_P(
    Texts, TrimmedFormTextTest,
    testing::Values(TrimCase{"plain", "Ring main", "Ring main"},
                    TrimCase{"ascii_blanks_and_breaks", " \t\r\n Ring main \v\f", "Ring main"},
                    TrimCase{"inner_blanks_stay", "  a  b  ", "a  b"},
                    TrimCase{"blank_only", " \t ", ""}, TrimCase{"empty", "", ""},
                    TrimCase{"no_break_space",
                             "\xC2\xA0"
                             "FT-101\xC2\xA0",
                             "FT-101"},
                    TrimCase{"ideographic_and_thin_spaces", "\xE3\x80\x80x\xE2\x80\x89", "x"},
                    TrimCase{"line_separator_and_byte_order_mark", "\xEF\xBB\xBFx\xE2\x80\xA8",
                             "x"},
                    TrimCase{"next_line", "\xC2\x85x", "x"},
                    // Letters next to the blanks are kept whole.
                    TrimCase{"accented_letters", " \xC3\xA9t\xC3\xA9 ", "\xC3\xA9t\xC3\xA9"},
                    TrimCase{"three_byte_letter_at_the_end", " x\xE2\x82\xAC", "x\xE2\x82\xAC"},
                    // An overlong form spells no space, and stays.
                    TrimCase{"overlong_blank", "\xC0\xA0x", "\xC0\xA0x"},
                    TrimCase{"not_utf8", "\xFF x \xFE", "\xFF x \xFE"},
                    TrimCase{"cut_sequence", "x \xE3\x80", "x \xE3\x80"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SplitAtSpaces, GivesTheRunsBetweenAnyWhiteSpace) {
    using V = std::vector<std::string_view>;
    // Returns views into the given text, one per run between white space of either kind; leading,
    // trailing or repeated spaces give no empty runs, and a blank or empty text gives none.
    EXPECT_EQ(frontend::SplitAtSpaces("50 52,48\t\xC2\xA0"
                                      "80"),
              (V{"50", "52,48", "80"}));
    EXPECT_EQ(frontend::SplitAtSpaces("  50  "), (V{"50"}));
    EXPECT_EQ(frontend::SplitAtSpaces(" \t "), V{});
    EXPECT_EQ(frontend::SplitAtSpaces(""), V{});
}

}  // namespace
}  // namespace tarnvik
