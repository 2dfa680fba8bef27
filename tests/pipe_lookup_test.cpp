/*
 * Checks how written pipe names resolve. FindPipeStandard maps the usual spellings of the three
 * standards to their entries and returns nullptr for anything else. FindPipe reads a size, an
 * optional standard and a series or schedule into one table pipe. A PipeLookup is true when a pipe
 * was found. Otherwise it carries an error message and, where there are near matches, candidate
 * names that the message lists as well.
 */
#include "sizing/pipe_lookup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "named_case.h"

namespace tarnvik {
namespace {

using sizing::FindPipe;
TEST(PipeStandardLookup, FindsStandardsByTheirUsualSpellings) {
    for (const char* text : {"en10255", "EN 10255", "en-10255"})
        EXPECT_EQ(sizing::FindPipeStandard(text)->id, "en10255") << text;
    for (const char* text : {"b36.10m", "B36.10", "ASME B36.10M", "asme b36.10"})
        EXPECT_EQ(sizing::FindPipeStandard(text)->id, "b36.10m") << text;
    for (const char* text : {"B36.19M", "b36.19", "asme-b36.19m"})
        EXPECT_EQ(sizing::FindPipeStandard(text)->id, "b36.19m") << text;
    // An empty text or a bare prefix such as "asme" or "b36" names no single standard, so each
    // gives nullptr.
    for (const char* text : {"", "asme", "b36", "en 10216", "DIN 2440"})
        EXPECT_EQ(sizing::FindPipeStandard(text), nullptr) << text;
}

struct SpellingCase {
    const char* name;  // of the case
    const char* written;
    const char* pipe;
};

class Spellings : public ::testing::TestWithParam<SpellingCase> {};

TEST_P(Spellings, NameTheOnePipe) {
    const SpellingCase& c = GetParam();
    const sizing::PipeLookup found = FindPipe(c.written);
    ASSERT_TRUE(found) << c.written << ": " << found.error.message;
    EXPECT_EQ(found.pipe->name, c.pipe) << c.written;
}

// Where STD or XS coincides with Sch 40 or Sch 80, the name resolves to the schedule's pipe, so
// "NPS2 STD" gives Sch 40; at NPS 12 and NPS 10 they differ and stay apart. A DN size with a
// schedule is read as its NPS size, and an inch size with a series word as its EN 10255 size.
// B36.19M before a plain schedule selects the S schedule.
INSTANTIATE_TEST_SUITE_P(
    Lookup, Spellings,
    ::testing::Values(SpellingCase{"InchMark", "2\" sch40", "NPS 2 Sch 40"},
                      SpellingCase{"InchWordAttached", "2in Sch 40", "NPS 2 Sch 40"},
                      SpellingCase{"InchWordSpaced", "2 inch schedule 40", "NPS 2 Sch 40"},
                      SpellingCase{"InchesDashed", "2-inches sch 80", "NPS 2 Sch 80"},
                      SpellingCase{"NpsAttached", "NPS2 STD", "NPS 2 Sch 40"},
                      SpellingCase{"NpsLowerCase", "nps 2 xs", "NPS 2 Sch 80"},
                      SpellingCase{"BareSizeAndSchedule", "2 40", "NPS 2 Sch 40"},
                      SpellingCase{"Fraction", "1/2\" sch 10", "NPS 1/2 Sch 10"},
                      SpellingCase{"MixedDashed", "1-1/2\" Sch 40", "NPS 1-1/2 Sch 40"},
                      SpellingCase{"MixedSpaced", "1 1/2 in sch80", "NPS 1-1/2 Sch 80"},
                      SpellingCase{"Decimal", "1.5\" sch 10", "NPS 1-1/2 Sch 10"},
                      SpellingCase{"LeadingPoint", ".5 in 40s", "NPS 1/2 Sch 40S"},
                      SpellingCase{"TypographicMarks", "1\xC2\xBD\xE2\x80\xB3 Sch 10S",
                                   "NPS 1-1/2 Sch 10S"},
                      SpellingCase{"StainlessSuffix", "2\" 40S", "NPS 2 Sch 40S"},
                      SpellingCase{"StainlessSchedule", "NPS 2 sch 5s", "NPS 2 Sch 5S"},
                      SpellingCase{"StainlessByStandard", "B36.19M 2\" sch 10", "NPS 2 Sch 10S"},
                      SpellingCase{"CarbonByStandard", "ASME B36.10M NPS 2 Sch 10", "NPS 2 Sch 10"},
                      SpellingCase{"StdDiffersFrom40", "12\" STD", "NPS 12 STD"},
                      SpellingCase{"Sch40DiffersFromStd", "12\" sch 40", "NPS 12 Sch 40"},
                      SpellingCase{"XsDiffersFrom80", "NPS 10 extra strong", "NPS 10 XS"},
                      SpellingCase{"DnWithSchedule", "DN50 Sch 40", "NPS 2 Sch 40"},
                      SpellingCase{"DnSeries", "DN50 M", "EN 10255-M DN50"},
                      SpellingCase{"DnDashSeries", "DN50-M", "EN 10255-M DN50"},
                      SpellingCase{"StandardFirst", "EN10255 M DN50", "EN 10255-M DN50"},
                      SpellingCase{"SeriesWord", "dn50 medium", "EN 10255-M DN50"},
                      SpellingCase{"HeavyWord", "DN 15 heavy", "EN 10255-H DN15"},
                      SpellingCase{"ThreadSize", "2\" medium", "EN 10255-M DN50"},
                      SpellingCase{"BareDn", "50 h", "EN 10255-H DN50"},
                      SpellingCase{"CanonicalSquashed", "en10255-mdn50", "EN 10255-M DN50"}),
    [](const auto& info) { return std::string(info.param.name); });

struct ErrorCase {
    const char* name;
    const char* written;
    const char* messagePart;
    std::vector<std::string> candidates;  // in order; empty: none offered
    // When true, the given candidates need only be the first ones offered, in order, so a case can
    // pin the closest matches without the full list.
    bool leading = false;                 // candidates are the first ones only
};

// Kept as a std::string at namespace scope so that the pointer from c_str() stays valid for the
// ErrorCase that stores it.
const std::string kOverlong(200, '2');

class NameErrors : public ::testing::TestWithParam<ErrorCase> {};

TEST_P(NameErrors, ListTheNearMatches) {
    const ErrorCase& c = GetParam();
    const sizing::PipeLookup found = FindPipe(c.written);
    // If a pipe was found anyway, the failure names it; the test stops there because the checks
    // below assume an error.
    ASSERT_FALSE(found) << c.written << " found " << found.pipe->name;
    EXPECT_NE(found.error.message.find(c.messagePart), std::string::npos) << found.error.message;
    if (c.leading) {
        // The size check comes first so that std::equal never reads past the end of the offered
        // candidates.
        ASSERT_GE(found.error.candidates.size(), c.candidates.size()) << found.error.message;
        EXPECT_TRUE(
            std::equal(c.candidates.begin(), c.candidates.end(), found.error.candidates.begin()))
            << found.error.message;
    } else {
        EXPECT_EQ(found.error.candidates, c.candidates) << found.error.message;
    }
    // Every expected candidate must also be written in the message itself, not just listed in
    // candidates.
    for (const std::string& name : c.candidates)
        EXPECT_NE(found.error.message.find(name), std::string::npos) << found.error.message;
}

// Candidates come in table order, EN 10255 before the two NPS standards. A bare 8 is read both as
// DN8, which the schedules carry as NPS 1/4, and as NPS 8. A size between or above the table's
// sizes names the nearest ones, and an unknown word is quoted in lower case, as with "nsp".
INSTANTIATE_TEST_SUITE_P(
    Lookup, NameErrors,
    ::testing::Values(
        ErrorCase{
            "InchSizeAlone",
            "2\"",
            "ambiguous",
            {"EN 10255-M DN50", "EN 10255-H DN50", "NPS 2 Sch 10", "NPS 2 Sch 40", "NPS 2 Sch 80",
             "NPS 2 Sch 5S", "NPS 2 Sch 10S", "NPS 2 Sch 40S", "NPS 2 Sch 80S"}},
        ErrorCase{"DnAloneWithStandard",
                  "EN 10255 DN50",
                  "ambiguous",
                  {"EN 10255-M DN50", "EN 10255-H DN50"}},
        ErrorCase{
            "BareEightIsTwoSizes", "8 sch 40", "ambiguous", {"NPS 1/4 Sch 40", "NPS 8 Sch 40"}},
        ErrorCase{"MissingSchedule",
                  "NPS 1/4 Sch 5S",
                  "that size comes as",
                  {"NPS 1/4 Sch 10S", "NPS 1/4 Sch 40S", "NPS 1/4 Sch 80S"}},
        ErrorCase{"SizeBetweenSizes", "DN60 M", "nearest", {"EN 10255-M DN50", "EN 10255-M DN65"}},
        ErrorCase{"SizeAboveTheTable", "NPS 14 Sch 40", "nearest", {"NPS 12 Sch 40"}},
        ErrorCase{"Typo", "NSP 2 Sch 40", "\"nsp\"", {"NPS 2 Sch 40"}, true},
        ErrorCase{"UnknownSeries",
                  "EN 10255-X DN50",
                  "\"x\"",
                  {"EN 10255-M DN50", "EN 10255-H DN50"},
                  true},
        ErrorCase{"TwoSizes", "2\" DN50 sch 40", "two sizes", {}, true},
        ErrorCase{"NoSize", "Sch 40", "no size", {}},
        ErrorCase{"Nonsense", "banana", "write a pipe as", {}},
        ErrorCase{"Empty", "  ", "no pipe named", {}},
        ErrorCase{"Overlong", kOverlong.c_str(), "too long", {}},
        ErrorCase{"HugeNumber", "NPS 99999999999999999999", "cannot read", {}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tarnvik
