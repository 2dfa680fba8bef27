// The caret after the window rewrote a box's text, one rule for every
// driver. The rows are the Qt window's and the page's former tables, and
// the case where those two disagreed.
#include "frontend/caret.h"

#include <gtest/gtest.h>

#include <string>

#include "named_case.h"

namespace tarnvik {
namespace {

struct CaretCase {
    const char* name;
    std::u16string before;
    std::u16string after;
    int caret;
    int expected;
};

class CaretAfterRewriteTest : public testing::TestWithParam<CaretCase> {};

TEST_P(CaretAfterRewriteTest, KeepsTheUsersPlace) {
    const CaretCase& c = GetParam();
    EXPECT_EQ(frontend::CaretAfterRewrite(c.before, c.after, c.caret), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Rewrites, CaretAfterRewriteTest,
    testing::Values(
        // A comma the diameter box turns into a point.
        CaretCase{"comma_to_point_caret_at_the_end", u"12,5", u"12.5", 4, 4},
        CaretCase{"comma_to_point_caret_in_front", u"12,5", u"12.5", 1, 1},
        CaretCase{"comma_to_point_caret_behind", u"1,25", u"1.25", 3, 3},
        CaretCase{"behind_a_replaced_comma", u"1,2.7", u"1.2.7", 2, 2},
        CaretCase{"at_the_end", u"12,", u"12.", 3, 3},
        CaretCase{"unchanged_text", u"54.0", u"54.0", 2, 2},
        // Texts that grew or shrank around the caret.
        CaretCase{"behind_text_that_grew", u"abc", u"abxc", 3, 4},
        CaretCase{"longer_text_caret_after_the_change", u"1,5", u"1.50", 3, 4},
        CaretCase{"behind_text_that_shrank", u"a12b", u"ab", 4, 2},
        CaretCase{"shorter_text_caret_after_the_change", u"a,,b", u"a.b", 4, 3},
        CaretCase{"inside_a_replaced_run", u"a123b", u"axb", 2, 2},
        CaretCase{"inside_a_replaced_part", u"abcd", u"aXd", 2, 2},
        CaretCase{"text_emptied", u"abc", u"", 2, 0},
        CaretCase{"emptied_caret_at_the_end", u"12", u"", 2, 0},
        CaretCase{"repeated_letters", u"aaa", u"aaaa", 1, 1},
        // The page kept a caret beyond the text (9); it belongs at the end
        // of the old text first, and so behind the unchanged "b".
        CaretCase{"caret_past_the_end", u"ab", u"xb", 9, 2},
        CaretCase{"caret_before_the_start", u"ab", u"xb", -3, 0},
        // Positions count UTF-16 code units: a character outside the
        // basic plane is two of them, as in Qt and in the browser.
        CaretCase{"after_a_surrogate_pair", u"\U0001F600,5", u"\U0001F600.5", 3, 3},
        CaretCase{"behind_a_rewritten_surrogate_pair", u"a\U0001F600b", u"ab", 3, 1},
        CaretCase{"accented_letters_are_one_unit", u"\u00e9,5", u"\u00e9.5", 2, 2}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tarnvik
