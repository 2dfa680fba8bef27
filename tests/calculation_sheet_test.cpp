// The sizing sheet of a window as every driver makes it: assembled from
// the window, the user's fields and a day, with the program's version;
// without its chart where none can be drawn, saying why in its place.
#include "frontend/calculation_sheet.h"

#include <gtest/gtest.h>

#include <string>

#include "frontend/program_version.h"
#include "named_case.h"
#include "sizing/finder_and_table_charts.h"
#include "sizing/markup.h"
#include "sizing/range_table.h"
#include "sizing/sizing_sheet.h"
#include "window_fixture.h"

namespace tarnvik {
namespace {

using frontend::SheetFields;
using testing_support::WindowTest;

struct DateCase {
    const char* name;
    CivilDate date;
    std::string text;  // empty: no such day
};

class DateTextTest : public testing::TestWithParam<DateCase> {};

TEST_P(DateTextTest, IsIsoOrEmpty) {
    EXPECT_EQ(IsoDateText(GetParam().date), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Days, DateTextTest,
    testing::Values(DateCase{"ordinary", {2024, 5, 17}, "2024-05-17"},
                    DateCase{"padded", {987, 1, 2}, "0987-01-02"},
                    DateCase{"first_year", {0, 1, 1}, "0000-01-01"},
                    DateCase{"last_year", {9999, 12, 31}, "9999-12-31"},
                    DateCase{"leap_day", {2024, 2, 29}, "2024-02-29"},
                    DateCase{"leap_day_of_a_400th_year", {2000, 2, 29}, "2000-02-29"},
                    DateCase{"no_leap_day_in_a_100th_year", {1900, 2, 29}, ""},
                    DateCase{"no_leap_day", {2023, 2, 29}, ""},
                    DateCase{"april_31", {2024, 4, 31}, ""}, DateCase{"day_zero", {2024, 5, 0}, ""},
                    DateCase{"month_13", {2024, 13, 1}, ""},
                    DateCase{"month_zero", {2024, 0, 1}, ""},
                    DateCase{"five_digit_year", {10000, 1, 1}, ""},
                    DateCase{"negative_year", {-1, 1, 1}, ""}),
    [](const auto& info) { return std::string(info.param.name); });

// SheetFileName joins the type, "sizing sheet" and the day with single spaces and appends ".html".
// An empty type or an empty day drops that part together with its space, as the last two checks
// show.
TEST(SheetFileName, NamesTheTypeAndTheDay) {
    EXPECT_EQ(frontend::SheetFileName("QA30", "2024-05-17"), "QA30 sizing sheet 2024-05-17.html");
    EXPECT_EQ(frontend::SheetFileName("QA20-V", "2026-12-11"),
              "QA20-V sizing sheet 2026-12-11.html");
    // A slash would name a folder.
    EXPECT_EQ(frontend::SheetFileName("QA/20", "2024-05-17"), "QA-20 sizing sheet 2024-05-17.html");
    EXPECT_EQ(frontend::SheetFileName("", "2024-05-17"), "sizing sheet 2024-05-17.html");
    EXPECT_EQ(frontend::SheetFileName("QA30", ""), "QA30 sizing sheet.html");
}

TEST(NormalisedSheetFields, TrimsAndGivesTheTitleItsDefault) {
    // The title is only blanks, so it trims to nothing and takes the default. The two bytes in
    // front of the customer's name are trimmed as well, so trimming reaches beyond ASCII blanks.
    const SheetFields given{" \t", "  Ring main ", "FT-101\n", "\xC2\xA0Nordvik AB"};
    const SheetFields printed = frontend::NormalisedSheetFields(given);
    EXPECT_EQ(printed.title, "Sizing sheet");
    EXPECT_EQ(printed.project, "Ring main");
    EXPECT_EQ(printed.tag, "FT-101");
    EXPECT_EQ(printed.customer, "Nordvik AB");
    // A title with text left after trimming keeps it, so the default applies only when nothing
    // remains.
    EXPECT_EQ(frontend::NormalisedSheetFields({" Header 2 ", "", "", ""}).title, "Header 2");
}

TEST(ProgramVersion, IsTheProjectsVersion) {
    // The expected value is the macro TARNVIK_EXPECTED_VERSION rather than a literal, so the check
    // follows whatever version that macro carries.
    EXPECT_EQ(frontend::ProgramVersion(), TARNVIK_EXPECTED_VERSION);
}

class CalculationSheetTest : public WindowTest {};

TEST_F(CalculationSheetTest, IsTheLibrarysSheetOfTheWindowWithItsRangeChart) {
    ChooseSensor("QA30");
    Type(id::kDiameter, "52.48");
    Click(id::kUnitKgh);
    // This sheet must equal, byte for byte, the one assembled below from the library's parts with
    // the same sensor, diameter, unit and pipe. The title " Header 2 " should arrive trimmed, and
    // the day {2024, 5, 17} as "2024-05-17".
    const frontend::CalculationSheet made = frontend::MakeCalculationSheet(
        window(), "NPS 2 Sch 40", {" Header 2 ", "Ring main", "FT-101", ""}, {2024, 5, 17});

    // The same page assembled by hand from its parts.
    sizing::SizingSheet expected;
    expected.title = "Header 2";
    expected.project = "Ring main";
    expected.tag = "FT-101";
    expected.date = "2024-05-17";
    expected.version = std::string(frontend::ProgramVersion());
    expected.context = ReadCalculationContext(dlg, "NPS 2 Sch 40");
    // The range table is computed for the same sensor, unit, diameter and pipe the window was
    // given, so its rows are the ones the sheet's chart should plot.
    const sizing::TableResult table =
        sizing::RangeTable({.options = {{"sensor", "QA30"}, {"unit", "kg/h"}},
                            .diameters = {"52.48"},
                            .pipes = {"NPS 2 Sch 40"}});
    // The test stops here on a table error, since a failed table leaves nothing meaningful to
    // compare the chart with.
    ASSERT_EQ(table.error, "");
    expected.chart =
        sizing::RangeTableChart(table.rows, {"", "52.48", expected.context.Input("range")->value});
    EXPECT_EQ(made.html, sizing::SizingSheetHtml(expected));
    EXPECT_EQ(made.fileName, "QA30 sizing sheet 2024-05-17.html");
    EXPECT_EQ(made.chartError, "");
}

TEST_F(CalculationSheetTest, ABoxReadInPartKeepsTheChartAndSaysHowItWasRead) {
    // The window reads "7,5" as 7 and computes with it; the sheet shows
    // both, and its chart is drawn at what the window read. (A value the
    // window rejects gives no sheet at all: documents_refusal_test.)
    ChooseSensor("QA70");
    Type(id::kProcessPressure, "7,5");
    const frontend::CalculationSheet made =
        frontend::MakeCalculationSheet(window(), "", {}, {2024, 5, 17});

    // An empty refusal means a sheet was made at all, and an empty chart error means its chart was
    // drawn, which the "<figure>" element below confirms.
    EXPECT_EQ(made.refused, "");
    EXPECT_EQ(made.chartError, "");
    EXPECT_NE(made.html.find("<figure>"), std::string::npos);
    // The typed text appears with its quotes escaped as &quot;, next to the value the window
    // computed with.
    EXPECT_NE(made.html.find("<td>Process pressure (bar(g))</td><td>typed &quot;7,5&quot;, read "
                             "as 7</td>"),
              std::string::npos);
}

TEST_F(CalculationSheetTest, ADayThatDoesNotExistIsLeftOff) {
    // February 29 does not exist in 2023, so the day's text is empty. With no sensor chosen, the
    // window's type here is QA10.
    const frontend::CalculationSheet made =
        frontend::MakeCalculationSheet(window(), "", {}, {2023, 2, 29});
    EXPECT_EQ(made.fileName, "QA10 sizing sheet.html");
    // Without a day, the footer still names the program and its version and ends that sentence
    // with ". ".
    EXPECT_NE(made.html.find("<footer>Calculated with Tarnvik Calculator " +
                             std::string(frontend::ProgramVersion()) + ". "),
              std::string::npos);
    // The impossible day appears nowhere in the page, not even as typed.
    EXPECT_EQ(made.html.find("2023-02-29"), std::string::npos);
}

}  // namespace
}  // namespace tarnvik
