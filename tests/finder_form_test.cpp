// "Which sensor fits?" asked from beside a window: the form's texts read
// as a user means them, the search at the conditions set in the window,
// and the answer as the finder gives it.
#include "frontend/finder_form.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "named_case.h"
#include "sizing/pipe_lookup.h"
#include "window_fixture.h"

namespace tarnvik {
namespace {

using frontend::FinderAnswer;
using Texts = std::vector<std::string>;
using testing_support::WindowTest;

std::string Inner(std::string_view pipe) {
    return sizing::FindPipe(pipe).pipe->innerText;
}

struct DiametersCase {
    const char* name;
    std::string text;
    Texts diameters;
    Texts pipes;
    std::string error{};  // a part of the message; empty: none
};

class ReadDiameterEntriesTest : public testing::TestWithParam<DiametersCase> {};

TEST_P(ReadDiameterEntriesTest, NumbersAndPipesInTheirOrder) {
    const DiametersCase& c = GetParam();
    const frontend::DiameterEntries read = frontend::ReadDiameterEntries(c.text);
    if (!c.error.empty()) {
        EXPECT_NE(read.error.find(c.error), std::string::npos) << read.error;
        return;
    }
    EXPECT_EQ(read.error, "");
    EXPECT_EQ(read.diameters, c.diameters);
    EXPECT_EQ(read.pipes, c.pipes);
}

INSTANTIATE_TEST_SUITE_P(
    Fields, ReadDiameterEntriesTest,
    testing::Values(DiametersCase{"one_number", "50", {"50"}, {""}},
                    DiametersCase{"numbers_between_blanks",
                                  " 50  52,48\t80.5 ",
                                  {"50", "52,48", "80.5"},
                                  {"", "", ""}},
                    DiametersCase{"no_break_space_between",
                                  "50\xC2\xA0"
                                  "80",
                                  {"50", "80"},
                                  {"", ""}},
                    DiametersCase{"pipes_and_numbers",
                                  "nps2 sch40; 50 ; DN80 m",
                                  {Inner("NPS 2 Sch 40"), "50", Inner("EN 10255-M DN80")},
                                  {"NPS 2 Sch 40", "", "EN 10255-M DN80"}},
                    DiametersCase{"empty_entries", " ; ;50;", {"50"}, {""}},
                    DiametersCase{"nothing", "", {}, {}},
                    DiametersCase{"a_name_for_several", "50; 2in", {}, {}, "ambiguous"},
                    DiametersCase{"a_number_with_a_unit_is_a_name", "12.5mm", {}, {}, "12.5mm"}),
    [](const auto& info) { return std::string(info.param.name); });

class FinderFormTest : public WindowTest {
  protected:
    FinderAnswer Ask(frontend::FinderForm form) {
        return frontend::AnswerFinder(ReadCalculationContext(dlg), conditions, form);
    }
    std::vector<ContextEntry> Conditions() { return conditions.Of(ReadCalculationContext(dlg)); }
    frontend::FinderConditions conditions;
};

TEST_F(FinderFormTest, ConditionsAreWhatDiffersFromAFreshWindowOfTheType) {
    EXPECT_TRUE(Conditions().empty());
    EXPECT_EQ(frontend::ConditionsSentence(Conditions()),
              "With each type's default gas and conditions; set others in the window.");
    const std::string fresh = frontend::ConditionsKey(Conditions());

    // The type, its place and the unit are the search's own.
    ChooseSensor("QA70");
    Click(id::kUnitKgh);
    Type(id::kDiameter, "80");
    EXPECT_TRUE(Conditions().empty());
    EXPECT_EQ(frontend::ConditionsKey(Conditions()), fresh);

    const std::string pressure = text(id::kProcessPressure);
    ChooseGas("N2");
    Type(id::kProcessPressure, "7");
    // N2 brings norm reference conditions with it: set in the window too.
    const std::vector<ContextEntry> set = Conditions();
    ASSERT_EQ(set.size(), 3u);
    EXPECT_EQ(set[0].key, "gas");
    EXPECT_EQ(set[1].key, "reference");
    EXPECT_EQ(set[2].key, "process-pressure");
    EXPECT_EQ(frontend::ConditionsSentence(set),
              "With the window's Gas type N2, Reference conditions Norm reference conditions, "
              "Process pressure (bar(g)) 7.");
    EXPECT_NE(frontend::ConditionsKey(set), fresh);

    // Back to the type's default: no condition again.
    Type(id::kProcessPressure, pressure);
    ChooseGas("Air");
    EXPECT_TRUE(Conditions().empty());
}

TEST(ConditionsKey, DiffersWhereKeysOrValuesDo) {
    const auto key = [](std::vector<std::pair<std::string, std::string>> pairs) {
        std::vector<ContextEntry> set;
        for (auto& [k, v] : pairs) set.push_back({k, "", v, v, false});
        return frontend::ConditionsKey(set);
    };
    EXPECT_EQ(key({{"gas", "N2"}}), key({{"gas", "N2"}}));
    EXPECT_NE(key({{"gas", "N2"}}), key({{"gas", "CO2"}}));
    // No value can run into the next key.
    EXPECT_NE(key({{"a", "b1:c"}}), key({{"a", "b"}, {"c", ""}}));
    EXPECT_NE(key({}), key({{"", ""}}));
}

TEST_F(FinderFormTest, FitsAreTheFindersBestFirst) {
    const FinderAnswer a = Ask({" 1.2 ", "250\n", "m3/h", "50"});
    EXPECT_EQ(a.error, "");
    ASSERT_FALSE(a.found.fits.empty());
    ASSERT_TRUE(a.table);
    EXPECT_EQ(a.table->caption,
              std::to_string(a.found.fits.size()) +
                  " measure 1.2 to 250 m3/h, best fit first; less than 10 % headroom is tight and "
                  "comes last:");
    EXPECT_EQ(a.table->rows.size(), a.found.fits.size());
    EXPECT_EQ(a.table->rows.front().cells.front(), a.found.fits.front().row.sensor);
    EXPECT_EQ(a.nothing, "");
    ASSERT_TRUE(a.required);
    EXPECT_EQ(a.required->low, "1.2");
    EXPECT_EQ(a.required->high, "250");
    EXPECT_EQ(a.required->unit, "m3/h");
    EXPECT_EQ(a.conditionsKey, frontend::ConditionsKey({}));
}

TEST_F(FinderFormTest, AtTheWindowsConditions) {
    ChooseGas("N2");
    const FinderAnswer a = Ask({"5", "400", "m3/h", "50"});
    ASSERT_EQ(a.error, "");
    EXPECT_EQ(a.conditions,
              "With the window's Gas type N2, Reference conditions Norm reference conditions.");
    sizing::FindRequest request;
    request.minFlow = "5";
    request.maxFlow = "400";
    request.options = {{"gas", "N2"}, {"reference", "norm"}, {"unit", "m3/h"}};
    request.diameters = {"50"};
    request.optionPrefix = "";
    const sizing::FindResult direct = sizing::FindSensors(request);
    ASSERT_EQ(direct.error, "");
    ASSERT_EQ(a.found.fits.size(), direct.fits.size());
    for (std::size_t i = 0; i < direct.fits.size(); ++i)
        EXPECT_EQ(a.found.fits[i].row.results, direct.fits[i].row.results) << i;
}

TEST_F(FinderFormTest, WhenNothingFitsTheNearestSayWhatTheyMiss) {
    const FinderAnswer a = Ask({"1", "90000", "kg/h", "50 80"});
    ASSERT_EQ(a.error, "");
    ASSERT_TRUE(a.found.fits.empty());
    ASSERT_TRUE(a.table);
    EXPECT_EQ(a.table->caption, "Nothing measures 1 to 90000 kg/h. Nearest:");
    EXPECT_EQ(a.table->columns.back().heading, "Misses");
    EXPECT_EQ(a.table->rows.front().cells.back(), a.found.nearest.front().misses);
}

TEST_F(FinderFormTest, ARefusedRequestIsAnErrorAndMarksNothing) {
    const FinderAnswer flow = Ask({"five", "90", "kg/h", ""});
    EXPECT_NE(flow.error.find("min-flow \"five\""), std::string::npos) << flow.error;
    EXPECT_FALSE(flow.table);
    EXPECT_FALSE(flow.required);
    // The conditions are said even so.
    EXPECT_EQ(flow.conditions,
              "With each type's default gas and conditions; set others in the window.");

    const FinderAnswer pipe = Ask({"5", "400", "m3/h", "2in"});
    EXPECT_NE(pipe.error.find("\"2in\" is ambiguous"), std::string::npos) << pipe.error;
    EXPECT_FALSE(pipe.required);
}

TEST(FinderUnits, TheWindowsUnitsInItsOrder) {
    EXPECT_EQ(frontend::FinderUnits(), (Texts{"m3/h", "m3/min", "l/min", "l/s", "cfm", "kg/h",
                                              "kg/min", "kg/s", "lb/h", "t/h"}));
}

}  // namespace
}  // namespace tarnvik
