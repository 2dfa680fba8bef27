// A customer's CSV list made into points: bad rows are reported by their
// line and the others kept.
#include "project/point_import.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "named_case.h"

namespace tarnvik::project {
namespace {

using tarnvik::PrintTo;

// The header names eight columns; rows are checked one by one, and each bad row is reported with
// its line and skipped while the others are still added.
TEST(PointImport, ReadsEveryColumnAndKeepsTheGoodRows) {
    Project project;
    MeasuringPoint existing;
    existing.tag = "FT-100";
    project.points.push_back(existing);
    const std::string csv =
        "\xEF\xBB\xBF"
        "tag,note,sensor,pipe,unit,process-pressure,required-min,required-max\r\n"
        "FT-101,\"Compressor 1, outlet\",QA30,NPS 3 Sch 40,Nm3/h,7,5,400\r\n"
        "FT-102,\"two\r\nlines, \"\"quoted\"\"\",QA60,,Nm3/h,,5,60\r\n"
        "FT-103,short row\r\n"
        ",no tag,QA40,,m3/h,,,\r\n"
        "FT-100,already there,QA40,,m3/h,,,\r\n"
        "FT-106,,QA40,,m3/h,,70,60\r\n"
        "FT-107,bad quote\"here,QA40,,m3/h,,,\r\n"
        "FT-108,,QA99,,m3/h,,,\r\n";
    // false selects comma separators with point decimals; the semicolon test below passes true.
    const PointImport result = ImportPointsCsv(csv, false, project);
    EXPECT_EQ(result.error, "");
    // Three rows are taken, FT-101, FT-102 and FT-108; the other five become the row errors below,
    // in line order.
    EXPECT_EQ(result.imported, 3u);
    EXPECT_EQ(result.rowErrors,
              (std::vector<std::string>{"line 5: 2 fields where the header has 8",
                                        "line 6: a measuring point needs a tag",
                                        "line 7: the tag \"FT-100\" is already in the project",
                                        "line 8: required-min 70 is above required-max 60",
                                        "line 9: a quote inside field 2, which is not in quotes"}));
    // The existing point stays first and imported rows follow in file order, so index 1 is FT-101.
    ASSERT_EQ(project.points.size(), 4u);
    const MeasuringPoint& a = project.points[1];
    EXPECT_EQ(a.tag, "FT-101");
    EXPECT_EQ(a.note, "Compressor 1, outlet");
    EXPECT_EQ(a.pipe, "NPS 3 Sch 40");
    // The unquoted "7,5" is split at its comma: process-pressure gets 7 and required-min gets 5,
    // leaving 400 for required-max.
    EXPECT_EQ(a.options[session::Opt::ProcessPressure], "7");
    EXPECT_EQ(a.requiredMin, "5");
    EXPECT_EQ(a.requiredMax, "400");
    const MeasuringPoint& b = project.points[2];
    // The surrounding quotes are removed, each doubled quote becomes one, and the quoted CR LF is
    // kept inside the note.
    EXPECT_EQ(b.note, "two\r\nlines, \"quoted\"");
    // An empty cell leaves the pipe and the option unset rather than set to an empty text.
    EXPECT_FALSE(b.pipe);
    EXPECT_FALSE(b.options[session::Opt::ProcessPressure]);
    // An unknown sensor is the window's to refuse when the point is
    // computed: the row is kept.
    EXPECT_EQ(project.points[3].tag, "FT-108");
}

// With true, fields split at semicolons and numbers in options and the required range have their
// decimal comma turned into a point, so 7,5 becomes 7.5 and 12,25 becomes 12.25, while the note
// keeps "1,5 m up" as written.
TEST(PointImport, DecimalCommaListsUseSemicolonsAndCommaNumbers) {
    Project project;
    const PointImport result = ImportPointsCsv(
        "tag;sensor;unit;process-pressure;required-max;note\nA;QA70;kg/h;7,5;12,25;1,5 m up\n",
        true, project);
    ASSERT_EQ(result.error, "");
    ASSERT_EQ(project.points.size(), 1u);
    EXPECT_EQ(project.points[0].options[session::Opt::ProcessPressure], "7.5");
    EXPECT_EQ(project.points[0].requiredMax, "12.25");
    EXPECT_EQ(project.points[0].note, "1,5 m up");
}

// A header case: its error must match exactly and nothing may be imported.
struct HeaderCase {
    const char* name;
    const char* text;
    std::string error;
};

class BadHeader : public testing::TestWithParam<HeaderCase> {};

// Any header fault stops the import before a row is added, so the project stays empty.
TEST_P(BadHeader, ImportsNothing) {
    Project project;
    const PointImport result = ImportPointsCsv(GetParam().text, false, project);
    EXPECT_EQ(result.error, GetParam().error);
    EXPECT_TRUE(project.points.empty());
}

// Columns are counted from 1, so "colour" is reported as column 3; a column named twice is refused
// even when no data rows follow.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadHeader,
    testing::Values(
        HeaderCase{"empty", "",
                   "no header row: the first row names the columns (tag, sensor, ...)"},
        HeaderCase{"unknown_column", "tag,sensor,colour\nA,QA40,red\n",
                   "line 1: column 3 \"colour\" is no option name, nor tag, note, required-min "
                   "or required-max"},
        HeaderCase{"no_tag", "sensor,unit\nQA40,m3/h\n",
                   "line 1: the header has no \"tag\" column"},
        HeaderCase{"column_twice", "tag,unit,unit\n", "line 1: column \"unit\" is named twice"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tarnvik::project
