// Sizing rows laid out as a table to show: the command line's columns,
// a Pipe column only where a row came from a pipe, "-" for what a row
// has not.
#include "frontend/rows_table.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tarnvik {
namespace {

using frontend::RowsTable;
using Texts = std::vector<std::string>;

// Every row gets the same minimum flow, maximum flow and unit, so tests differ only in the naming
// columns.
sizing::SizingRow Row(std::string sensor, std::string section, std::string diameter,
                      std::string range, std::string pipe = "") {
    sizing::SizingRow row;
    row.sensor = std::move(sensor);
    row.section = std::move(section);
    row.diameter = std::move(diameter);
    row.range = std::move(range);
    row.pipe = std::move(pipe);
    using namespace session::result;
    row.results[kMinFlow] = "1.2";
    row.results[kMaxFlow] = "290.0";
    row.results[kMaxFlowUnit] = "sm3/h";
    return row;
}

Texts Headings(const RowsTable& table) {
    Texts out;
    for (const frontend::TableColumn& c : table.columns) out.push_back(c.heading);
    return out;
}

Texts NumberColumns(const RowsTable& table) {
    Texts out;
    for (const frontend::TableColumn& c : table.columns)
        if (c.number) out.push_back(c.heading);
    return out;
}

TEST(SizingRowsTable, TheCommandLinesColumnsAndTheCurrentRow) {
    // The flags mark rows as current by position, here only the second.
    const RowsTable table = frontend::SizingRowsTable(
        "Measuring sections and ranges of QA80",
        {Row("QA80", "DN15", "16.1", ""), Row("QA80", "DN25", "27.3", "")}, {false, true});
    EXPECT_EQ(table.caption, "Measuring sections and ranges of QA80");
    EXPECT_EQ(Headings(table), (Texts{"Sensor", "Section", "Diameter (mm)", "Range", "Min. flow",
                                      "Max. flow", "Unit"}));
    EXPECT_EQ(NumberColumns(table), (Texts{"Diameter (mm)", "Min. flow", "Max. flow"}));
    ASSERT_EQ(table.rows.size(), 2u);
    // An empty range shows "-". Only Diameter, Min. flow and Max. flow are number columns.
    EXPECT_EQ(table.rows[0].cells, (Texts{"QA80", "DN15", "16.1", "-", "1.2", "290.0", "sm3/h"}));
    EXPECT_FALSE(table.rows[0].current);
    EXPECT_TRUE(table.rows[1].current);
}

TEST(SizingRowsTable, APipeColumnOnlyWhereARowCameFromAPipe) {
    // One piped row adds a Pipe column after Section for every row. Rows without a pipe or a
    // section show "-" there.
    const RowsTable mixed = frontend::SizingRowsTable(
        "", {Row("QA30", "", "52.48", "S", "NPS 2 Sch 40"), Row("QA30", "", "50", "S")});
    EXPECT_EQ(Headings(mixed), (Texts{"Sensor", "Section", "Pipe", "Diameter (mm)", "Range",
                                      "Min. flow", "Max. flow", "Unit"}));
    EXPECT_EQ(mixed.rows[0].cells[2], "NPS 2 Sch 40");
    EXPECT_EQ(mixed.rows[1].cells[2], "-");
    EXPECT_EQ(mixed.rows[1].cells[1], "-");
    // No current flags given: no row is current.
    EXPECT_FALSE(mixed.rows[0].current || mixed.rows[1].current);

    // An empty list has no pipe, so the table keeps the seven base columns.
    EXPECT_EQ(Headings(frontend::SizingRowsTable("", {})).size(), 7u);
}

TEST(FoundRowsTable, NearestRowsSayWhatTheyMiss) {
    sizing::FoundRow near;
    near.row = Row("QA60", "DN80", "80.9", "S");
    near.misses = "max. flow 3441.9 < 90000";
    const RowsTable table =
        frontend::FoundRowsTable("Nothing measures 1 to 90000 kg/h. Nearest:", {near}, true);
    EXPECT_EQ(Headings(table).back(), "Misses");
    EXPECT_EQ(table.rows[0].cells.back(), "max. flow 3441.9 < 90000");
    // Fits end with their headroom, where Y sits in their range, and tight.
    EXPECT_EQ(Headings(frontend::FoundRowsTable("", {near}, false)).back(), "Tight");
}

TEST(FinderNotes, LeftOutAndNotUsedAsTheCommandLineListsThem) {
    sizing::FindResult found;
    // Left-out entries list their sensors before the reason. Not-used entries list the option
    // before its sensors. An empty result gives no note lists.
    found.leftOut = {{{"QA20-V"}, "does not offer m3/h"}, {{"QA10", "QA30"}, "other reason"}};
    found.notUsed = {{{"QA10", "QA20"}, "process-pressure"}};
    const std::vector<frontend::NoteList> notes = frontend::FinderNotes(found);
    ASSERT_EQ(notes.size(), 2u);
    EXPECT_EQ(notes[0].title, "Left out:");
    EXPECT_EQ(notes[0].lines, (Texts{"QA20-V: does not offer m3/h", "QA10, QA30: other reason"}));
    EXPECT_EQ(notes[1].title, "Not used where the window disables them:");
    EXPECT_EQ(notes[1].lines, (Texts{"process-pressure: QA10, QA20"}));
    EXPECT_TRUE(frontend::FinderNotes({}).empty());
}

}  // namespace
}  // namespace tarnvik
