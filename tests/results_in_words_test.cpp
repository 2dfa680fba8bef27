// The window's results and status line as words to announce.
#include "frontend/results_in_words.h"

#include <gtest/gtest.h>

#include <string>

#include "window_fixture.h"

namespace tarnvik {
namespace {

using testing_support::WindowTest;

class ResultsInWordsTest : public WindowTest {
  protected:
    // Words reads the calculation context from the dialog, so the words follow whatever the window
    // last computed.
    std::string Words() { return frontend::ResultsInWords(ReadCalculationContext(dlg)); }
};

TEST_F(ResultsInWordsTest, EveryResultWithItsUnitInTheWindowsOrder) {
    ChooseSensor("QA40");
    // QA40 has no cut-off velocity, so the last part says "not available" instead of giving a
    // value and unit.
    EXPECT_EQ(Words(), "Profile factor " + text(id::kProfileFactor) + "; Max. flow " +
                           text(id::kMaxFlow) + " " + text(id::kMaxFlowUnit) + "; Min. flow " +
                           text(id::kMinFlow) + " " + text(id::kMinFlowUnit) + "; Max. velocity " +
                           text(id::kMaxVelocity) + " " + text(id::kVelocityUnit) +
                           "; Cut-off velocity not available.");
}

TEST_F(ResultsInWordsTest, FollowTheWindow) {
    ChooseSensor("QA70");
    Click(id::kUnitKgh);
    const std::string words = Words();
    // After choosing kg/h, the flow words carry that unit, and QA70's cut-off velocity is read
    // with its own unit.
    EXPECT_NE(words.find("Max. flow " + text(id::kMaxFlow) + " kg/h;"), std::string::npos) << words;
    EXPECT_NE(words.find("Cut-off velocity " + text(id::kCutoffVelocity) + " " +
                         text(id::kCutoffVelocityUnit) + "."),
              std::string::npos)
        << words;
}

TEST_F(ResultsInWordsTest, NoResultsNoWords) {
    EXPECT_EQ(frontend::ResultsInWords({}), "");
}

TEST_F(ResultsInWordsTest, TheStatusLineSaysWhatItShows) {
    EXPECT_EQ(frontend::StatusInWords(window()), "");
    window().SetText(id::kStatusLine, "  Check  the  pressure ");
    // Runs of blanks shrink to one, and blanks at both ends are dropped.
    EXPECT_EQ(frontend::StatusInWords(window()), "Check the pressure");
}

}  // namespace
}  // namespace tarnvik
