/*
 * Checks how pipe names are read. DesignationKeys turns a table's wall designation into lowercase
 * keys. ReadPipeName splits a freely written name into its standard, size kind, size and
 * designation key. SqueezedPipeName folds spelling variants of a name into one string. The cases
 * pair each table spelling with the key a name's reading gives, so a lookup by that key finds the
 * table row.
 */
#include "sizing/pipe_names.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "named_case.h"

namespace tarnvik {
namespace {

using sizing::PipeQuery;
using sizing::PipeSizeKind;

// One table designation and the keys expected from it; name only labels the generated test.
struct DesignationCase {
    const char* name;
    const char* designation;        // as the table gives it
    std::vector<std::string> keys;  // as a name's reading gives them
};

class Designations : public ::testing::TestWithParam<DesignationCase> {};

TEST_P(Designations, AreWhatANameSays) {
    EXPECT_EQ(sizing::DesignationKeys(GetParam().designation), GetParam().keys);
}

// "Sch 40 / STD" splits at the slash into two keys, drops the schedule prefix and lowers letters,
// so a name giving either 40 or std finds the same row.
INSTANTIATE_TEST_SUITE_P(
    Walls, Designations,
    ::testing::Values(DesignationCase{"Schedule", "Sch 10", {"10"}},
                      DesignationCase{"ScheduleAndClass", "Sch 40 / STD", {"40", "std"}},
                      DesignationCase{"ExtraStrong", "Sch 80 / XS", {"80", "xs"}},
                      DesignationCase{"ClassAlone", "XS", {"xs"}},
                      DesignationCase{"StainlessSchedule", "Sch 5S", {"5s"}},
                      DesignationCase{"Series", "M", {"m"}}),
    [](const auto& info) { return std::string(info.param.name); });

// The keys a name's reading gives match the table's designations: every
// schedule, class and series is found by the key of its own spelling.
TEST(Designations, ReadingsMatchTheTable) {
    // Each written form maps to a table key: "extra strong" to xs, "medium" to m, and a bare 80
    // after the size to a schedule; under B36.19M a plain schedule 10 gains the S.
    for (const auto& [written, key] :
         {std::pair{"NPS 2 sch 40s", "40s"}, std::pair{"NPS 2 std", "std"},
          std::pair{"NPS 2 extra strong", "xs"}, std::pair{"DN50 medium", "m"},
          std::pair{"B36.19M 2 sch 10", "10s"}, std::pair{"2in 80", "80"}})
        EXPECT_EQ(sizing::ReadPipeName(written).designation, key) << written;
}

TEST(ReadPipeName, SaysWhatTheNameAsksFor) {
    // The size part reads as 1.5 inches, as the expectations below state.
    const PipeQuery q = sizing::ReadPipeName("B36.19M 1\xC2\xBD\xE2\x80\xB3 sch 10");
    EXPECT_FALSE(q.blank);
    EXPECT_EQ(q.problem, "");
    EXPECT_EQ(q.standard, &sizing::kAsmeB3619M);
    ASSERT_TRUE(q.sizeKind);
    EXPECT_EQ(*q.sizeKind, PipeSizeKind::Inch);
    EXPECT_EQ(q.size, 1.5);
    EXPECT_EQ(q.designation, "10s") << "a stainless standard's schedules end in S";
}

// A text of separators only is blank and carries no problem; a name that cannot be resolved is not
// blank and carries a problem text instead.
TEST(ReadPipeName, TellsBlankFromUnreadable) {
    EXPECT_TRUE(sizing::ReadPipeName(" -,; ").blank);
    const PipeQuery twoSizes = sizing::ReadPipeName("DN50 DN80");
    EXPECT_FALSE(twoSizes.blank);
    EXPECT_EQ(twoSizes.problem, "it names two sizes");
    EXPECT_EQ(sizing::ReadPipeName("sch 40").problem, "it names no size");
}

TEST(SqueezedPipeName, KeepsLettersDigitsAndFractionBars) {
    // Blanks, hyphens and dots go and letters are lowered while the slash stays, so "1-1/2" and "1
    // 1/2" both squeeze to 11/2.
    EXPECT_EQ(sizing::SqueezedPipeName("NPS 1-1/2 Sch 40"), "nps11/2sch40");
    EXPECT_EQ(sizing::SqueezedPipeName("nps 1 1/2 sch40"), "nps11/2sch40");
    EXPECT_EQ(sizing::SqueezedPipeName("ASME B36.10M"), "asmeb3610m");
}

}  // namespace
}  // namespace tarnvik
