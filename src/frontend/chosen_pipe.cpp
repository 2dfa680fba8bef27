/*
 * Remembers a chosen pipe only while the diameter box still shows its inner diameter under the
 * same sensor selection. Name and ForgetIfStale check this again through StillShown on every call,
 * and WhyNoPipe explains why the box is disabled.
 */
#include "frontend/chosen_pipe.h"

#include "core/control_ids.h"

namespace tarnvik::frontend {

bool ChosenPipe::Remember(const dialog::Dialog& window, const sizing::PipeSize& pipe) {
    // A refusal leaves any earlier choice as it was.
    if (!window.IsEnabled(id::kDiameter) || window.GetText(id::kDiameter) != pipe.innerText)
        return false;
    // The sensor selection at this moment is stored, so a later change of type makes the choice
    // stale, even where the diameter text matches.
    chosen_ = Chosen{pipe.name, pipe.innerText, window.GetSelection(id::kSensorType)};
    return true;
}

bool ChosenPipe::StillShown(const dialog::Dialog& window, const Chosen& chosen) {
    // A new sensor type writes its own diameter into the box, even where
    // the text comes out the same; a type with sections disables it.
    return window.IsEnabled(id::kDiameter) && window.GetText(id::kDiameter) == chosen.diameter &&
           window.GetSelection(id::kSensorType) == chosen.sensor;
}

std::string ChosenPipe::Name(const dialog::Dialog& window) const {
    return chosen_ && StillShown(window, *chosen_) ? chosen_->name : std::string();
}

void ChosenPipe::ForgetIfStale(const dialog::Dialog& window) {
    if (chosen_ && !StillShown(window, *chosen_)) chosen_.reset();
}

std::string WhyNoPipe(const dialog::Dialog& window) {
    if (window.IsEnabled(id::kDiameter)) return {};
    const std::string& sensor = window.SelectedItem(id::kSensorType);
    // The measuring-section wording is used only when the window lists sections and a sensor is
    // selected; otherwise the generic sentence is returned.
    if (window.ItemCount(id::kSection) > 0 && !sensor.empty()) {
        return sensor +
               " is built into measuring sections: the pipe inner diameter is that of the "
               "chosen section and cannot be typed. To use a pipe's inner diameter, choose a "
               "sensor type without measuring sections.";
    }
    return "The pipe inner diameter box takes no input now.";
}

}  // namespace tarnvik::frontend
