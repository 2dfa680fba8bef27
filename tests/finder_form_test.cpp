// "Which sensor fits?" asked from beside a window: the form's texts read
// as a user means them, the search at the conditions set in the window,
// and the answer as the finder gives it.
#include "frontend/finder_form.h"

#include <gtest/gtest.h>

#include <optional>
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

// Gives the inner-diameter text the pipe lookup holds for a pipe name, so the cases' expected
// diameters come from the same table the reader uses rather than from copied numbers; only names
// that resolve to exactly one pipe are passed here.
std::string Inner(std::string_view pipe) {
    return sizing::FindPipe(pipe).pipe->innerText;
}

// One text typed into the diameter field and what reading it must give: diameters and pipes run in
// parallel, one pair per entry, the pipe text empty where the entry was a bare number, which is
// then kept as typed, decimal comma included.
struct DiametersCase {
    const char* name;
    std::string text;
    Texts diameters;
    Texts pipes;
    std::string error{};  // a part of the message; empty: none
};

class ReadDiameterEntriesTest : public testing::TestWithParam<DiametersCase> {};

// Where a case expects an error, only that its text appears inside the message is checked and the
// lists are ignored; otherwise the message must be empty and both lists equal in content and
// order.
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

// The cases fit one rule of splitting: with a semicolon in the text, entries end at semicolons, so
// a pipe name keeps its inner blank and empty entries drop out; without one, every run between
// white space, the no-break space included, is an entry. A loosely typed pipe name resolves to its
// full name and inner diameter; a name matching several pipes, or a number with a unit stuck to
// it, makes the whole read an error.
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

// Fixture over the window harness: each Ask and Conditions call reads the window's calculation
// context afresh, so clicks and typing made before the call are what it sees; the one
// FinderConditions member is shared by the test body and both helpers.
class FinderFormTest : public WindowTest {
  protected:
    // The form's fields go in the order the tests pass them: minimum flow, maximum flow, unit
    // text, diameter text.
    FinderAnswer Ask(frontend::FinderForm form) {
        return frontend::AnswerFinder(ReadCalculationContext(dlg), conditions, form);
    }
    // The window settings that count as search conditions, as the member's Of picks them out of
    // the current context.
    std::vector<ContextEntry> Conditions() { return conditions.Of(ReadCalculationContext(dlg)); }
    frontend::FinderConditions conditions;
};

// A fresh window yields no conditions and the default sentence; the key taken here is the baseline
// that changing sensor type, unit and diameter must leave unmoved.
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

    // Saved so the pressure can be typed back later, returning the window to the type's default.
    const std::string pressure = text(id::kProcessPressure);
    ChooseGas("N2");
    Type(id::kProcessPressure, "7");
    // N2 brings norm reference conditions with it, but the reference is
    // the chosen unit text's: not a condition of the window's.
    const std::vector<ContextEntry> set = Conditions();
    // Exactly two entries, gas before process pressure; the sentence lists each with its window
    // label, unit and value.
    ASSERT_EQ(set.size(), 2u);
    EXPECT_EQ(set[0].key, "gas");
    EXPECT_EQ(set[1].key, "process-pressure");
    EXPECT_EQ(frontend::ConditionsSentence(set),
              "With the window's Gas type N2, Process pressure (bar(g)) 7.");
    EXPECT_NE(frontend::ConditionsKey(set), fresh);

    // Back to the type's default: no condition again.
    Type(id::kProcessPressure, pressure);
    ChooseGas("Air");
    EXPECT_TRUE(Conditions().empty());
}

TEST(ConditionsKey, DiffersWhereKeysOrValuesDo) {
    // Builds condition lists straight from key and value pairs, the value filled into two fields
    // of each entry, to test only how the key is formed from them.
    const auto key = [](std::vector<std::pair<std::string, std::string>> pairs) {
        std::vector<ContextEntry> set;
        for (auto& [k, v] : pairs) set.push_back({k, "", v, v, false});
        return frontend::ConditionsKey(set);
    };
    EXPECT_EQ(key({{"gas", "N2"}}), key({{"gas", "N2"}}));
    EXPECT_NE(key({{"gas", "N2"}}), key({{"gas", "CO2"}}));
    // No value can run into the next key.
    EXPECT_NE(key({{"a", "b1:c"}}), key({{"a", "b"}, {"c", ""}}));
    // An empty list and a list holding one entry with empty key and value must give different keys
    // too.
    EXPECT_NE(key({}), key({{"", ""}}));
}

TEST_F(FinderFormTest, FitsAreTheFindersBestFirst) {
    // Padding and a trailing line break around the numbers are dropped before reading, as the
    // caption's 1.2 to 250 shows.
    const FinderAnswer a = Ask({" 1.2 ", "250\n", "sm3/h", "50"});
    EXPECT_EQ(a.error, "");
    ASSERT_FALSE(a.found.fits.empty());
    ASSERT_TRUE(a.table);
    // The caption opens with the number of fits and repeats the range with the unit as chosen.
    EXPECT_EQ(a.table->caption,
              std::to_string(a.found.fits.size()) +
                  " measure 1.2 to 250 sm3/h, best fit first; less than 10 % headroom is tight "
                  "and comes last:");
    EXPECT_EQ(a.table->rows.size(), a.found.fits.size());
    // Rows follow the order of the fits, the sensor in the first cell, so the best fit is the
    // first row.
    EXPECT_EQ(a.table->rows.front().cells.front(), a.found.fits.front().row.sensor);
    EXPECT_EQ(a.nothing, "");
    ASSERT_TRUE(a.required);
    EXPECT_EQ(a.required->low, "1.2");
    EXPECT_EQ(a.required->high, "250");
    // The unit text sm3/h is split into the base unit m3/h and the reference standard.
    EXPECT_EQ(a.required->unit, "m3/h");
    EXPECT_EQ(a.required->reference, "standard");
    // The answer carries the conditions key it was made under, equal to the key of the window as
    // it stands, so a later key can be compared with it.
    EXPECT_EQ(a.conditionsKey, conditions.Key(ReadCalculationContext(dlg)));
}

TEST_F(FinderFormTest, AtTheWindowsConditions) {
    ChooseGas("N2");
    const FinderAnswer a = Ask({"5", "400", "Nm3/h", "50"});
    ASSERT_EQ(a.error, "");
    EXPECT_EQ(a.conditions, "With the window's Gas type N2.");
    // The same search made directly: the window's gas becomes a gas option, and Nm3/h becomes unit
    // m3/h with reference norm; equal result rows, position by position, show the form puts
    // nothing else into the request.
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
    // No sensor in either size covers 1 to 90000 kg/h, so the answer falls back to the nearest
    // candidates; their table gains a last Misses column whose first cell is the first nearest
    // entry's misses text.
    const FinderAnswer a = Ask({"1", "90000", "kg/h", "50 80"});
    ASSERT_EQ(a.error, "");
    ASSERT_TRUE(a.found.fits.empty());
    ASSERT_TRUE(a.table);
    EXPECT_EQ(a.table->caption, "Nothing measures 1 to 90000 kg/h. Nearest:");
    EXPECT_EQ(a.table->columns.back().heading, "Misses");
    EXPECT_EQ(a.table->rows.front().cells.back(), a.found.nearest.front().misses);
}

TEST_F(FinderFormTest, ARefusedRequestIsAnErrorAndMarksNothing) {
    // A non-numeric minimum is refused, the error naming the option and quoting the text; no table
    // or required range comes back, but the conditions sentence is filled in anyway.
    const FinderAnswer flow = Ask({"five", "90", "kg/h", ""});
    EXPECT_NE(flow.error.find("min-flow \"five\""), std::string::npos) << flow.error;
    EXPECT_FALSE(flow.table);
    EXPECT_FALSE(flow.required);
    // The conditions are said even so.
    EXPECT_EQ(flow.conditions,
              "With each type's default gas and conditions; set others in the window.");

    // A diameter text naming several pipes is refused the same way.
    const FinderAnswer pipe = Ask({"5", "400", "sm3/h", "2in"});
    EXPECT_NE(pipe.error.find("\"2in\" is ambiguous"), std::string::npos) << pipe.error;
    EXPECT_FALSE(pipe.required);
}

Texts UnitTexts(const std::vector<frontend::FinderUnit>& units) {
    Texts texts;
    for (const frontend::FinderUnit& u : units) texts.push_back(u.text);
    return texts;
}

TEST_F(FinderFormTest, UnitsWithTheirReferenceInTheWindowsOrder) {
    // Fifteen texts: for each volume unit the standard then the norm text, then the mass units
    // with no prefix; a standard and a norm window give the same list.
    const Texts standardAndNorm{"sm3/h",  "Nm3/h",  "sm3/min", "Nm3/min", "sl/min",
                                "Nl/min", "sl/s",   "Nl/s",    "scfm",    "Ncfm",
                                "kg/h",   "kg/min", "kg/s",    "lb/h",    "t/h"};
    const auto window = [this] { return ReadCalculationContext(dlg); };
    EXPECT_EQ(UnitTexts(frontend::FinderUnits(window())), standardAndNorm);
    Click(id::kNormReference);
    EXPECT_EQ(UnitTexts(frontend::FinderUnits(window())), standardAndNorm);

    // At custom reference conditions the window's own text comes third,
    // and the list says which conditions it means.
    Click(id::kCustomReference);
    Type(id::kReferenceTemperature, "15");
    Type(id::kReferencePressure, "1013.25");
    // At custom reference the list grows by five, from 15 to 20, and the plain m3/h comes third
    // after sm3/h and Nm3/h; sm3/h keeps its bare text as label, while the plain text's label
    // names the window's reference values.
    const std::vector<frontend::FinderUnit> units = frontend::FinderUnits(window());
    ASSERT_GE(units.size(), 4u);
    EXPECT_EQ(UnitTexts({units.begin(), units.begin() + 4}),
              (Texts{"sm3/h", "Nm3/h", "m3/h", "sm3/min"}));
    EXPECT_EQ(units[0].label, "sm3/h");
    EXPECT_EQ(units[2].label, "m3/h (custom reference: 15 °C, 1013.25 hPa)");
    EXPECT_EQ(units.back().text, "t/h");
    EXPECT_EQ(units.size(), standardAndNorm.size() + 5);
}

// A search in each kind of unit text, the window at standard, norm or
// custom reference conditions: the reference is always the text's, the
// same search as the command line's `find --unit TEXT` (which reads
// "Nm3/h" as --unit m3/h --reference norm) with the window's conditions,
// and the words say which.
struct ReferenceCase {
    const char* name;
    int windowReference;  // the radio clicked in the window
    std::string unit;     // as the finder's list offers it
    // The equal request of the command line; none where it is refused.
    std::optional<std::vector<session::OptionText>> options;
    std::string reference;  // of the required range
    Texts sentence;         // parts of the reference sentence, in order
};

// A parameterised test over the window fixture, so each case starts from its own fixture.
class FinderReference : public FinderFormTest, public testing::WithParamInterface<ReferenceCase> {};

TEST_P(FinderReference, IsTheUnitTextsNeverTheWindows) {
    const ReferenceCase& c = GetParam();
    ChooseSensor("QA40");
    Click(c.windowReference);
    if (c.windowReference == id::kCustomReference) {
        Type(id::kReferenceTemperature, "15");
        Type(id::kReferencePressure, "1013.25");
    }
    const FinderAnswer a = Ask({"5", "400", c.unit, "50"});
    // Each part is searched from where the previous one was found, so the parts must appear in the
    // given order; a missing part ends the case.
    std::size_t at = 0;
    for (const std::string& part : c.sentence) {
        at = a.reference.find(part, at);
        ASSERT_NE(at, std::string::npos) << "\"" << part << "\" in: " << a.reference;
    }
    // The refused case: the custom unit text chosen while the window is not at custom reference,
    // giving an error and neither table nor required range.
    if (!c.options) {
        EXPECT_NE(a.error.find("window is not at custom reference conditions now"),
                  std::string::npos)
            << a.error;
        EXPECT_FALSE(a.table);
        EXPECT_FALSE(a.required);
        return;
    }
    ASSERT_EQ(a.error, "");
    ASSERT_TRUE(a.required);
    EXPECT_EQ(a.required->reference, c.reference);

    // The same request through FindSensors with the options the command line would build; the
    // form's fits must match it row for row.
    sizing::FindRequest request;
    request.minFlow = "5";
    request.maxFlow = "400";
    request.options = *c.options;
    request.diameters = {"50"};
    request.optionPrefix = "";
    const sizing::FindResult direct = sizing::FindSensors(request);
    ASSERT_EQ(direct.error, "");
    ASSERT_EQ(a.found.fits.size(), direct.fits.size());
    for (std::size_t i = 0; i < direct.fits.size(); ++i)
        EXPECT_EQ(a.found.fits[i].row.results, direct.fits[i].row.results) << i;
    ASSERT_FALSE(a.found.fits.empty());
    // The caption's unit is checked against the maximum-flow unit that the first fit's results
    // show.
    const std::string shown = a.found.fits.front().row.results[session::result::kMaxFlowUnit];
    EXPECT_NE(a.table->caption.find(" 5 to 400 " + shown + ","), std::string::npos)
        << a.table->caption;
}

using Options = std::vector<session::OptionText>;
// The request the custom case must equal: the reference values typed into the window by the test
// body, with the plain unit.
const Options kCustom15{{"reference", "custom"},
                        {"reference-temperature", "15"},
                        {"reference-pressure", "1013.25"},
                        {"unit", "m3/h"}};

// The cases cross each kind of unit text with a window reference that matches it or not. Where
// they differ, the sentence adds which text would match the window. A mass unit says references do
// not apply and leaves the required reference empty, and of these cases only the custom text
// against a non-custom window is refused.
INSTANTIATE_TEST_SUITE_P(
    Searches, FinderReference,
    testing::Values(
        ReferenceCase{"standard_text_window_standard",
                      id::kStandardReference,
                      "sm3/h",
                      Options{{"reference", "standard"}, {"unit", "m3/h"}},
                      "standard",
                      {"Flows at standard reference conditions (20 °C, 1000 hPa), as sm3/h says."}},
        ReferenceCase{"standard_text_window_norm",
                      id::kNormReference,
                      "sm3/h",
                      Options{{"reference", "standard"}, {"unit", "m3/h"}},
                      "standard",
                      {"Flows at standard reference conditions",
                       " The window is at norm reference conditions: choose Nm3/h for them."}},
        ReferenceCase{"norm_text_window_standard",
                      id::kStandardReference,
                      "Nm3/h",
                      Options{{"reference", "norm"}, {"unit", "m3/h"}},
                      "norm",
                      {"Flows at norm reference conditions (0 °C, 1013.25 hPa), as Nm3/h says.",
                       " The window is at standard reference conditions: choose sm3/h"}},
        ReferenceCase{"norm_text_window_custom",
                      id::kCustomReference,
                      "Nl/min",
                      Options{{"reference", "norm"}, {"unit", "l/min"}},
                      "norm",
                      {"Flows at norm reference conditions",
                       " The window is at custom reference conditions: choose l/min for them."}},
        ReferenceCase{"custom_text_window_custom",
                      id::kCustomReference,
                      "m3/h",
                      kCustom15,
                      "custom",
                      {"Flows at the window's custom reference conditions (15 °C, 1013.25 hPa), "
                       "as m3/h says."}},
        ReferenceCase{"custom_text_window_norm",
                      id::kNormReference,
                      "m3/h",
                      std::nullopt,
                      "",
                      {"but the window is not at custom reference conditions now."}},
        ReferenceCase{"mass_window_norm",
                      id::kNormReference,
                      "kg/h",
                      Options{{"unit", "kg/h"}},
                      "",
                      {"kg/h is a mass flow: reference conditions do not apply."}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FinderFormTest, ChangingTheWindowsReferenceIsDueForASearchAndItsWords) {
    // The key moves with the reference radio and with a typed reference value, though the
    // conditions list stays empty, so the key covers more than the listed conditions and a
    // reference change still makes an earlier answer's key differ.
    const auto key = [this] { return conditions.Key(ReadCalculationContext(dlg)); };
    const std::string standard = key();
    Click(id::kNormReference);
    const std::string norm = key();
    EXPECT_NE(norm, standard);
    Click(id::kCustomReference);
    const std::string custom = key();
    EXPECT_NE(custom, norm);
    Type(id::kReferenceTemperature, "15");
    EXPECT_NE(key(), custom);
    // The conditions themselves hold no reference: the unit text's is.
    EXPECT_TRUE(Conditions().empty());
}

}  // namespace
}  // namespace tarnvik
