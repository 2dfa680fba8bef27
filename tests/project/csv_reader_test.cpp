// RFC 4180 as spreadsheets write it, and the faults they do not.
#include "project/csv_reader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "named_case.h"

namespace tarnvik::project {
namespace {

using tarnvik::PrintTo;

using Fields = std::vector<std::string>;

// Input text, separator and the records expected; each CsvRecord holds its starting line, its
// fields and an error text that is empty when the record read cleanly.
struct CsvCase {
    const char* name;
    std::string text;
    char separator;
    std::vector<CsvRecord> records;
};

class CsvReading : public testing::TestWithParam<CsvCase> {};

// Compares line, fields and error separately under a record trace, so a failure says which part of
// which record differs.
TEST_P(CsvReading, GivesEveryRecordWithItsLine) {
    const CsvCase& c = GetParam();
    const std::vector<CsvRecord> got = ReadCsv(c.text, c.separator);
    ASSERT_EQ(got.size(), c.records.size());
    for (std::size_t i = 0; i < got.size(); ++i) {
        SCOPED_TRACE("record " + std::to_string(i + 1));
        EXPECT_EQ(got[i].line, c.records[i].line);
        EXPECT_EQ(got[i].fields, c.records[i].fields);
        EXPECT_EQ(got[i].error, c.records[i].error);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CsvReading,
    testing::Values(
        CsvCase{"plain", "a,b\n1,2\n", ',', {{1, {"a", "b"}, ""}, {2, {"1", "2"}, ""}}},
        CsvCase{"no_final_line_break", "a,b\n1,2", ',', {{1, {"a", "b"}, ""}, {2, {"1", "2"}, ""}}},
        CsvCase{"crlf", "a,b\r\n1,2\r\n", ',', {{1, {"a", "b"}, ""}, {2, {"1", "2"}, ""}}},
        CsvCase{"byte_order_mark",
                "\xEF\xBB\xBF"
                "tag,unit\nA,m3/h\n",
                ',',
                {{1, {"tag", "unit"}, ""}, {2, {"A", "m3/h"}, ""}}},
        CsvCase{"quoted_separator_and_quote",
                "\"a, \"\"b\"\"\",c\n",
                ',',
                {{1, {"a, \"b\"", "c"}, ""}}},
        CsvCase{"quoted_line_break",
                "tag,note\nA,\"first\r\nsecond\"\nB,x\n",
                ',',
                {{1, {"tag", "note"}, ""}, {2, {"A", "first\r\nsecond"}, ""}, {4, {"B", "x"}, ""}}},
        CsvCase{"empty_fields", ",,\n", ',', {{1, {"", "", ""}, ""}}},
        CsvCase{"trailing_separator_at_the_end", "a,", ',', {{1, {"a", ""}, ""}}},
        CsvCase{
            "blank_lines_are_no_records", "a\n\n\r\nb\n", ',', {{1, {"a"}, ""}, {4, {"b"}, ""}}},
        CsvCase{"semicolons", "a;b,c\n", ';', {{1, {"a", "b,c"}, ""}}},
        CsvCase{"quote_inside_a_field",
                "a,b\"c\nd,e\n",
                ',',
                {{1, {}, "a quote inside field 2, which is not in quotes"}, {2, {"d", "e"}, ""}}},
        CsvCase{"text_after_the_closing_quote",
                "\"a\"b,c\nd\n",
                ',',
                {{1, {}, "text after the closing quote of field 1"}, {2, {"d"}, ""}}},
        CsvCase{
            "quote_never_closed",
            "a\n\"b,c\nd\n",
            ',',
            {{1, {"a"}, ""}, {2, {}, "the quoted field that starts on line 2 is never closed"}}},
        CsvCase{"empty", "", ',', {}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tarnvik::project
