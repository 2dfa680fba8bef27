/*
 * Drives the window through user steps and checks what ReadCalculationContext reports: the input
 * entries in order, with their values, derived marks and labels, and the five results as the boxes
 * show them. Each case in kCases is run three ways. The full read is compared with the expected
 * entries, and the values-only read is compared with the full read. The non-derived inputs are
 * also fed as command-line options to a fresh session, which must give the same inputs and
 * results. A separate test checks labels, shown captions and the relabelling a QA20-V sensor
 * brings.
 */
#include "session/calculation_context.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "session/named_options.h"
#include "session/session.h"
#include "sizing/pipe_lookup.h"
#include "window_fixture.h"

namespace tarnvik {
namespace {

using testing_support::WindowTest;

// A user action on the window.
struct Step {
    // Choose picks an item of a list by its text, Type enters text in a box and Click presses a
    // radio; text stays empty for clicks.
    enum Kind { Choose, Type, Click } kind;
    int control;
    const char* text = "";
};

using Entries = std::vector<std::pair<std::string, std::string>>;  // key, value

// derived lists, in entry order, the keys whose value follows from other entries rather than from
// the user: a section's diameter counts, a typed diameter does not.
struct ContextCase {
    const char* name;
    std::vector<Step> steps;
    const char* pipe;  // attached by the caller; "" for none
    Entries inputs;    // every entry, in order
    std::vector<std::string> derived;
};

// The entries between the diameter and the unit that air at standard
// conditions gives every type but QA20-V.
Entries AirAtStandard(Entries head, std::string_view unit) {
    // head is taken by value and returned with these six entries appended, so each case builds its
    // own list.
    const Entries air = {{"gas", "Air"},
                         {"gas-constant", "287.0"},
                         {"reference", "standard"},
                         {"reference-temperature", "20.0"},
                         {"reference-pressure", "1000.0"},
                         {"unit", std::string(unit)}};
    head.insert(head.end(), air.begin(), air.end());
    return head;
}

// At standard conditions with a section or a pipe, the diameter, Air's gas constant and both
// reference values all follow from other choices.
const std::vector<std::string> kDerivedAtStandard = {"diameter", "gas-constant",
                                                     "reference-temperature", "reference-pressure"};

// A typed diameter gives no section entry and is not derived, and QA80 has no range entry. QA70
// and QA90 add flow type, cut-off and process entries; the humidity and inlet entries come only
// with Air. Choosing Others switches the reference to norm, so its values become derived while the
// typed gas constant is not. QA20-V makes the reference custom and derived. An attached pipe is
// listed before the diameter, which it derives.
const ContextCase kCases[] = {
    {"StartUp",
     {},
     "",
     AirAtStandard({{"sensor", "QA10"}, {"section", "DN8"}, {"range", "S"}, {"diameter", "15.0"}},
                   "l/min"),
     kDerivedAtStandard},
    {"FreeDiameterHasNoSection",
     {{Step::Choose, id::kSensorType, "QA30"},
      {Step::Type, id::kDiameter, "80.5"},
      {Step::Choose, id::kRange, "HS"},
      {Step::Click, id::kNormReference},
      {Step::Click, id::kUnitCfm}},
     "",
     {{"sensor", "QA30"},
      {"range", "HS"},
      {"diameter", "80.5"},
      {"gas", "Air"},
      {"gas-constant", "287.0"},
      {"reference", "norm"},
      {"reference-temperature", "0.0"},
      {"reference-pressure", "1013.2"},
      {"unit", "cfm"}},
     {"gas-constant", "reference-temperature", "reference-pressure"}},
    {"NoRangeList",
     {{Step::Choose, id::kSensorType, "QA80"}, {Step::Choose, id::kSection, "DN65"}},
     "",
     AirAtStandard({{"sensor", "QA80"}, {"section", "DN65"}, {"diameter", "68.9"}}, "m3/h"),
     kDerivedAtStandard},
    {"ProcessTypeWithAir",
     {{Step::Choose, id::kSensorType, "QA70"},
      {Step::Type, id::kDiameter, "100"},
      {Step::Click, id::kCustomReference},
      {Step::Type, id::kReferenceTemperature, "15"},
      {Step::Click, id::kFlowTypeFad},
      {Step::Choose, id::kCutoffList, "30"},
      {Step::Type, id::kProcessPressure, "7.5"},
      {Step::Type, id::kInletHumidity, "60"}},
     "",
     {{"sensor", "QA70"},
      {"range", "S"},
      {"diameter", "100"},
      {"gas", "Air"},
      {"gas-constant", "287.0"},
      {"reference", "custom"},
      {"reference-temperature", "15"},
      {"reference-pressure", "1000.0"},
      {"unit", "m3/h"},
      {"flow-type", "fad"},
      {"cutoff", "30"},
      {"process-pressure", "7.5"},
      {"process-temperature", "35.0"},
      {"process-humidity", "90.0"},
      {"inlet-pressure", "1.01325"},
      {"inlet-temperature", "25.0"},
      {"inlet-humidity", "60"}},
     {"gas-constant"}},
    {"ProcessTypeWithOtherGasDropsTheInletBoxes",
     {{Step::Choose, id::kSensorType, "QA90"},
      {Step::Choose, id::kGasType, "Others"},
      {Step::Type, id::kGasConstant, "300"},
      {Step::Click, id::kFlowTypeActual},
      {Step::Click, id::kUnitTh}},
     "",
     {{"sensor", "QA90"},
      {"range", "S"},
      {"diameter", "54.0"},
      {"gas", "Others"},
      {"gas-constant", "300"},
      {"reference", "norm"},  // the gas choice sets it
      {"reference-temperature", "0.0"},
      {"reference-pressure", "1013.2"},
      {"unit", "t/h"},
      {"flow-type", "actual"},
      {"cutoff", "20"},
      {"process-pressure", "6.0"},
      {"process-temperature", "35.0"}},
     {"reference-temperature", "reference-pressure"}},
    {"ActualConditionsType",
     {{Step::Choose, id::kSensorType, "QA20-V"},
      {Step::Choose, id::kSection, "DN25"},
      {Step::Type, id::kReferencePressure, "1013"}},
     "",
     {{"sensor", "QA20-V"},
      {"section", "DN25"},
      {"diameter", "25.0"},
      {"gas", "Air"},
      {"gas-constant", "287.0"},
      {"reference", "custom"},
      {"reference-temperature", "20.0"},
      {"reference-pressure", "1013"},
      {"unit", "l/min"}},
     {"diameter", "gas-constant", "reference"}},
    {"PipeAttached",
     {{Step::Choose, id::kSensorType, "QA50"}, {Step::Type, id::kDiameter, "52.48"}},
     "NPS 2 Sch 40",
     AirAtStandard(
         {{"sensor", "QA50"}, {"range", "S"}, {"pipe", "NPS 2 Sch 40"}, {"diameter", "52.48"}},
         "m3/h"),
     kDerivedAtStandard},
};

class Context : public WindowTest, public ::testing::WithParamInterface<ContextCase> {
  protected:
    // ASSERT_TRUE inside this helper returns only from Run, so a failed choice ends the steps but
    // not the test.
    void Run(const std::vector<Step>& steps) {
        for (const Step& s : steps) {
            switch (s.kind) {
                case Step::Choose:
                    ASSERT_TRUE(window().UserChoose(s.control, s.text)) << s.text;
                    break;
                case Step::Type:
                    Type(s.control, s.text);
                    break;
                case Step::Click:
                    Click(s.control);
                    break;
            }
        }
    }
};

TEST_P(Context, HoldsWhatAppliesAsTheWindowShowsIt) {
    const ContextCase& c = GetParam();
    Run(c.steps);
    // messages.front() is streamed only when the assertion fails, that is, only when messages is
    // non-empty.
    ASSERT_TRUE(messages.empty()) << messages.front();
    const CalculationContext context = ReadCalculationContext(dlg, c.pipe);

    Entries inputs;
    std::vector<std::string> derived;
    for (const ContextEntry& e : context.inputs) {
        inputs.emplace_back(e.key, e.value);
        // Here labels are checked only for being present; their texts are compared in
        // ContextLabels.
        if (e.derived) derived.push_back(e.key);
        EXPECT_FALSE(e.label.empty()) << e.key;
    }
    EXPECT_EQ(inputs, c.inputs);
    EXPECT_EQ(derived, c.derived);

    // The results are the boxes' texts, unit texts included.
    const std::pair<int, int> boxes[] = {{id::kProfileFactor, 0},
                                         {id::kMaxFlow, id::kMaxFlowUnit},
                                         {id::kMinFlow, id::kMinFlowUnit},
                                         {id::kMaxVelocity, id::kVelocityUnit},
                                         {id::kCutoffVelocity, id::kCutoffVelocityUnit}};
    ASSERT_EQ(context.results.size(), std::size(boxes));
    for (std::size_t i = 0; i < std::size(boxes); ++i) {
        EXPECT_EQ(context.results[i].value, text(boxes[i].first)) << context.results[i].key;
        EXPECT_EQ(context.results[i].unit, boxes[i].second ? text(boxes[i].second) : "")
            << context.results[i].key;
    }
}

// The values-only read a batch line uses gives the same inputs, in the
// same order and with the same marks, without labels or results.
TEST_P(Context, InputValuesAloneMatchTheFullRead) {
    const ContextCase& c = GetParam();
    Run(c.steps);
    const CalculationContext all = ReadCalculationContext(dlg, c.pipe);
    // This overload takes the dialog::Dialog rather than the CTarnvikDlg, and
    // ContextParts::InputValues asks for the inputs alone.
    const CalculationContext values =
        ReadCalculationContext(dlg.Window(), c.pipe, ContextParts::InputValues);
    ASSERT_EQ(values.inputs.size(), all.inputs.size());
    for (std::size_t i = 0; i < all.inputs.size(); ++i) {
        EXPECT_EQ(values.inputs[i].key, all.inputs[i].key);
        EXPECT_EQ(values.inputs[i].value, all.inputs[i].value) << all.inputs[i].key;
        EXPECT_EQ(values.inputs[i].derived, all.inputs[i].derived) << all.inputs[i].key;
    }
    EXPECT_TRUE(values.results.empty());
}

// Every key is the command line's option and every value one it takes:
// the inputs that are not derived, fed to a fresh window as options,
// give the same window again.
TEST_P(Context, FedBackAsOptionsGivesTheSameResults) {
    const ContextCase& c = GetParam();
    Run(c.steps);
    const CalculationContext context = ReadCalculationContext(dlg, c.pipe);

    session::OptionValues values;
    for (const ContextEntry& e : context.inputs) {
        // A pipe is fed as its inner diameter text, so the pipe case only comes back equal when
        // that text gives the same shown diameter, 52.48.
        if (e.key == "pipe") {
            // A pipe stands for the diameter its dimensions give.
            const sizing::PipeLookup pipe = sizing::FindPipe(e.value);
            ASSERT_TRUE(pipe) << pipe.error.message;
            values[session::Opt::Diameter] = pipe.pipe->innerText;
            continue;
        }
        const session::NamedOption* option = session::FindNamedOption(e.key);
        ASSERT_NE(option, nullptr) << e.key;
        // Every radio option must map its value to a radio control; 0 means the word matched none.
        if (option->action == session::Action::Click) {
            EXPECT_NE(session::RadioFor(option->opt, e.value), 0) << e.key << " " << e.value;
        }
        // Only entries the user set are fed; the derived ones must come back from those alone, for
        // example the diameter from the section.
        if (!e.derived) values[option->opt] = e.value;
    }
    session::Session fresh;
    const auto error = fresh.Apply(values);
    ASSERT_FALSE(error) << error->Describe("--");
    const CalculationContext again = ReadCalculationContext(fresh.Window(), c.pipe);
    // Same count, keys and values in order: the fresh window lists exactly the entries the driven
    // one did.
    ASSERT_EQ(again.inputs.size(), context.inputs.size());
    for (std::size_t i = 0; i < context.inputs.size(); ++i) {
        EXPECT_EQ(again.inputs[i].key, context.inputs[i].key);
        EXPECT_EQ(again.inputs[i].value, context.inputs[i].value) << context.inputs[i].key;
    }
    // Results are walked by the first read's count and compared by value and unit text.
    for (std::size_t i = 0; i < context.results.size(); ++i) {
        EXPECT_EQ(again.results[i].value, context.results[i].value) << context.results[i].key;
        EXPECT_EQ(again.results[i].unit, context.results[i].unit) << context.results[i].key;
    }
}

INSTANTIATE_TEST_SUITE_P(Window, Context, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

class ContextLabels : public WindowTest {};

// QA70 is chosen so that the flow type, cut-off and process entries exist and have labels to
// check.
TEST_F(ContextLabels, AreTheWindowsCaptions) {
    ChooseSensor("QA70");
    const CalculationContext context = ReadCalculationContext(dlg);
    // The escaped literals are split before the C so that the compiler does not read C as one more
    // hex digit of the escape.
    const std::pair<const char*, const char*> labels[] = {
        {"sensor", "Sensor type"},
        {"range", "Measuring range"},
        {"diameter", "Pipe inner diameter (mm)"},
        {"gas", "Gas type"},
        {"gas-constant", "Gas constant (J/kg*K)"},
        {"reference", "Reference conditions"},
        {"reference-temperature",
         "Reference temperature (\xC2\xB0"
         "C)"},
        {"reference-pressure", "Reference pressure (hPa)"},
        {"unit", "Flow unit"},
        {"flow-type", "Flow type"},
        {"cutoff", "Cut-off velocity (sm/s)"},
        {"process-pressure", "Process pressure (bar(g))"},
        {"inlet-humidity", "Inlet humidity (%)"},
    };
    for (const auto& [key, label] : labels) {
        ASSERT_NE(context.Input(key), nullptr) << key;
        EXPECT_EQ(context.Input(key)->label, label) << key;
    }
    std::vector<std::string> results;
    for (const ResultEntry& r : context.results) results.push_back(r.key + "=" + r.label);
    EXPECT_EQ(results, (std::vector<std::string>{
                           "profileFactor=Profile factor", "maxFlow=Max. flow", "minFlow=Min. flow",
                           "maxVelocity=Max. velocity", "cutoffVelocity=Cut-off velocity"}));

    // Radio values are the command line's words; people read the captions.
    Click(id::kFlowTypeFad);
    Click(id::kNormReference);
    const CalculationContext clicked = ReadCalculationContext(dlg);
    const std::pair<const char*, const char*> shown[] = {
        {"flow-type", "FAD"},
        {"reference", "Norm reference conditions"},
        {"unit", "m3/h"},
        {"sensor", "QA70"},
        {"process-pressure", "6.0"},
    };
    // Choosing the norm reference keeps QA70's unit, m3/h, and the process pressure still shows
    // its start-up text, 6.0.
    for (const auto& [key, text] : shown) EXPECT_EQ(clicked.Input(key)->shown, text) << key;
    EXPECT_EQ(clicked.Input("flow-type")->value, "fad");
    EXPECT_EQ(clicked.Input("reference")->value, "norm");

    // A QA20-V sensor relabels the reference boxes as actual conditions and brings a section entry
    // labelled Measuring section.
    ChooseSensor("QA20-V");
    const CalculationContext actual = ReadCalculationContext(dlg);
    EXPECT_EQ(actual.Input("reference-temperature")->label,
              "Actual temperature (\xC2\xB0"
              "C)");
    EXPECT_EQ(actual.Input("reference-pressure")->label, "Actual pressure (mbar(a))");
    EXPECT_EQ(actual.Input("section")->label, "Measuring section");
}

}  // namespace
}  // namespace tarnvik
