// The recalculation: from the boxes' texts to the five shown results.
#include <cmath>
#include <cstddef>
#include <iterator>
#include <string_view>

#include "core/control_ids.h"
#include "core/numbers.h"
#include "core/units.h"
#include "gases/gas_table.h"
#include "physics/flow_engine.h"
#include "physics/profile_factor.h"
#include "sensors/sensor_catalogue.h"
#include "ui/tarnvik_dlg.h"

namespace tarnvik {

namespace {

// Maps the flow type codes that GatherProcessConditions sets from the radios to one of the
// engine's flows: 1 actual, 2 FAD, 3 dry air; 0 and any other value give the plain flow.
float SelectedFlow(const FlowResults& r, int flowType) {
    switch (flowType) {
        case 1:
            return r.actualFlow;
        case 2:
            return r.fadFlow;
        case 3:
            return r.dryAirFlow;
        default:
            return r.flow;
    }
}

// The slots of the remembered readings and result texts.
constexpr int kReadBoxIds[] = {
    id::kInletPressure,   id::kInletTemperature,     id::kInletHumidity,
    id::kGasConstant,     id::kReferenceTemperature, id::kReferencePressure,
    id::kProcessPressure, id::kProcessTemperature,   id::kProcessHumidity};
// The slot just past the nine box slots holds the diameter, read from the state's text rather than
// from a box, so the dialog must remember one reading more than kReadBoxIds has.
constexpr std::size_t kDiameterReading = std::size(kReadBoxIds);

// Finds control's index by linear search, e.g. kGasConstant gives 3; control must be one of the
// ids in kReadBoxIds.
constexpr std::size_t ReadingSlot(int control) {
    std::size_t slot = 0;
    while (kReadBoxIds[slot] != control) ++slot;
    return slot;
}

// Indexes the remembered result texts; kResultTextCount has to match the dialog's count, which the
// second assert below checks.
enum ResultText : std::size_t {
    kProfileFactorResult,
    kMaxFlowResult,
    kMinFlowResult,
    kMaxVelocityResult,
    kCutoffVelocityResult,
    kResultTextCount
};

// A result that is not a finite number is no result: it shows as "N/A"
// like a minimum flow that is not above zero.
std::string FormatResult(float value, int decimals) {
    // A finite float is widened to double for FormatFixed.
    if (!std::isfinite(value)) return "N/A";
    return FormatFixed(value, decimals);
}

}  // namespace

// Adding a box to kReadBoxIds or a result here without changing the dialog's counts stops the
// build at these asserts.
static_assert(CTarnvikDlg::kRememberedReadings == kDiameterReading + 1);
static_assert(CTarnvikDlg::kRememberedResults == kResultTextCount);

// Goes through the remembered readings, so ParseNumber runs only when the box's text changed since
// last time; the double is narrowed to float.
float CTarnvikDlg::ReadBox(int control) {
    return static_cast<float>(readings_.Read(ReadingSlot(control), window_.GetText(control)));
}

void CTarnvikDlg::GatherProcessConditions(ProcessConditions& record) {
    CalculatorState& s = state_;
    // Only selections 0 and 1 pick a cut-off option.
    switch (window_.GetSelection(id::kCutoffList)) {
        case 0:
            s.CutoffFactor = CutoffOptions[0].value;
            break;
        case 1:
            s.CutoffFactor = CutoffOptions[1].value;
            break;
        default:
            break;  // no answer: the previous choice stays
    }
    // Only the low 8 bits of the unit code fit the record's field.
    record.unitCode = static_cast<std::uint8_t>(s.UnitCode & 0xFF);

    // Of several checked radios the last tested wins; none keeps the value.
    if (window_.GetCheck(id::kFlowTypeFlow)) s.FlowType = 0;
    if (window_.GetCheck(id::kFlowTypeDryAir)) s.FlowType = 3;
    if (window_.GetCheck(id::kFlowTypeFad)) s.FlowType = 2;
    if (window_.GetCheck(id::kFlowTypeActual)) s.FlowType = 1;

    record.inletPressure = ReadBox(id::kInletPressure);
    record.inletTemperature = ReadBox(id::kInletTemperature);
    // Humidity is typed in percent and stored as a fraction: 50 becomes 0.5.
    record.inletHumidity = ReadBox(id::kInletHumidity) / 100.0f;
    record.gasConstant = ReadBox(id::kGasConstant);
    // 273.15 is a double, so the sum is taken in double and then narrowed: 20 gives 293.15.
    record.referenceTemperature = static_cast<float>(ReadBox(id::kReferenceTemperature) + 273.15);
    record.referencePressure = ReadBox(id::kReferencePressure);
    // The inlet pressure stands for the ambient pressure.
    record.processPressure = ReadBox(id::kProcessPressure) + record.inletPressure;
    record.processTemperature = ReadBox(id::kProcessTemperature);
    record.processHumidity = ReadBox(id::kProcessHumidity) / 100.0f;
}

// Does nothing while calculation is off; otherwise loads the bound texts into the state, gathers
// the conditions, runs the flow engine, stores the texts back and writes the results to the
// window.
void CTarnvikDlg::Recalculate() {
    CalculatorState& s = state_;
    if (s.CalculationEnabled == 0) return;
    ++s.recalculations;
    LoadBoundTexts();

    ProcessConditions record;
    GatherProcessConditions(record);

    // The state's own text is changed, so it keeps points afterwards; in the other boxes a comma
    // ends the number, so "20,5" reads as 20.
    CommasToPoints(s.diameterText);  // the diameter alone takes a decimal comma
    const float d = static_cast<float>(readings_.Read(kDiameterReading, s.diameterText));
    s.diameter = d;
    record.diameter = d;
    record.area = d * d * 3.14156f * 0.25f;

    const float profile = static_cast<float>(ProfileFactor(s.SensorIndex, d));
    s.profileFactorText = results_.Text(kProfileFactorResult, profile, 3, FormatResult);

    // Air's defaults; helium and hydrogen replace the gas constant below and get a fixed maximum
    // velocity, while other gases look theirs up by sensor, section and range.
    record.standardGasConstant = 287.0f;
    record.standardTemperature = 293.15f;
    record.standardPressure = 1000.0f;

    const int gas = window_.GetSelection(id::kGasType);
    record.gasIndex = static_cast<std::uint8_t>(gas & 0xFF);
    record.unitCode = static_cast<std::uint8_t>(s.UnitCode & 0xFF);

    if (gas == kGasHelium) {
        record.standardGasConstant = 2077.27f;
        s.maxVelocity = 52.0f;
    } else if (gas == kGasHydrogen) {
        record.standardGasConstant = 4124.0f;
        s.maxVelocity = 52.0f;
    } else {
        s.maxVelocity = LookupMaxVelocity(s.SensorIndex, window_.GetSelection(id::kSection),
                                          window_.GetSelection(id::kRange));
    }

    // The cut-off is zeroed so that a sensor that is not a process sensor carries no cut-off over
    // from an earlier run.
    window_.SetText(id::kStatusLine, "");
    s.CutoffVelocity = 0.0f;

    FlowResults results;
    // Here the density factor is 1 and the minimum flow is the maximum over the sensor's divisor,
    // taken in double: 100 over a divisor of 10 gives 10.
    if (!IsProcessSensor(s.SensorIndex)) {
        const float referenceDensity =
            record.referencePressure * 100.0f / record.referenceTemperature / record.gasConstant;
        ComputeFlows(s.maxVelocity, referenceDensity, 1.0f, record, results, s.SensorIndex);
        s.maxVelocity = results.referenceVelocity;
        s.maxFlow = results.flow;  // whatever the flow type
        const int divisor = GetSensorInfo(s.SensorIndex).minFlowDivisor;
        s.minFlow = static_cast<float>(static_cast<double>(s.maxFlow) / divisor);
    } else {
        float processDensity = 0.0f;
        // Only air yields a reference density; for the other gases the dry
        // air flow (never shown for them) gets the density as for air, so
        // that no undefined value enters the engine.
        float referenceDensity =
            record.referencePressure / record.referenceTemperature / record.gasConstant * 100.0f;
        ComputeDensities(record, processDensity, referenceDensity);
        ComputeFlows(s.maxVelocity, processDensity, referenceDensity, record, results,
                     s.SensorIndex);
        s.maxVelocity = results.referenceVelocity;
        s.maxFlow = SelectedFlow(results, s.FlowType);

        // With the gas constant equal to the standard one, 1050 for the pressure and 23 degrees, x
        // is 150, y is 150 and the velocity is about 12.25 times CutoffFactor.
        const float x =
            record.gasConstant * record.processPressure / 7.0f / record.standardGasConstant;
        const double y = x * 296.15 / (record.processTemperature + 273.15);
        s.CutoffVelocity = static_cast<float>(std::sqrt(y) * s.CutoffFactor);

        // The second engine run overwrites results with the flows at the cut-off velocity; a
        // maximum flow not above zero is copied instead and later shows as "N/A".
        if (s.maxFlow > 0.0f) {
            ComputeFlows(s.CutoffVelocity, processDensity, referenceDensity, record, results,
                         s.SensorIndex);
            s.minFlow = SelectedFlow(results, s.FlowType);
        } else {
            s.minFlow = s.maxFlow;
        }

        // Refer the cut-off velocity to process conditions.
        const float t = static_cast<float>((record.processTemperature + 273.15) * s.CutoffVelocity);
        s.CutoffVelocity = t * record.referencePressure / 1000.0f / record.referenceTemperature /
                           record.processPressure;
    }

    StoreBoundTexts();

    // UnitDecimals sets both counts for every unit code, so these starting values never reach the
    // texts.
    int flowDecimals = 1;
    int velocityDecimals = 1;
    UnitDecimals(s.UnitCode, flowDecimals, velocityDecimals);

    s.maxFlowText = results_.Text(kMaxFlowResult, s.maxFlow, flowDecimals, FormatResult);
    window_.SetText(id::kMaxFlow, s.maxFlowText);

    // A minimum flow not above zero leaves its remembered slot untouched; the view of a remembered
    // text stays valid until that slot is formatted again.
    window_.SetText(id::kMinFlow, s.minFlow > 0.0f
                                      ? std::string_view(results_.Text(kMinFlowResult, s.minFlow,
                                                                       flowDecimals, FormatResult))
                                      : std::string_view("N/A"));

    // The state keeps the maximum velocity scaled by velocityFactor, while the cut-off is scaled
    // only for its text.
    s.maxVelocity = s.maxVelocity * s.velocityFactor;
    s.maxVelocityText =
        results_.Text(kMaxVelocityResult, s.maxVelocity, velocityDecimals, FormatResult);
    window_.SetText(id::kMaxVelocity, s.maxVelocityText);

    if (IsProcessSensor(s.SensorIndex)) {
        window_.SetText(id::kCutoffVelocity,
                        results_.Text(kCutoffVelocityResult, s.CutoffVelocity * s.velocityFactor,
                                      velocityDecimals, FormatResult));
    } else {
        window_.SetText(id::kCutoffVelocity, "N/A");
    }
}

// Recalculate loads the bound texts again itself, after this first load.
void CTarnvikDlg::OnReferenceTemperatureChanged() {
    LoadBoundTexts();
    Recalculate();
}

void CTarnvikDlg::OnReferencePressureChanged() {
    LoadBoundTexts();
    Recalculate();
}

void CTarnvikDlg::OnGasConstantChanged() {
    LoadBoundTexts();
    Recalculate();
}

void CTarnvikDlg::OnProcessPressureChanged() {
    const float gauge = ReadBox(id::kProcessPressure);
    // A gauge of exactly -1 is accepted; below it the message shows and the results stay as they
    // were.
    if (gauge < -1.0f) {
        window_.MessageBox("Pressure is not correct!", applicationName_);
        return;
    }
    Recalculate();
}

}  // namespace tarnvik
