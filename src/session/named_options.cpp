/*
 * Defines the fixed option table and the radio values behind the Click options, and moves option
 * texts into and out of OptionValues. kOptions is indexed by Opt, so OptionOf is a direct lookup
 * and NamedOptions yields the options in application order. ReadOptionTexts fills OptionValues
 * from named texts and stops at the first error. OptionTexts turns the values back into texts in
 * table order.
 */
#include "session/named_options.h"

#include <algorithm>

#include "core/control_ids.h"
#include "core/units.h"
#include "session/message_text.h"

namespace tarnvik::session {

namespace {

// Each entry's position must equal its Opt value, because OptionOf indexes this array by the enum.
// The static_assert below checks only the count, not the order. Click entries have control 0,
// since RadioFor supplies their radios.
const NamedOption kOptions[] = {
    {Opt::Sensor, "sensor", Action::Choose, id::kSensorType, "NAME",
     "sensor type: QA10 ... QA90, QA20-V"},
    {Opt::Section, "section", Action::Choose, id::kSection, "DNxx", "measuring section"},
    {Opt::Range, "range", Action::Choose, id::kRange, "L|S|M|HS", "measuring range"},
    {Opt::Diameter, "diameter", Action::Type, id::kDiameter, "TEXT",
     "pipe inner diameter in mm (types without sections)"},
    {Opt::Gas, "gas", Action::Choose, id::kGasType, "NAME",
     "gas, as the gas list names it (\"Nat. gas\", \"Others\" included)"},
    {Opt::GasConstant, "gas-constant", Action::Type, id::kGasConstant, "TEXT",
     "gas constant in J/(kg*K) (gas Others)"},
    {Opt::Reference, "reference", Action::Click, 0, "standard|norm|custom", "reference conditions"},
    {Opt::ReferenceTemperature, "reference-temperature", Action::Type, id::kReferenceTemperature,
     "TEXT", "reference temperature in deg C (custom reference)"},
    {Opt::ReferencePressure, "reference-pressure", Action::Type, id::kReferencePressure, "TEXT",
     "reference pressure in hPa (custom reference)"},
    {Opt::Unit, "unit", Action::Click, 0, "UNIT",
     "flow unit: m3/h m3/min l/min l/s cfm kg/h kg/min kg/s lb/h t/h"},
    {Opt::FlowType, "flow-type", Action::Click, 0, "flow|actual|fad|dry", "flow type (QA70, QA90)"},
    {Opt::Cutoff, "cutoff", Action::Choose, id::kCutoffList, "20|30",
     "cut-off velocity (QA70, QA90)"},
    {Opt::ProcessPressure, "process-pressure", Action::Type, id::kProcessPressure, "TEXT",
     "process pressure in bar(g)"},
    {Opt::ProcessTemperature, "process-temperature", Action::Type, id::kProcessTemperature, "TEXT",
     "process temperature in deg C"},
    {Opt::ProcessHumidity, "process-humidity", Action::Type, id::kProcessHumidity, "TEXT",
     "process humidity in %"},
    {Opt::InletPressure, "inlet-pressure", Action::Type, id::kInletPressure, "TEXT",
     "inlet pressure in bar(a)"},
    {Opt::InletTemperature, "inlet-temperature", Action::Type, id::kInletTemperature, "TEXT",
     "inlet temperature in deg C"},
    {Opt::InletHumidity, "inlet-humidity", Action::Type, id::kInletHumidity, "TEXT",
     "inlet humidity in %"},
};
static_assert(std::size(kOptions) == kOptCount);

// Values accepted for the reference option, each with the radio that Apply clicks for it.
constexpr RadioChoice kReferenceChoices[] = {
    {"standard", id::kStandardReference},
    {"norm", id::kNormReference},
    {"custom", id::kCustomReference},
};

constexpr RadioChoice kFlowTypeChoices[] = {
    {"flow", id::kFlowTypeFlow},
    {"actual", id::kFlowTypeActual},
    {"fad", id::kFlowTypeFad},
    {"dry", id::kFlowTypeDryAir},
};

}  // namespace

std::span<const NamedOption> NamedOptions() {
    return kOptions;
}

// There is no bounds check here, so opt must be one of the kOptCount enum values.
const NamedOption& OptionOf(Opt opt) {
    return kOptions[static_cast<std::size_t>(opt)];
}

const NamedOption* FindNamedOption(std::string_view name) {
    for (const NamedOption& o : kOptions)
        if (o.name == name) return &o;
    return nullptr;
}

// Only the three Click options have choices, and every other option gets an empty list. The unit
// choices are rebuilt from Units() on each call.
std::vector<RadioChoice> RadioChoices(Opt opt) {
    switch (opt) {
        case Opt::Reference:
            return {std::begin(kReferenceChoices), std::end(kReferenceChoices)};
        case Opt::FlowType:
            return {std::begin(kFlowTypeChoices), std::end(kFlowTypeChoices)};
        case Opt::Unit: {
            // The unit values are the radios' own captions.
            std::vector<RadioChoice> units;
            for (const UnitInfo& u : Units()) units.push_back({u.caption, u.radio});
            return units;
        }
        default:
            return {};
    }
}

// Matching is exact and case-sensitive, so "NORM" gets 0. A value written in another case must
// first be rewritten to the listed spelling, as CanonicalNames does.
int RadioFor(Opt opt, std::string_view value) {
    // Runs for every clicked option of every batch line: no allocation.
    switch (opt) {
        case Opt::Reference:
            for (const RadioChoice& c : kReferenceChoices)
                if (c.value == value) return c.radio;
            return 0;
        case Opt::FlowType:
            for (const RadioChoice& c : kFlowTypeChoices)
                if (c.value == value) return c.radio;
            return 0;
        case Opt::Unit:
            for (const UnitInfo& u : Units())
                if (u.caption == value) return u.radio;
            return 0;
        default:
            return 0;
    }
}

// The prefix only shapes the message. Lookup uses t.name as given, so a name that still carries
// its dashes is unknown. When an error returns, values already holds the texts before the bad one.
// An empty string means every text was read.
std::string ReadOptionTexts(const std::vector<OptionText>& texts, std::span<const Opt> notTaken,
                            std::string_view optionPrefix, OptionValues& values) {
    const std::string prefix(optionPrefix);
    for (const OptionText& t : texts) {
        const NamedOption* option = FindNamedOption(t.name);
        if (!option) return "unknown option " + Quoted(prefix + t.name);
        if (std::find(notTaken.begin(), notTaken.end(), option->opt) != notTaken.end())
            return prefix + t.name + " is not taken here";
        // A value that is already set counts as given twice, whether an earlier text set it or the
        // caller did before the call.
        if (values[option->opt]) return prefix + t.name + " is given twice";
        values[option->opt] = t.value;
    }
    return "";
}

// The loop walks the table, not values, so texts come out in application order whatever order they
// were read in. For example, texts read as unit then sensor come back as sensor then unit.
std::vector<OptionText> OptionTexts(const OptionValues& values) {
    std::vector<OptionText> texts;
    for (const NamedOption& o : kOptions)
        if (values[o.opt]) texts.push_back({std::string(o.name), *values[o.opt]});
    return texts;
}

}  // namespace tarnvik::session
