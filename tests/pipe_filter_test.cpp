// Which pipes a pipe sizes list shows for a filter text: the name as users
// write it, a part of the names, or the near matches with why.
#include "frontend/pipe_filter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "named_case.h"

namespace tarnvik {
namespace {

struct FilterCase {
    const char* name;
    std::string text;
    bool exact;
    int count;             // -1: not checked
    std::string shown;     // a pipe listed; empty: not checked
    std::string notShown;  // a pipe not listed; empty: not checked
    std::string note;      // a part of the note; empty: no note
};

class FilterPipesTest : public testing::TestWithParam<FilterCase> {};

TEST_P(FilterPipesTest, ListsWhatTheTextMeans) {
    const FilterCase& c = GetParam();
    const frontend::PipeFilter filter = frontend::FilterPipes(c.text);
    std::vector<std::string> names;
    for (const sizing::PipeSize* p : filter.pipes) names.push_back(p->name);
    const auto listed = [&](const std::string& n) {
        return std::find(names.begin(), names.end(), n) != names.end();
    };
    EXPECT_EQ(filter.exact, c.exact);
    if (c.count >= 0) {
        EXPECT_EQ(static_cast<int>(names.size()), c.count);
    }
    if (!c.shown.empty()) {
        EXPECT_TRUE(listed(c.shown)) << c.shown;
    }
    if (!c.notShown.empty()) {
        EXPECT_FALSE(listed(c.notShown)) << c.notShown;
    }
    if (c.note.empty()) {
        EXPECT_EQ(filter.note, "");
    } else {
        EXPECT_NE(filter.note.find(c.note), std::string::npos) << filter.note;
    }
    // The note explains; the list shows the pipes, the note need not repeat them.
    for (const std::string& n : names) EXPECT_EQ(filter.note.find(n), std::string::npos) << n;
    // In the table's order.
    EXPECT_TRUE(std::is_sorted(filter.pipes.begin(), filter.pipes.end()));
}

const int kAll = static_cast<int>(sizing::AllPipes().size());

INSTANTIATE_TEST_SUITE_P(
    Texts, FilterPipesTest,
    testing::Values(
        FilterCase{"nothing_every_pipe", "", false, kAll, "NPS 12 Sch 80S", "", ""},
        FilterCase{"blanks_only_every_pipe", " \t ", false, kAll, "NPS 12 Sch 80S", "", ""},
        FilterCase{"inch_and_schedule", "2\" sch40", true, 1, "NPS 2 Sch 40", "", ""},
        FilterCase{"dn_and_series", "DN50 M", true, 1, "EN 10255-M DN50", "", ""},
        FilterCase{"words", "dn50 medium", true, 1, "EN 10255-M DN50", "", ""},
        FilterCase{"stainless_schedule", "NPS2 40S", true, 1, "NPS 2 Sch 40S", "", ""},
        FilterCase{"weight_class", "NPS 12 STD", true, 1, "NPS 12 STD", "", ""},
        FilterCase{"size_without_wall_the_pipes_it_fits", "2 inch", false, 9, "NPS 2 Sch 40",
                   "NPS 3 Sch 40", "ambiguous"},
        FilterCase{"part_of_a_schedule", "sch 80s", false, -1, "NPS 2 Sch 80S", "NPS 2 Sch 80", ""},
        FilterCase{"part_of_a_series", "10255-h", false, 13, "EN 10255-H DN8", "EN 10255-M DN8",
                   ""},
        FilterCase{"part_in_capitals_and_blanks", "10 255-H", false, 13, "EN 10255-H DN8", "", ""},
        FilterCase{"weight_class_of_every_size", "std", false, -1, "NPS 12 STD", "NPS 12 Sch 40",
                   ""},
        FilterCase{"unknown_size_the_nearest", "DN7", false, -1, "EN 10255-M DN8",
                   "EN 10255-M DN50", "nearest"},
        FilterCase{"nothing_like_it", "xyz", false, 0, "", "", "\"xyz\""}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tarnvik
