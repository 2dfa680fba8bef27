/*
 * Works out what a screen reader says for each control of the calculator window, reading the texts
 * the window shows right now. DescribeControl looks the control's identifier up in kNames. On a
 * hit, the name is the current text of a label, found either by its position in window.Controls()
 * or by its identifier, so renaming that label also renames the box. On a miss, the control is
 * named by its own caption, and a radio also gets the caption of its frame from kRadioGroups. The
 * row constants are positions in window.Controls(), so they hold only while the controls keep the
 * template's order.
 */
#include "ui/accessible_text.h"

#include <array>

#include "core/control_ids.h"

namespace tarnvik {

namespace {

// Template rows (counted from 0) of the labels and frames that have no
// identifier of their own.
constexpr std::size_t kPipeDiameterLabel = 15;
constexpr std::size_t kProfileFactorLabel = 19;
constexpr std::size_t kFlowUnitFrame = 21;
constexpr std::size_t kGasTypeLabel = 23;
constexpr std::size_t kSensorTypeLabel = 25;
constexpr std::size_t kMediumFrame = 26;
constexpr std::size_t kGasConstantLabel = 29;
constexpr std::size_t kProcessPressureLabel = 32;
constexpr std::size_t kProcessTemperatureLabel = 35;
constexpr std::size_t kProcessHumidityLabel = 43;
constexpr std::size_t kInletPressureLabel = 45;
constexpr std::size_t kInletTemperatureLabel = 47;
constexpr std::size_t kInletHumidityLabel = 49;
constexpr std::size_t kCutoffListLabel = 50;
constexpr std::size_t kFlowTypeFrame = 56;
constexpr std::size_t kSectionLabel = 59;
constexpr std::size_t kRangeLabel = 60;
// All bits set, a position no window reaches; a LabelRef holding it names its label by identifier
// instead.
constexpr std::size_t kNone = static_cast<std::size_t>(-1);

// A label is named either by its template row or by its identifier.
struct LabelRef {
    // TextOf checks the row first, so a reference that sets both a row and an identifier is read
    // by row.
    std::size_t row = kNone;
    int id = dialog::kNoId;
};

// One entry per control named by a label. For a result, unitBox is the box whose current text
// becomes its description. The four unit boxes reuse their result's label with the suffix " unit",
// so each reads as its result's caption followed by " unit".
struct Naming {
    int control;
    LabelRef label;
    int unitBox = dialog::kNoId;  // a result's unit text, its description
    const char* suffix = "";      // added to the label's text
};

// Searched in order by DescribeControl, which stops at the first match; each control identifier
// appears in one entry only.
const Naming kNames[] = {
    {id::kSensorType, {kSensorTypeLabel}},
    {id::kSection, {kSectionLabel}},
    {id::kRange, {kRangeLabel}},
    {id::kDiameter, {kPipeDiameterLabel}},
    {id::kProfileFactor, {kProfileFactorLabel}},
    {id::kCutoffList, {kCutoffListLabel}},
    {id::kGasType, {kGasTypeLabel}},
    {id::kGasConstant, {kGasConstantLabel}},
    {id::kReferenceTemperature, {kNone, id::kReferenceTemperatureLabel}},
    {id::kReferencePressure, {kNone, id::kReferencePressureLabel}},
    {id::kProcessPressure, {kProcessPressureLabel}},
    {id::kProcessTemperature, {kProcessTemperatureLabel}},
    {id::kProcessHumidity, {kProcessHumidityLabel}},
    {id::kInletPressure, {kInletPressureLabel}},
    {id::kInletTemperature, {kInletTemperatureLabel}},
    {id::kInletHumidity, {kInletHumidityLabel}},
    {id::kMaxFlow, {kNone, id::kMaxFlowLabel}, id::kMaxFlowUnit},
    {id::kMinFlow, {kNone, id::kMinFlowLabel}, id::kMinFlowUnit},
    {id::kMaxVelocity, {kNone, id::kMaxVelocityLabel}, id::kVelocityUnit},
    {id::kCutoffVelocity, {kNone, id::kCutoffVelocityLabel}, id::kCutoffVelocityUnit},
    {id::kMaxFlowUnit, {kNone, id::kMaxFlowLabel}, dialog::kNoId, " unit"},
    {id::kMinFlowUnit, {kNone, id::kMinFlowLabel}, dialog::kNoId, " unit"},
    {id::kVelocityUnit, {kNone, id::kMaxVelocityLabel}, dialog::kNoId, " unit"},
    {id::kCutoffVelocityUnit, {kNone, id::kCutoffVelocityLabel}, dialog::kNoId, " unit"},
};

// The frame's template row and its radios' identifiers; the array always has ten slots, and
// shorter groups are padded with zeros, which the lookup skips.
struct RadioGroup {
    std::size_t frame;
    std::array<int, 10> radios;
};

const RadioGroup kRadioGroups[] = {
    {kFlowUnitFrame,
     {id::kUnitM3h, id::kUnitM3min, id::kUnitLmin, id::kUnitLs, id::kUnitCfm, id::kUnitKgh,
      id::kUnitKgmin, id::kUnitKgs, id::kUnitLbh, id::kUnitTh}},
    {kFlowTypeFrame,
     {id::kFlowTypeFlow, id::kFlowTypeActual, id::kFlowTypeDryAir, id::kFlowTypeFad}},
    {kMediumFrame, {id::kStandardReference, id::kNormReference, id::kCustomReference}},
};

// Captions align with spaces ("Cut-off  velocity"); a reader needs one.
std::string Spoken(const std::string& text) {
    std::string out;
    for (char c : text) {
        // Skips a blank at the start and any blank that follows another; the loop below then trims
        // the end, so "Cut-off  velocity (sm/s) " becomes "Cut-off velocity (sm/s)".
        if (c == ' ' && (out.empty() || out.back() == ' ')) continue;
        out.push_back(c);
    }
    while (!out.empty() && out.back() == ' ') out.pop_back();
    return out;
}

// A row past the end of window.Controls() yields empty text rather than failing; otherwise the
// label is read by position, or through GetText when only an identifier is given.
std::string TextOf(const dialog::Dialog& window, const LabelRef& label) {
    if (label.row != kNone) {
        const auto controls = window.Controls();
        return label.row < controls.size() ? controls[label.row].text : std::string();
    }
    return window.GetText(label.id);
}

}  // namespace

// An index past the controls returns all three fields empty.
AccessibleText DescribeControl(const dialog::Dialog& window, std::size_t index) {
    AccessibleText out;
    const auto controls = window.Controls();
    if (index >= controls.size()) return out;
    const dialog::Control& c = controls[index];

    for (const Naming& n : kNames) {
        // A control without an identifier never matches, not even an entry whose identifier equals
        // kNoId.
        if (n.control != c.id || c.id == dialog::kNoId) continue;
        out.name = Spoken(TextOf(window, n.label)) + n.suffix;
        // The reference temperature's unit is a label of its own.
        if (c.id == id::kReferenceTemperature) {
            // The name becomes the caption, one blank, then the unit label's text, each with its
            // runs of blanks collapsed.
            out.name += ' ';
            out.name += Spoken(window.GetText(id::kDegreesLabel));
        }
        // Taken exactly as shown; blanks in a unit text are not collapsed.
        if (n.unitBox != dialog::kNoId) out.description = window.GetText(n.unitBox);
        return out;
    }
    // Not listed in kNames: the control's own caption, such as a radio's "m3/h", names it.
    out.name = Spoken(c.text);
    if (c.kind == dialog::ControlKind::Radio) {
        // The search goes through every group without stopping; since each radio identifier
        // appears in one group only, at most one caption is set, and a radio in no group keeps an
        // empty group.
        for (const RadioGroup& g : kRadioGroups)
            for (int radio : g.radios)
                if (radio == c.id && radio != 0)
                    out.group = Spoken(TextOf(window, LabelRef{g.frame}));
    }
    return out;
}

}  // namespace tarnvik
