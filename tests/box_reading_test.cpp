// How the window reads each input box's text, as every driver tells it.
#include "frontend/box_reading.h"

#include <gtest/gtest.h>

#include <string>

#include "core/control_ids.h"
#include "window_fixture.h"

namespace tarnvik {
namespace {

using frontend::BoxReading;
using frontend::FindInputBox;
using frontend::ReadBoxText;
using frontend::TextReading;

// One row of the table: key names the input box, and reading, readAs and description are what
// ReadBoxText must return for text.
struct ReadingCase {
    const char* name;
    const char* key;  // the box
    const char* text;
    TextReading reading;
    const char* readAs;
    const char* description;  // "" where the box is not marked
};

class BoxReadingTest : public ::testing::TestWithParam<ReadingCase> {};

// The mark is checked against the expected description: Marked() must be true exactly when that
// description is non-empty.
TEST_P(BoxReadingTest, SaysHowTheWindowReadsTheText) {
    const ReadingCase& c = GetParam();
    const frontend::InputBox* box = FindInputBox(std::string_view(c.key));
    ASSERT_NE(box, nullptr);
    const BoxReading r = ReadBoxText(*box, c.text);
    EXPECT_EQ(r.reading, c.reading);
    EXPECT_EQ(r.readAs, c.readAs);
    EXPECT_EQ(r.description, c.description);
    EXPECT_EQ(r.Marked(), *c.description != '\0');
}

// Process pressure stops reading at a comma, so "7,5" reads as 7 and is marked. The diameter takes
// a decimal comma, so "12,5" reads whole as 12.5 and "1,2,3" reads in part as 1.2. Values are
// floats, so "0.1000000001" shows as 0.1 and "99999999" as 100000000. Limits pass on the allowed
// side: humidity 100, -273.15 °C and a 2000 mm diameter stay unmarked.
INSTANTIATE_TEST_SUITE_P(
    Kinds, BoxReadingTest,
    ::testing::Values(
        // Read whole: no mark.
        ReadingCase{"Plain", "process-pressure", "7", TextReading::Whole, "7", ""},
        ReadingCase{"BlanksAround", "process-pressure", " 7.5\t", TextReading::Whole, "7.5", ""},
        ReadingCase{"Exponent", "gas-constant", "2.87e2", TextReading::Whole, "287", ""},
        ReadingCase{"DiameterDecimalComma", "diameter", "12,5", TextReading::Whole, "12.5", ""},
        ReadingCase{"FloatOfALongDecimal", "process-temperature", "0.1000000001",
                    TextReading::Whole, "0.1", ""},
        // Read in part: the number the window computes with.
        ReadingCase{"DecimalComma", "process-pressure", "7,5", TextReading::InPart, "7",
                    "read as 7"},
        ReadingCase{"UnitAfter", "process-pressure", "100 psig", TextReading::InPart, "100",
                    "read as 100"},
        ReadingCase{"InchMark", "diameter", "2\"", TextReading::InPart, "2", "read as 2"},
        ReadingCase{"TwoCommasInTheDiameter", "diameter", "1,2,3", TextReading::InPart, "1.2",
                    "read as 1.2"},
        ReadingCase{"FahrenheitLetter", "inlet-temperature", "95F", TextReading::InPart, "95",
                    "read as 95"},
        ReadingCase{"ExponentWithoutDigits", "gas-constant", "2e", TextReading::InPart, "2",
                    "read as 2"},
        // Not a number: read as 0.
        ReadingCase{"Letters", "process-pressure", "abc", TextReading::NotANumber, "0",
                    "not a number: read as 0"},
        ReadingCase{"Empty", "process-humidity", "", TextReading::NotANumber, "0",
                    "empty: read as 0"},
        ReadingCase{"Blank", "inlet-humidity", "  ", TextReading::NotANumber, "0",
                    "empty: read as 0"},
        ReadingCase{"PointAlone", "reference-pressure", ".", TextReading::NotANumber, "0",
                    "not a number: read as 0"},
        ReadingCase{"CommaFirst", "process-temperature", ",5", TextReading::NotANumber, "0",
                    "not a number: read as 0"},
        // Read whole, out of the physical range.
        ReadingCase{"HumidityAbove100", "process-humidity", "150", TextReading::Whole, "150",
                    "humidity above 100 %"},
        ReadingCase{"Humidity100", "process-humidity", "100", TextReading::Whole, "100", ""},
        ReadingCase{"HumidityBelow0", "inlet-humidity", "-1", TextReading::Whole, "-1",
                    "humidity below 0 %"},
        ReadingCase{"BelowAbsoluteZero", "process-temperature", "-274", TextReading::Whole, "-274",
                    "temperature below -273.15 °C"},
        ReadingCase{"AbsoluteZeroItself", "reference-temperature", "-273.15", TextReading::Whole,
                    "-273.15", ""},
        ReadingCase{"InletPressureZero", "inlet-pressure", "0", TextReading::Whole, "0",
                    "absolute pressure at or below 0 bar(a)"},
        ReadingCase{"GaugeBelowVacuum", "process-pressure", "-1.5", TextReading::Whole, "-1.5",
                    "absolute pressure at or below 0 bar(a) (gauge plus inlet pressure)"},
        ReadingCase{"GaugeAtMinusOne", "process-pressure", "-1", TextReading::Whole, "-1", ""},
        ReadingCase{"ReferencePressureNegative", "reference-pressure", "-1013", TextReading::Whole,
                    "-1013", "reference pressure at or below 0 hPa"},
        ReadingCase{"GasConstantZero", "gas-constant", "0", TextReading::Whole, "0",
                    "gas constant at or below 0"},
        ReadingCase{"DiameterZero", "diameter", "0", TextReading::Whole, "0",
                    "diameter at or below 0 mm"},
        ReadingCase{"Diameter2000", "diameter", "2000", TextReading::Whole, "2000", ""},
        ReadingCase{"DiameterHuge", "diameter", "99999999", TextReading::Whole, "100000000",
                    "diameter above 2000 mm"},
        ReadingCase{"TooLargeForAFloat", "process-temperature", "1e39", TextReading::Whole, "inf",
                    "too large: read as inf"},
        ReadingCase{"NaN", "gas-constant", "nan", TextReading::Whole, "nan",
                    "not a number: read as nan"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(BoxReadingAbsolutePressure, TheGaugeCountsWithTheInletPressure) {
    const frontend::InputBox& gauge = *FindInputBox(id::kProcessPressure);
    EXPECT_FALSE(ReadBoxText(gauge, "-0.5", 1.01325f).Marked());
    EXPECT_TRUE(ReadBoxText(gauge, "-0.5", 0.5f).Marked());
    EXPECT_TRUE(ReadBoxText(gauge, "-0.4", 0.4f).Marked());  // exactly 0 bar(a)
}

// Finding each box by its control and by its key must give that very entry, so a second box with
// the same id or key would fail here. Max flow is a result, not an input box.
TEST(BoxReadingTable, EveryInputBoxOnceWithItsKey) {
    for (const frontend::InputBox& box : frontend::InputBoxes()) {
        EXPECT_EQ(FindInputBox(box.control), &box) << box.key;
        EXPECT_EQ(FindInputBox(box.key), &box) << box.key;
    }
    EXPECT_EQ(FindInputBox(id::kMaxFlow), nullptr);
}

class MarkedBoxesTest : public testing_support::WindowTest {
  protected:
    // Lists the marked boxes as "key: description", in the order MarkedBoxes returns them.
    std::vector<std::string> Marked() {
        std::vector<std::string> keys;
        for (const BoxReading& r : frontend::MarkedBoxes(window()))
            keys.push_back(std::string(r.box->key) + ": " + r.description);
        return keys;
    }
};

// The start-up texts read whole and in range, both before and after a sensor with process boxes is
// chosen.
TEST_F(MarkedBoxesTest, AFreshWindowHasNone) {
    EXPECT_TRUE(Marked().empty());
    ChooseSensor("QA70");
    EXPECT_TRUE(Marked().empty());
}

// A mark shows while a text is read in part or is out of range, and goes once the text is retyped
// whole and in range.
TEST_F(MarkedBoxesTest, TheMarkGoesOnceTheTextIsReadWholeAndInRange) {
    ChooseSensor("QA70");
    Type(id::kProcessPressure, "7,5");
    Type(id::kProcessHumidity, "150");
    EXPECT_EQ(Marked(), (std::vector<std::string>{"process-pressure: read as 7",
                                                  "process-humidity: humidity above 100 %"}));
    Type(id::kProcessPressure, "7.5");
    Type(id::kProcessHumidity, "90");
    EXPECT_TRUE(Marked().empty());
}

// The "abc" in the inlet humidity gives one mark. Once the gas choice disables that box it is no
// longer judged, so the list becomes empty.
TEST_F(MarkedBoxesTest, DisabledBoxesAreNotJudged) {
    ChooseSensor("QA70");
    Type(id::kInletHumidity, "abc");
    ASSERT_EQ(Marked().size(), 1u);
    ChooseGas("N2");  // other gases disable the humidity and inlet boxes
    ASSERT_FALSE(enabled(id::kInletHumidity));
    EXPECT_TRUE(Marked().empty());
}

// A text read in part feeds the calculation with its leading number: "7,5" gives the same max flow
// as "7", and ReadInputBox reports it as read as 7.
TEST_F(MarkedBoxesTest, TheWindowStillComputesWithWhatItRead) {
    ChooseSensor("QA70");
    Type(id::kProcessPressure, "7");
    const std::string seven = text(id::kMaxFlow);
    Type(id::kProcessPressure, "7,5");
    EXPECT_EQ(text(id::kMaxFlow), seven);
    EXPECT_EQ(frontend::ReadInputBox(window(), *FindInputBox(id::kProcessPressure)).readAs, "7");
}

}  // namespace
}  // namespace tarnvik
