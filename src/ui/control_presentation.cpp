/*
 * Answers, for each control of the calculator window, what a driver needs beyond the layout: its
 * role, its lookup key, the width, border and colour it is drawn with, and what a screen reader
 * says. kFacts is the single table keyed by identifier and is searched by binary search in
 * FactsOf. Every per-control predicate goes through FactsOf, and a control missing from the table
 * counts as plain decoration. Naming reads label texts live from the Dialog through kNames and
 * kRadioGroups. ControlNamedBy walks kNames the other way, from label to control, and FrameAround
 * finds the enclosing frame by geometry.
 */
#include "ui/control_presentation.h"

#include <algorithm>
#include <array>

#include "core/control_ids.h"

namespace tarnvik {

namespace {

using R = ControlRole;

// In identifier order.
constexpr ControlFacts kFacts[] = {
    {id::kDiameter, "diameter", R::Input},
    {id::kMaxFlow, "maxFlow", R::Result},
    {id::kMaxFlowUnit, "maxFlowUnit", R::ResultUnit, 60},
    {id::kUnitM3h, "unitM3h", R::Choice},
    {id::kUnitLmin, "unitLmin", R::Choice},
    {id::kProfileFactor, "profileFactor", R::Result, 0, false, true},
    {id::kUnitM3min, "unitM3min", R::Choice},
    {id::kMaxVelocity, "maxVelocity", R::Result},
    {id::kReferenceTemperature, "referenceTemperature", R::Input},
    {id::kProcessPressure, "processPressure", R::Input},
    {id::kVelocityUnit, "velocityUnit", R::ResultUnit},
    {id::kUnitCfm, "unitCfm", R::Choice},
    {id::kUnitLs, "unitLs", R::Choice},
    {id::kUnitKgh, "unitKgh", R::Choice},
    {id::kUnitKgmin, "unitKgmin", R::Choice},
    {id::kUnitKgs, "unitKgs", R::Choice},
    {id::kReferencePressure, "referencePressure", R::Input},
    {id::kGasConstant, "gasConstant", R::Input},
    {id::kProcessTemperature, "processTemperature", R::Input},
    {id::kCutoffVelocity, "cutoffVelocity", R::Result},
    {id::kCutoffVelocityUnit, "cutoffVelocityUnit", R::ResultUnit},
    {id::kStatusLine, "statusLine", R::StatusLine, 0, true},
    {id::kMinFlow, "minFlow", R::Result},
    {id::kMinFlowUnit, "minFlowUnit", R::ResultUnit, 60},
    {id::kProcessHumidity, "processHumidity", R::Input},
    {id::kInletPressure, "inletPressure", R::Input},
    {id::kInletTemperature, "inletTemperature", R::Input},
    {id::kInletHumidity, "inletHumidity", R::Input},
    {id::kUnitLbh, "unitLbh", R::Choice},
    {id::kUnitTh, "unitTh", R::Choice},
    {id::kFlowTypeFlow, "flowTypeFlow", R::Choice},
    {id::kFlowTypeActual, "flowTypeActual", R::Choice},
    {id::kFlowTypeDryAir, "flowTypeDryAir", R::Choice},
    {id::kFlowTypeFad, "flowTypeFad", R::Choice},
    {id::kStandardReference, "standardReference", R::Choice},
    {id::kNormReference, "normReference", R::Choice},
    {id::kCustomReference, "customReference", R::Choice},
    {id::kMaxFlowLabel, "maxFlowLabel", R::ResultCaption},
    {id::kGasType, "gasType", R::List},
    {id::kSensorType, "sensorType", R::List},
    {id::kCutoffList, "cutoffList", R::List},
    {id::kSection, "section", R::List},
    {id::kRange, "range", R::List},
    {id::kMinFlowLabel, "minFlowLabel", R::ResultCaption},
    {id::kMaxVelocityLabel, "maxVelocityLabel", R::ResultCaption},
    {id::kCutoffVelocityLabel, "cutoffVelocityLabel", R::ResultCaption},
    {id::kReferencePressureLabel, "referencePressureLabel", R::InputCaption},
    {id::kReferenceTemperatureLabel, "referenceTemperatureLabel", R::InputCaption},
    {id::kDegreesLabel, "degreesLabel", R::InputCaption},
};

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
// All bits set, a position no window reaches; marks a LabelRef that names its label by identifier.
constexpr std::size_t kNone = static_cast<std::size_t>(-1);

// A label is named either by its template row or by its identifier.
struct LabelRef {
    // Checked first in TextOf, so the identifier is read only while this stays kNone.
    std::size_t row = kNone;
    int id = dialog::kNoId;
};

// A non-empty suffix also marks a unit box's entry. ControlNamedBy skips such entries, so a
// caption shared by a result and its unit maps to the result.
struct Naming {
    int control;
    LabelRef label;
    int unitBox = dialog::kNoId;  // a result's unit text, its description
    const char* suffix = "";      // added to the label's text
};

// Order matters in both directions: DescribeControl takes the first entry for a control, and
// ControlNamedBy takes the first entry for a label.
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

// Ten slots, which fits the largest group; shorter groups are padded with zeros, which
// DescribeControl skips.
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

// A row past the end yields empty text; otherwise the text is read by position, or through GetText
// when only an identifier is set.
std::string TextOf(const dialog::Dialog& window, const LabelRef& label) {
    if (label.row != kNone) {
        const auto controls = window.Controls();
        return label.row < controls.size() ? controls[label.row].text : std::string();
    }
    return window.GetText(label.id);
}

}  // namespace

// Each enumerator has its own text; the closing return only covers a value cast into the enum
// outside them, which is reported as decoration.
std::string_view RoleName(ControlRole role) {
    switch (role) {
        case ControlRole::Decoration:
            return "decoration";
        case ControlRole::InputCaption:
            return "inputCaption";
        case ControlRole::Input:
            return "input";
        case ControlRole::List:
            return "list";
        case ControlRole::Choice:
            return "choice";
        case ControlRole::Result:
            return "result";
        case ControlRole::ResultUnit:
            return "resultUnit";
        case ControlRole::ResultCaption:
            return "resultCaption";
        case ControlRole::StatusLine:
            return "statusLine";
    }
    return "decoration";
}

// A view of the static table, valid for the whole program and ordered by identifier.
std::span<const ControlFacts> AllControlFacts() {
    return kFacts;
}

const ControlFacts* FactsOf(int id) {
    // Finds the first entry whose id is not below id, so kFacts must stay sorted by identifier; an
    // entry placed out of order can be missed.
    const auto at = std::lower_bound(std::begin(kFacts), std::end(kFacts), id,
                                     [](const ControlFacts& f, int v) { return f.id < v; });
    // Null when the search runs past the table or lands on a larger identifier.
    return at != std::end(kFacts) && at->id == id ? at : nullptr;
}

// A linear scan comparing whole keys, case-sensitive; an unknown or empty key yields kNoId.
int ControlIdOf(std::string_view key) {
    for (const ControlFacts& f : kFacts)
        if (f.key == key) return f.id;
    return dialog::kNoId;
}

// Any control FactsOf cannot find, including frames, rules and labels with kNoId, has the role
// Decoration.
ControlRole RoleOf(const dialog::Control& control) {
    const ControlFacts* facts = FactsOf(control.id);
    return facts ? facts->role : ControlRole::Decoration;
}

// Only the two unit boxes with 60 units widen. Their width is the larger of the control's width
// and 60 dialog units converted by UnitsToPixelsX, so this never shrinks a control.
int DrawnWidth(const dialog::Control& control) {
    const ControlFacts* facts = FactsOf(control.id);
    if (!facts || facts->minWidthUnits == 0) return control.width;
    return std::max(control.width, dialog::UnitsToPixelsX(facts->minWidthUnits));
}

bool DrawnWithBorder(const dialog::Control& control) {
    // Decided by kind before any lookup, so an input box missing from kFacts still gets a border.
    if (control.kind == dialog::ControlKind::InputBox) return true;
    const ControlFacts* facts = FactsOf(control.id);
    // Outside input boxes, only the profile factor entry sets bordered.
    return facts && facts->bordered;
}

bool DrawnInRed(const dialog::Control& control) {
    const ControlFacts* facts = FactsOf(control.id);
    // In kFacts, only the status line sets redText.
    return facts && facts->redText;
}

std::string SpokenText(std::string_view text) {
    std::string out;
    for (char c : text) {
        // Drops leading blanks and any blank that follows another; the loop below trims the end,
        // so "Cut-off  velocity " becomes "Cut-off velocity".
        if (c == ' ' && (out.empty() || out.back() == ' ')) continue;
        out.push_back(c);
    }
    while (!out.empty() && out.back() == ' ') out.pop_back();
    return out;
}

AccessibleText DescribeControl(const dialog::Dialog& window, std::size_t index) {
    AccessibleText out;
    const auto controls = window.Controls();
    // An index past the controls returns all three fields empty.
    if (index >= controls.size()) return out;
    const dialog::Control& c = controls[index];

    for (const Naming& n : kNames) {
        // A control without an identifier never matches, not even an entry whose identifier equals
        // kNoId.
        if (n.control != c.id || c.id == dialog::kNoId) continue;
        out.name = SpokenText(TextOf(window, n.label)) + n.suffix;
        // The reference temperature's unit is a label of its own.
        if (c.id == id::kReferenceTemperature) {
            // The name becomes the caption, one blank, then the unit label's text, each with its
            // blanks collapsed.
            out.name += ' ';
            out.name += SpokenText(window.GetText(id::kDegreesLabel));
        }
        // The unit text is used as shown, without collapsing blanks.
        if (n.unitBox != dialog::kNoId) out.description = window.GetText(n.unitBox);
        return out;
    }
    // Not in kNames: the control's own caption names it, such as "FAD" for a radio.
    out.name = SpokenText(c.text);
    if (c.kind == dialog::ControlKind::Radio) {
        // Every group is searched; each radio appears in only one, so at most one caption is set,
        // and a radio in no group keeps an empty group.
        for (const RadioGroup& g : kRadioGroups)
            for (int radio : g.radios)
                if (radio == c.id && radio != 0)
                    out.group = SpokenText(TextOf(window, LabelRef{g.frame}));
    }
    return out;
}

// Only labels qualify; any other kind, or an index past the end, yields kNoId.
int ControlNamedBy(const dialog::Dialog& window, std::size_t index) {
    const auto controls = window.Controls();
    if (index >= controls.size() || controls[index].kind != dialog::ControlKind::Label)
        return dialog::kNoId;
    const int labelId = controls[index].id;
    // The reference temperature's unit is read as the end of its name.
    if (labelId == id::kDegreesLabel) return id::kReferenceTemperature;
    for (const Naming& n : kNames) {
        // A label is matched by position only for entries that name their label by row, so the
        // index must follow the template's order.
        const bool byRow = n.label.row != kNone && n.label.row == index;
        // The kNoId check stops a label without an identifier from matching every entry that names
        // its label by row.
        const bool byId = n.label.id != dialog::kNoId && n.label.id == labelId;
        // A result and its unit box share a caption. The unit box's entry carries a suffix and is
        // skipped, so the max. flow caption returns the max. flow box.
        if ((byRow || byId) && *n.suffix == '\0') return n.control;
    }
    return dialog::kNoId;
}

// With the template's numbers, the profile factor box at (25, 140) lies inside "Sensor selection"
// (7, 6, 117 wide, 182 high), because 7 < 25 < 124 and 6 < 140 < 188. It is not inside "Medium and
// Reference", which starts at y 198.
std::size_t FrameAround(const dialog::Dialog& window, std::size_t index) {
    const auto controls = window.Controls();
    if (index >= controls.size() || controls[index].kind == dialog::ControlKind::GroupBox)
        return kNoFrame;
    const dialog::Control& c = controls[index];
    std::size_t around = kNoFrame;
    // Read only once a frame has been found, so its starting value never takes part in a
    // comparison.
    long smallest = 0;
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const dialog::Control& f = controls[i];
        if (f.kind != dialog::ControlKind::GroupBox) continue;
        // Strict comparisons: a control whose corner lies exactly on a frame's edge counts as
        // outside it.
        const bool inside = c.x > f.x && c.x < f.x + f.width && c.y > f.y && c.y < f.y + f.height;
        // The product is computed in long, so it cannot overflow int.
        const long area = static_cast<long>(f.width) * f.height;
        // The smallest enclosing area wins, so a frame nested in another is chosen over its
        // parent; on equal areas, the earlier frame is kept.
        if (inside && (around == kNoFrame || area < smallest)) {
            around = i;
            smallest = area;
        }
    }
    return around;
}

}  // namespace tarnvik
