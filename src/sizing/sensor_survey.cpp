/*
 * Builds the sensor catalogue by driving one working window. SurveySensors reads the type names
 * from a started window. For each name, Survey resets the window to that started state, chooses
 * the type and reads what the window then offers. The sections are applied last, one after
 * another, to read each one's diameter.
 */
#include "sizing/sensor_survey.h"

#include "core/control_ids.h"

namespace tarnvik::sizing {

namespace {

// A choice counts as offered only when its radio is enabled in the window as it now stands.
std::vector<std::string> EnabledChoices(const session::Session& s, session::Opt opt) {
    std::vector<std::string> values;
    for (const session::RadioChoice& c : session::RadioChoices(opt))
        if (s.Window().IsEnabled(c.radio)) values.emplace_back(c.value);
    return values;
}

std::string CheckedChoice(const session::Session& s, session::Opt opt) {
    // The first checked radio in RadioChoices order, or an empty string when none is checked.
    for (const session::RadioChoice& c : session::RadioChoices(opt))
        if (s.Window().GetCheck(c.radio)) return std::string(c.value);
    return "";
}

SensorOffer Survey(const session::StartedWindow& started, session::Session& s,
                   const std::string& name) {
    SensorOffer offer;
    offer.name = name;
    s.ResetTo(started);
    s.Apply(session::Opt::Sensor, name);
    offer.sections = s.Items(id::kSection);
    offer.defaultDiameter = s.Window().GetText(id::kDiameter);
    offer.ranges = s.Items(id::kRange);
    offer.gases = s.Items(id::kGasType);
    offer.units = EnabledChoices(s, session::Opt::Unit);
    offer.flowTypes = EnabledChoices(s, session::Opt::FlowType);
    offer.references = EnabledChoices(s, session::Opt::Reference);
    // Read only when no reference radio is enabled, as the field's rule says.
    if (offer.references.empty()) offer.fixedReference = CheckedChoice(s, session::Opt::Reference);
    if (s.Window().IsEnabled(id::kCutoffList)) offer.cutoffs = s.Items(id::kCutoffList);
    // Applied after all other reads, since choosing a section changes the diameter box. The last
    // section stays chosen until the next Survey resets the window.
    for (const std::string& section : offer.sections) {
        s.Apply(session::Opt::Section, section);
        offer.diameters.push_back(s.Window().GetText(id::kDiameter));
    }
    return offer;
}

}  // namespace

std::vector<SensorOffer> SurveySensors(const session::StartedWindow& started) {
    // One working window, reset to the started one for each type.
    session::Session working(started);
    const std::vector<std::string> names = working.Items(id::kSensorType);
    std::vector<SensorOffer> offers;
    for (const std::string& name : names) offers.push_back(Survey(started, working, name));
    return offers;
}

std::vector<SensorOffer> SurveySensors() {
    // Builds its own started window for callers without one.
    const session::StartedWindow started;
    return SurveySensors(started);
}

}  // namespace tarnvik::sizing
