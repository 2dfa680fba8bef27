// Documents that never contradict the window: after a rejected pressure
// the sheet and the copy are refused; a box read in part is shown as it
// was typed and as it was read.
#include "frontend/documents_refusal.h"

#include <gtest/gtest.h>

#include <string>

#include "frontend/calculation_sheet.h"
#include "frontend/copied_results.h"
#include "session/calculation_context.h"
#include "window_fixture.h"

namespace tarnvik {
namespace {

using testing_support::WindowTest;

class DocumentsTest : public WindowTest {
  protected:
    DocumentsTest() { ChooseSensor("QA70"); }

    frontend::CalculationSheet Sheet() {
        return frontend::MakeCalculationSheet(window(), "", {}, {2026, 12, 13});
    }
    std::string Copied() { return frontend::CopiedResultsText(ReadCalculationContext(dlg)); }
};

TEST_F(DocumentsTest, RefusedWhileTheBoxHoldsARejectedPressure) {
    Type(id::kProcessPressure, "7");
    const std::string maxFlow = text(id::kMaxFlow);
    Type(id::kProcessPressure, "-2");
    ASSERT_EQ(messages.size(), 1u);          // "Pressure is not correct!"
    ASSERT_EQ(text(id::kMaxFlow), maxFlow);  // the results of 7 bar(g) stay

    const std::string why = frontend::WhyNoDocuments(window());
    EXPECT_NE(why.find("holds -2 bar(g)"), std::string::npos) << why;
    EXPECT_NE(why.find("Pressure is not correct!"), std::string::npos) << why;
    const frontend::CalculationSheet sheet = Sheet();
    EXPECT_EQ(sheet.refused, why);
    EXPECT_TRUE(sheet.html.empty());
    EXPECT_TRUE(sheet.fileName.empty());

    // Another input recalculates, but the box still holds what the window
    // rejected: still refused.
    Type(id::kProcessTemperature, "30");
    EXPECT_EQ(frontend::WhyNoDocuments(window()), why);

    Type(id::kProcessPressure, "-1");  // the window's own limit is allowed
    EXPECT_EQ(frontend::WhyNoDocuments(window()), "");
    EXPECT_TRUE(Sheet().refused.empty());
    EXPECT_FALSE(Sheet().html.empty());
}

TEST_F(DocumentsTest, ADisabledPressureBoxRefusesNothing) {
    Type(id::kProcessPressure, "-2");
    ChooseSensor("QA40");  // a type without process conditions
    ASSERT_FALSE(enabled(id::kProcessPressure));
    EXPECT_EQ(frontend::WhyNoDocuments(window()), "");
}

TEST_F(DocumentsTest, ABoxReadInPartShowsWhatWasTypedAndWhatWasRead) {
    Type(id::kProcessPressure, "7,5");
    const CalculationContext context = ReadCalculationContext(dlg);
    const ContextEntry* pressure = context.Input("process-pressure");
    ASSERT_NE(pressure, nullptr);
    EXPECT_EQ(pressure->value, "7,5");  // fed back, the window reads it alike
    EXPECT_EQ(pressure->readAs, "7");
    EXPECT_EQ(pressure->ShownInFull(), "typed \"7,5\", read as 7");

    EXPECT_NE(Copied().find("Process pressure\t7\tbar(g)\ttyped \"7,5\", read as 7\n"),
              std::string::npos)
        << Copied();
    EXPECT_NE(Sheet().html.find("typed &quot;7,5&quot;, read as 7"), std::string::npos);
}

TEST_F(DocumentsTest, TextsReadWholeAreShownAsTheyAre) {
    Type(id::kProcessPressure, "7.5");
    Type(id::kDiameter, "12,5");  // the diameter box reads a decimal comma
    const CalculationContext context = ReadCalculationContext(dlg);
    for (const ContextEntry& e : context.inputs) {
        EXPECT_EQ(e.readAs, "") << e.key;
        EXPECT_EQ(e.ShownInFull(), e.shown) << e.key;
    }
    EXPECT_NE(Copied().find("Process pressure\t7.5\tbar(g)\n"), std::string::npos) << Copied();
}

TEST_F(DocumentsTest, AnEmptyBoxIsReadAsZero) {
    Type(id::kProcessTemperature, "");
    const CalculationContext context = ReadCalculationContext(dlg);
    const ContextEntry* t = context.Input("process-temperature");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->ShownInFull(), "typed \"\", read as 0");
}

TEST(ContextEntryNote, AConvertedUnitNamesWhatWasGiven) {
    ContextEntry e;
    e.value = e.shown = "6.8947573";
    e.typed = "100 psig";
    EXPECT_EQ(e.Note(), "typed \"100 psig\"");
    EXPECT_EQ(e.ShownInFull(), "6.8947573 (typed \"100 psig\")");
}

}  // namespace
}  // namespace tarnvik
