/*
 * Implements the calculator window's object: construction and copying, the link from dialog events
 * to handlers, the transfer of bound texts between CalculatorState strings and their boxes, and
 * the start-up sequence. Texts listed in kBoundTexts live in state_ and reach their boxes only
 * through StoreBoundTexts, while other boxes are written directly on window_. OnInitDialog fills
 * the state and lists and selects the defaults while recalculation is still off. It then enables
 * recalculation and runs one gas change so that results appear.
 */
#include "ui/tarnvik_dlg.h"

#include "core/control_ids.h"
#include "gases/gas_table.h"
#include "physics/unit_codes.h"
#include "sensors/sensor_catalogue.h"
#include "ui/calculator_template.h"
#include "ui/event_wiring.h"

namespace tarnvik {

namespace {

// Pairs a control id with a pointer to the CalculatorState string that mirrors it, so both
// transfer loops can read or write any member through one table.
struct BoundText {
    int id;
    std::string CalculatorState::*member;
};

// Transfer order.
const BoundText kBoundTexts[] = {
    {id::kDiameter, &CalculatorState::diameterText},
    {id::kMaxFlow, &CalculatorState::maxFlowText},
    {id::kMaxFlowUnit, &CalculatorState::maxFlowUnitText},
    {id::kProfileFactor, &CalculatorState::profileFactorText},
    {id::kReferenceTemperature, &CalculatorState::referenceTemperatureText},
    {id::kReferencePressure, &CalculatorState::referencePressureText},
    {id::kMaxVelocity, &CalculatorState::maxVelocityText},
    {id::kProcessPressure, &CalculatorState::processPressureText},
    {id::kGasConstant, &CalculatorState::gasConstantText},
    {id::kProcessTemperature, &CalculatorState::processTemperatureText},
    {id::kVelocityUnit, &CalculatorState::velocityUnitText},
};

}  // namespace

CTarnvikDlg::CTarnvikDlg(std::string applicationName)
    : applicationName_(std::move(applicationName)), window_(MainDialogTemplate()) {
    WireEvents();
}

CTarnvikDlg::CTarnvikDlg(const CTarnvikDlg& other)
    : applicationName_(other.applicationName_), state_(other.state_), window_(other.window_) {
    // The handler set in WireEvents captures this, so the copy is wired again to send its events
    // to itself and not to other.
    WireEvents();
}

CTarnvikDlg& CTarnvikDlg::operator=(const CTarnvikDlg& other) {
    // The dialog model keeps this window's wiring and hook; the rest is
    // assigned member by member into the storage already here. What the
    // recalculation remembered stays: it is as good for the new state.
    applicationName_ = other.applicationName_;
    state_ = other.state_;
    window_ = other.window_;
    return *this;
}

void CTarnvikDlg::WireEvents() {
    window_.SetEventHandler([this](int id, dialog::Event event) { Dispatch(id, event); },
                            &MainHandledEvents());
}

void CTarnvikDlg::Dispatch(int id, dialog::Event event) {
    if (const WiredHandler handler = HandlerFor(id, event)) handler(*this);
}

void CTarnvikDlg::LoadBoundTexts() {
    dialog::Dialog::TransferScope transfer(window_);
    // Each row's member pointer picks the state string; for example, the kDiameter row copies the
    // diameter box's text into diameterText.
    for (const BoundText& b : kBoundTexts) state_.*b.member = window_.GetText(b.id);
}

void CTarnvikDlg::StoreBoundTexts() {
    dialog::Dialog::TransferScope transfer(window_);
    // A box already showing its text is left alone, so its caret stays.
    for (const BoundText& b : kBoundTexts) {
        const std::string& text = state_.*b.member;
        // SetText raises a change event, so skipping unchanged texts also keeps the handlers wired
        // to those boxes from running.
        if (window_.GetText(b.id) != text) window_.SetText(b.id, text);
    }
}

void CTarnvikDlg::CreateOutputFonts() {
    using dialog::FontRole;
    for (int control : {id::kMaxFlowLabel, id::kMinFlowLabel, id::kMaxVelocityLabel,
                        id::kMaxVelocity, id::kVelocityUnit, id::kCutoffVelocityLabel,
                        id::kCutoffVelocity, id::kCutoffVelocityUnit})
        window_.SetFont(control, FontRole::Result);
    // The four flow value and flow unit controls get the bold role; the eight velocity and label
    // controls above get the plain result role.
    for (int control : {id::kMaxFlow, id::kMaxFlowUnit, id::kMinFlow, id::kMinFlowUnit})
        window_.SetFont(control, FontRole::ResultBold);
}

bool CTarnvikDlg::OnInitDialog() {
    StoreBoundTexts();  // all texts are still empty: no box changes
    window_.SetIcon();
    CreateOutputFonts();

    {
        // CGasInfo lives only in this block: the gas count and list are copied into state_ before
        // it goes. SensorIndex is set first because the visible gas count is computed from it.
        const CGasInfo gasInfo;
        state_.SensorIndex = kQA10;
        state_.GasCount = gasInfo.gasCount;
        state_.VisibleGasCount = VisibleGasCountFor(state_.SensorIndex, state_.GasCount);
        gasInfo.BuildGasList(state_.gasList);
    }
    FillGasCombo();
    FillCutoffCombo();
    ApplyInputRules();

    for (std::string_view name : SensorNames) window_.AppendItem(id::kSensorType, name);
    window_.SetSelection(id::kSensorType, kQA10);
    ApplySensorType(state_.SensorIndex);
    window_.SetSelection(id::kGasType, kGasAir);
    SelectUnit(unit_code::kLPerMin);
    window_.Enable(id::kGasConstant, false);

    // Start-up texts; the direct writes raise change events, which find the
    // recalculation still disabled.
    state_.processPressureText = "6.0";
    state_.processTemperatureText = "35.0";
    window_.SetText(id::kProcessHumidity, "90.0");
    window_.SetText(id::kInletPressure, "1.01325");
    window_.SetText(id::kInletTemperature, "25.0");
    window_.SetText(id::kInletHumidity, "50.0");
    state_.velocityUnitText = "sm/s";
    window_.SetText(id::kCutoffVelocityUnit, "m/s");
    window_.SetText(id::kMinFlowUnit, "sm3/h");

    SelectStandardReference();
    state_.CutoffFactor = 20.0f;
    state_.velocityFactor = 1.0f;
    state_.CalculationEnabled = 1;
    OnGasChanged();  // the first recalculation that shows results
    StoreBoundTexts();
    return true;
}

void CTarnvikDlg::OnCancel() {
    state_.gasList.entries.clear();
    state_.gasList.filled = 0;
    window_.EndDialog(dialog::DialogResult::Cancel);
}

void CTarnvikDlg::OnOK() {
    // Copies every bound box back into state_ first, so State() after OK holds what the user left
    // in the boxes.
    LoadBoundTexts();
    window_.EndDialog(dialog::DialogResult::Ok);
}

}  // namespace tarnvik
