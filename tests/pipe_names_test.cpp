#include "sizing/pipe_names.h"

#include <gtest/gtest.h>

#include <string>

#include "named_case.h"

namespace tarnvik {
namespace {

using sizing::PipeQuery;
using sizing::PipeSizeKind;

struct DesignationCase {
    const char* name;
    const char* designation;  // as the table gives it
    const char* key;          // as a name's reading gives it
    bool names;
};

class Designations : public ::testing::TestWithParam<DesignationCase> {};

TEST_P(Designations, MatchWhatTheNameSays) {
    const DesignationCase& c = GetParam();
    EXPECT_EQ(sizing::DesignationNames(c.designation, c.key), c.names);
}

INSTANTIATE_TEST_SUITE_P(
    Walls, Designations,
    ::testing::Values(DesignationCase{"Schedule", "Sch 10", "10", true},
                      DesignationCase{"ScheduleOfAPair", "Sch 40 / STD", "40", true},
                      DesignationCase{"ClassOfAPair", "Sch 40 / STD", "std", true},
                      DesignationCase{"ExtraStrongPair", "Sch 80 / XS", "xs", true},
                      DesignationCase{"ClassAlone", "XS", "xs", true},
                      DesignationCase{"StainlessSchedule", "Sch 5S", "5s", true},
                      DesignationCase{"Series", "M", "m", true},
                      DesignationCase{"CarbonIsNotStainless", "Sch 40 / STD", "40s", false},
                      DesignationCase{"StainlessIsNotCarbon", "Sch 40S", "40", false},
                      DesignationCase{"OtherClass", "STD", "xs", false},
                      DesignationCase{"NoPartialMatch", "Sch 10", "1", false},
                      DesignationCase{"NoSeparatorAsKey", "Sch 40 / STD", "/", false},
                      DesignationCase{"OtherSeries", "H", "m", false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ReadPipeName, SaysWhatTheNameAsksFor) {
    const PipeQuery q = sizing::ReadPipeName("B36.19M 1\xC2\xBD\xE2\x80\xB3 sch 10");
    EXPECT_FALSE(q.blank);
    EXPECT_EQ(q.problem, "");
    EXPECT_EQ(q.standard, &sizing::kAsmeB3619M);
    ASSERT_TRUE(q.sizeKind);
    EXPECT_EQ(*q.sizeKind, PipeSizeKind::Inch);
    EXPECT_EQ(q.size, 1.5);
    EXPECT_EQ(q.designation, "10s") << "a stainless standard's schedules end in S";
}

TEST(ReadPipeName, TellsBlankFromUnreadable) {
    EXPECT_TRUE(sizing::ReadPipeName(" -,; ").blank);
    const PipeQuery twoSizes = sizing::ReadPipeName("DN50 DN80");
    EXPECT_FALSE(twoSizes.blank);
    EXPECT_EQ(twoSizes.problem, "it names two sizes");
    EXPECT_EQ(sizing::ReadPipeName("sch 40").problem, "it names no size");
}

TEST(SqueezedPipeName, KeepsLettersDigitsAndFractionBars) {
    EXPECT_EQ(sizing::SqueezedPipeName("NPS 1-1/2 Sch 40"), "nps11/2sch40");
    EXPECT_EQ(sizing::SqueezedPipeName("nps 1 1/2 sch40"), "nps11/2sch40");
    EXPECT_EQ(sizing::SqueezedPipeName("ASME B36.10M"), "asmeb3610m");
}

}  // namespace
}  // namespace tarnvik
