/*
 * Holds a fixed table of the window's input boxes, each pairing a control with its option key, its
 * name in a sentence, its quantity and its caption unit, and answers lookups into that table. Both
 * finders scan it linearly and return a pointer into the static array, so the pointer stays valid
 * for the program's life. InputBoxes() views the same array.
 */
#include "session/input_boxes.h"

#include "core/control_ids.h"

namespace tarnvik::session {

namespace {

// Table order is the order InputBoxes() returns. Each key is the same text as the name of the
// typed option for the same control in the option table.
constexpr InputBox kInputBoxes[] = {
    {id::kDiameter, "diameter", "pipe inner diameter", BoxQuantity::Diameter, "mm"},
    {id::kGasConstant, "gas-constant", "gas constant", BoxQuantity::GasConstant, "J/kg*K"},
    {id::kReferenceTemperature, "reference-temperature", "reference temperature",
     BoxQuantity::Temperature, "°C"},
    {id::kReferencePressure, "reference-pressure", "reference pressure",
     BoxQuantity::ReferencePressure, "hPa"},
    {id::kProcessPressure, "process-pressure", "process pressure", BoxQuantity::GaugePressure,
     "bar(g)"},
    {id::kProcessTemperature, "process-temperature", "process temperature",
     BoxQuantity::Temperature, "°C"},
    {id::kProcessHumidity, "process-humidity", "process humidity", BoxQuantity::Humidity, "%"},
    {id::kInletPressure, "inlet-pressure", "inlet pressure", BoxQuantity::AbsolutePressure,
     "bar(a)"},
    {id::kInletTemperature, "inlet-temperature", "inlet temperature", BoxQuantity::Temperature,
     "°C"},
    {id::kInletHumidity, "inlet-humidity", "inlet humidity", BoxQuantity::Humidity, "%"},
};

}  // namespace

std::span<const InputBox> InputBoxes() {
    return kInputBoxes;
}

// The first match wins, and null means no box has that control.
const InputBox* FindInputBox(int control) {
    for (const InputBox& b : kInputBoxes)
        if (b.control == control) return &b;
    return nullptr;
}

const InputBox* FindInputBox(std::string_view key) {
    for (const InputBox& b : kInputBoxes)
        if (b.key == key) return &b;
    return nullptr;
}

}  // namespace tarnvik::session
