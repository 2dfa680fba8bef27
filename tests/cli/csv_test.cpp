// CSV fields: RFC 4180 quoting with either separator, and the decimal
// comma only where a field is a number.
#include <gtest/gtest.h>

#include "cli/result_output.h"

namespace tarnvik::cli {
namespace {

// Builds a JSON object whose every field holds a string, so these tests reach CsvLine's quoting
// and decimal handling through text alone.
Json Record(std::initializer_list<std::pair<const char*, const char*>> fields) {
    Json object = Json::object();
    for (const auto& [key, value] : fields) object[key] = value;
    return object;
}

TEST(CsvLine, QuotesWhatHoldsTheSeparatorAQuoteOrALineBreak) {
    const Json r = Record({{"a", "1,5"}, {"b", "5\"0"}, {"c", "x;y"}, {"d", "two\nlines"}});
    // The separator here is the comma. "1,5" is quoted because it holds the separator, the
    // embedded quote is doubled, "x;y" stays bare because a semicolon is ordinary text here, and
    // the line break forces quotes.
    EXPECT_EQ(CsvLine(r, false), R"("1,5","5""0",x;y,"two)"
                                 "\n"
                                 R"(lines")");
    // kDecimalCommaCsv switches the separator to a semicolon. "1,5" no longer holds the separator
    // and goes out bare, while "x;y" now needs quotes.
    EXPECT_EQ(CsvLine(r, false, kDecimalCommaCsv), R"(1,5;"5""0";"x;y";"two)"
                                                   "\n"
                                                   R"(lines")");
    // With the header flag set, the line holds the keys rather than the values, joined by the same
    // separator.
    EXPECT_EQ(CsvLine(r, true, kDecimalCommaCsv), "a;b;c;d");
}

TEST(CsvLine, DecimalCommaOnlyInNumbers) {
    const Json r = Record({{"a", "0.813"},
                           {"b", "Nat. gas"},
                           {"c", "1.2.3"},
                           {"d", "N/A"},
                           {"e", "-1.5e3"},
                           {"f", "sm3/h"}});
    // Only "0.813" and "-1.5e3" read as numbers and get a comma. "Nat. gas", the two-point
    // "1.2.3", "N/A" and "sm3/h" keep their points untouched.
    EXPECT_EQ(CsvLine(r, false, kDecimalCommaCsv), "0,813;Nat. gas;1.2.3;N/A;-1,5e3;sm3/h");
    // Without the decimal-comma option every point is kept as written.
    EXPECT_EQ(CsvLine(r, false), "0.813,Nat. gas,1.2.3,N/A,-1.5e3,sm3/h");
}

TEST(CalculationRecord, TheSameColumnsWhetherALineFailsOrNot) {
    // A failed line has neither results nor context, only its error text.
    const Json failed = CalculationRecord(nullptr, nullptr, true, "bad");
    session::Results results;
    CalculationContext context;
    context.inputs.push_back({"process-pressure", "Process pressure (bar(g))", "7", "7", false});
    const Json good = CalculationRecord(&results, &context, true);
    // The header lines must match, so a file that mixes failed and good rows keeps one set of
    // columns.
    EXPECT_EQ(CsvLine(failed, true), CsvLine(good, true));
    EXPECT_EQ(good["process-pressure"], "7");
    EXPECT_EQ(failed["error"], "bad");
}

// A converted value and a box read in part say what was typed, in one
// column, as the text output says it beside the value.
TEST(CalculationRecord, TypedSaysWhatTheUserGaveWhereACellHoldsSomethingElse) {
    session::Results results;
    CalculationContext context;
    context.inputs.push_back({"diameter", "Pipe inner diameter (mm)", "54.0", "54.0", false});
    ContextEntry converted{"process-pressure", "Process pressure (bar(g))", "6.8947573",
                           "6.8947573", false};
    converted.typed = "100 psig";
    context.inputs.push_back(converted);
    ContextEntry inPart{"process-humidity", "Process humidity (%)", "7,5", "7,5", false};
    inPart.readAs = "7";
    context.inputs.push_back(inPart);
    // The typed column lists only the entries that were converted or read in part, each as its key
    // and Note, joined by "; ". The plain diameter adds nothing.
    const Json record = CalculationRecord(&results, &context, false);
    EXPECT_EQ(record["typed"],
              "process-pressure: " + converted.Note() + "; process-humidity: " + inPart.Note());
    // The value column still holds the converted figure, not what was typed.
    EXPECT_EQ(record["process-pressure"], "6.8947573");

    CalculationContext plain;
    plain.inputs.push_back({"diameter", "Pipe inner diameter (mm)", "54.0", "54.0", false});
    // When no entry was converted or read in part, the typed column is empty but still present.
    EXPECT_EQ(CalculationRecord(&results, &plain, false)["typed"], "");
}

// Every input the window's context can name has its column: none is
// dropped from a row.
TEST(CalculationRecord, HasAColumnForEveryInputOfTheContext) {
    session::Session session;
    session::OptionValues values;
    values[session::Opt::Sensor] = "QA70";
    // Apply must report nothing before the window is read; otherwise the context would not reflect
    // the chosen sensor.
    ASSERT_FALSE(session.Apply(values));
    const CalculationContext context = ReadCalculationContext(session.Window(), "NPS 2 Sch 40");
    // Even the bare record of a failed line, built with no context, must carry every key the
    // context can hold.
    const Json record = CalculationRecord(nullptr, nullptr, false);
    for (const ContextEntry& e : context.inputs) EXPECT_TRUE(record.contains(e.key)) << e.key;
}

}  // namespace
}  // namespace tarnvik::cli
