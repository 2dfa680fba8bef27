// The quick reader of flat batch lines against nlohmann's parser: where it
// takes a line it gives exactly nlohmann's events, and every line it
// cannot answer for (errors included) it leaves whole to nlohmann.
#include "cli/flat_json_object.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "../locale_guard.h"
#include "cli/batch_options.h"
#include "json_event_log.h"

namespace tarnvik::cli {
namespace {

using testing_support::JsonEventLog;
using testing_support::NlohmannEvents;
using testing_support::QuickEvents;

// Which reader a line is expected to end up with.
enum class Way { Quick, Nlohmann };

// One parameterised case: a display name, the raw line, and the expected reader.
struct FlatCase {
    const char* name;
    std::string line;
    Way way;
};

// Lets gtest print a case by its name instead of the raw line, which may hold bytes that are not
// valid UTF-8.
void PrintTo(const FlatCase& c, std::ostream* os) {
    *os << c.name;
}

class FlatJsonObjectTest : public testing::TestWithParam<FlatCase> {};

// For each line, the quick reader must either give exactly nlohmann's event sequence or decline
// the line entirely.
TEST_P(FlatJsonObjectTest, GivesNlohmannsEventsOrLeavesTheLine) {
    const FlatCase& c = GetParam();
    // The flag must stay false in every case, whether the quick reader takes the line or leaves
    // it.
    bool deliveredAnyway = false;
    const std::optional<JsonEventLog> quick = QuickEvents(c.line, deliveredAnyway);
    EXPECT_FALSE(deliveredAnyway);
    // Whether the quick reader took the line must match the case exactly. A line it takes that
    // nlohmann would refuse, or a flat line it declines, both fail here.
    ASSERT_EQ(quick.has_value(), c.way == Way::Quick);
    // A declined line has nothing further to compare.
    if (!quick) return;
    const JsonEventLog slow = NlohmannEvents(c.line);
    // Any line the quick reader takes must also be one nlohmann accepts without error.
    EXPECT_FALSE(slow.failed);
    // Events are compared as whole sequences, so both their order and their count must agree.
    EXPECT_EQ(quick->events, slow.events);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Lines, FlatJsonObjectTest,
    testing::Values(
        FlatCase{"Empty", "{}", Way::Quick},
        FlatCase{"Spaces", " \t{ \"sensor\" :\t\"QA70\" , \"range\":\"S\" }\r", Way::Quick},
        FlatCase{"CarriageReturnOfCrLf", "{\"sensor\":\"QA70\"}\r", Way::Quick},
        FlatCase{"DuplicateKeysBothDelivered", R"({"sensor":"QA70","sensor":"QA10"})", Way::Quick},
        FlatCase{"SimpleEscapes", R"({"note":"\"\\\/\b\f\n\r\t"})", Way::Quick},
        FlatCase{"EscapedKey", R"({"s\u0065nsor":"QA70"})", Way::Quick},
        FlatCase{"UnicodeEscapeTwoBytes", R"({"unit":"m\u00b3/h"})", Way::Quick},
        FlatCase{"UnicodeEscapeThreeBytes", R"({"note":"\u20AC"})", Way::Quick},
        FlatCase{"SurrogatePair", R"({"note":"\ud83d\ude00"})", Way::Quick},
        FlatCase{"EscapedNulKeptForTheCaller", R"({"diameter":"12\u0000"})", Way::Quick},
        FlatCase{"Utf8TwoToFourBytes", "{\"note\":\"N\xC3\xA4 \xE2\x82\xAC \xF0\x9F\x98\x80\"}", Way::Quick},
        FlatCase{"Utf8Edges", "{\"note\":\"\xC2\x80\xDF\xBF\xE0\xA0\x80\xED\x9F\xBF\xEE\x80\x80\xF0\x90\x80\x80\xF4\x8F\xBF\xBF\"}", Way::Quick},
        FlatCase{"Integers", R"({"cutoff":30,"diameter":0,"process-temperature":-12})", Way::Quick},
        FlatCase{"NegativeZeroIsAnInteger", R"({"cutoff":-0})", Way::Quick},
        FlatCase{"EighteenDigits", R"({"a":999999999999999999,"b":-999999999999999999})", Way::Quick},
        FlatCase{"Fractions", R"({"process-pressure":7.50,"diameter":-0.0})", Way::Quick},
        FlatCase{"Exponents", R"({"a":1E2,"b":1e-2,"c":2.5e+3,"d":4.9e-324,"e":1e-400})", Way::Quick},
        FlatCase{"LargestDouble", R"({"a":1.7976931348623157e308})", Way::Quick},
        FlatCase{"Literals", R"({"as-typed":true,"x":false,"y":null})", Way::Quick},
        FlatCase{"NumberBeforeSpace", R"({"a":1 ,"b":2.5	})", Way::Quick},
        // Left to nlohmann: what it reads differently or refuses.
        FlatCase{"ByteOrderMark", "\xEF\xBB\xBF{\"sensor\":\"QA70\"}", Way::Nlohmann},
        FlatCase{"NineteenDigits", R"({"a":1234567890123456789})", Way::Nlohmann},
        FlatCase{"PastSixtyFourBits", R"({"a":18446744073709551616})", Way::Nlohmann},
        FlatCase{"DoubleOverflow", R"({"a":1.8e308})", Way::Nlohmann},
        FlatCase{"NestedObject", R"({"a":{"b":1}})", Way::Nlohmann},
        FlatCase{"NestedArray", R"({"a":[1]})", Way::Nlohmann},
        FlatCase{"NotAnObject", R"(["sensor"])", Way::Nlohmann},
        FlatCase{"Blank", "  ", Way::Nlohmann},
        FlatCase{"TrailingGarbage", R"({"sensor":"QA70"} x)", Way::Nlohmann},
        FlatCase{"SecondObject", R"({} {})", Way::Nlohmann},
        FlatCase{"TrailingComma", R"({"sensor":"QA70",})", Way::Nlohmann},
        FlatCase{"MissingColon", R"({"sensor" "QA70"})", Way::Nlohmann},
        FlatCase{"Unclosed", R"({"sensor":"QA70")", Way::Nlohmann},
        FlatCase{"UnclosedString", R"({"sensor":"QA70)", Way::Nlohmann},
        FlatCase{"LeadingZero", R"({"a":01})", Way::Nlohmann},
        FlatCase{"BarePoint", R"({"a":1.})", Way::Nlohmann},
        FlatCase{"NoIntegerPart", R"({"a":.5})", Way::Nlohmann},
        FlatCase{"PlusSign", R"({"a":+1})", Way::Nlohmann},
        FlatCase{"EmptyExponent", R"({"a":1e})", Way::Nlohmann},
        FlatCase{"LoneMinus", R"({"a":-})", Way::Nlohmann},
        FlatCase{"NumberRunsIntoLetters", R"({"a":12a})", Way::Nlohmann},
        FlatCase{"MisspeltLiteral", R"({"a":tru})", Way::Nlohmann},
        FlatCase{"ControlCharacter", "{\"a\":\"7\x01\"}", Way::Nlohmann},
        FlatCase{"UnknownEscape", R"({"a":"\x"})", Way::Nlohmann},
        FlatCase{"ShortUnicodeEscape", R"({"a":"\u12"})", Way::Nlohmann},
        FlatCase{"BadHexDigit", R"({"a":"\u12G4"})", Way::Nlohmann},
        FlatCase{"LoneHighSurrogate", R"({"a":"\ud83d"})", Way::Nlohmann},
        FlatCase{"HighSurrogateThenLetter", R"({"a":"\ud83dx"})", Way::Nlohmann},
        FlatCase{"HighSurrogateThenNonSurrogate", R"({"a":"\ud83d\u0041"})", Way::Nlohmann},
        FlatCase{"LoneLowSurrogate", R"({"a":"\ude00"})", Way::Nlohmann},
        FlatCase{"Utf8Truncated", "{\"a\":\"\xC3\"}", Way::Nlohmann},
        FlatCase{"Utf8Overlong", "{\"a\":\"\xE0\x80\x80\"}", Way::Nlohmann},
        FlatCase{"Utf8OverlongTwoBytes", "{\"a\":\"\xC1\xBF\"}", Way::Nlohmann},
        FlatCase{"Utf8Surrogate", "{\"a\":\"\xED\xA0\x80\"}", Way::Nlohmann},
        FlatCase{"Utf8PastU10FFFF", "{\"a\":\"\xF4\x90\x80\x80\"}", Way::Nlohmann},
        FlatCase{"Utf8StrayContinuation", "{\"a\":\"\x80\"}", Way::Nlohmann},
        FlatCase{"Utf8InvalidByte", "{\"a\":\"\xFF\"}", Way::Nlohmann},
        FlatCase{"Utf8InAKey", "{\"\xC3\":1}", Way::Nlohmann}),
    [](const testing::TestParamInfo<FlatCase>& info) { return std::string(info.param.name); });
// clang-format on

// More members than the reader holds: the line goes the long way, and
// reads the same.
TEST(FlatJsonObject, ManyMembersAreLeftToNlohmann) {
    // Builds an object with members "k0":0 up to "kN":N, where N is kMaxMembers. That is one
    // member more than the reader holds, so the limit itself is what sends the line away.
    std::string line = "{";
    for (std::size_t i = 0; i <= flat_json::kMaxMembers; ++i)
        line += (i ? ",\"k" : "\"k") + std::to_string(i) + "\":" + std::to_string(i);
    line += "}";
    bool deliveredAnyway = false;
    // A line over the limit must be declined, not cut short.
    EXPECT_FALSE(QuickEvents(line, deliveredAnyway).has_value());
    // Declining the line must not leave the flag set, as in the table-driven cases.
    EXPECT_FALSE(deliveredAnyway);
}

#ifdef TARNVIK_BATCH_MIX
// Every line of the benchmark's mix that is a flat object is taken the
// quick way and gives nlohmann's events.
TEST(FlatJsonObject, TheMixIsReadTheQuickWay) {
    // TARNVIK_BATCH_MIX names the benchmark's input file. This test is compiled only when that
    // macro is defined.
    std::ifstream mix(TARNVIK_BATCH_MIX);
    ASSERT_TRUE(mix) << TARNVIK_BATCH_MIX;
    std::string line;
    int number = 0;
    while (std::getline(mix, line)) {
        // Each failure names its line, counted from 1.
        SCOPED_TRACE("line " + std::to_string(++number));
        const JsonEventLog slow = NlohmannEvents(line);
        // Every line of the mix must be valid for nlohmann before the quick path is judged against
        // it.
        ASSERT_FALSE(slow.failed);
        bool deliveredAnyway = false;
        const std::optional<JsonEventLog> quick = QuickEvents(line, deliveredAnyway);
        // A flat line of the mix that the quick reader declines fails here, even though nlohmann
        // could still read it.
        ASSERT_TRUE(quick.has_value());
        EXPECT_EQ(quick->events, slow.events);
    }
    // Guards against an empty or unreadable file passing with no lines checked.
    EXPECT_GT(number, 0);
}
#endif

// nlohmann hands a number over with the process locale's decimal point;
// the quick reader with the point as written. The options read are the
// same either way.
TEST(FlatJsonObject, NumbersReadTheSameBothWaysInADecimalCommaLocale) {
    // Switches the process to a decimal-comma locale for this test's scope.
    testing_support::LocaleGuard guard(testing_support::kDecimalCommaLocale);
    // Skips the test when that locale cannot be set up.
    TARNVIK_SKIP_WITHOUT_LOCALE(guard);
    const std::string flat = R"({"process-pressure":7.50,"diameter":1.5e-1})";
    // The leading byte order mark is a prefix the quick reader declines, so this copy of the line
    // takes nlohmann's path.
    const std::string withMark = "\xEF\xBB\xBF" + flat;  // the long way
    session::OptionValues quick, slow;
    std::optional<std::string> pipe;
    bool asTyped = false;
    // An empty result means the line was read without error.
    ASSERT_EQ(ReadBatchOptions(flat, quick, pipe, asTyped), "");
    ASSERT_EQ(ReadBatchOptions(withMark, slow, pipe, asTyped), "");
    for (const session::Opt opt : {session::Opt::ProcessPressure, session::Opt::Diameter}) {
        // Both paths must store the same option text, whichever locale nlohmann formats its
        // numbers in.
        EXPECT_EQ(quick[opt], slow[opt]);
    }
    // The stored text is the number as written, trailing zero included, not a reformatted double.
    EXPECT_EQ(quick[session::Opt::ProcessPressure], "7.50");
}

}  // namespace
}  // namespace tarnvik::cli
