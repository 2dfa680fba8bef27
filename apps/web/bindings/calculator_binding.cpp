#include "calculator_binding.h"

#include <emscripten/bind.h>

#include <string>
#include <string_view>

#include "js_values.h"
#include "session/calculation_context.h"
#include "ui/control_presentation.h"

namespace tarnvik::web {

using dialog::ControlKind;
using dialog::FontRole;
using emscripten::val;

namespace {

std::string_view KindName(ControlKind kind) {
    switch (kind) {
        case ControlKind::Label:
            return "label";
        case ControlKind::Line:
            return "line";
        case ControlKind::GroupBox:
            return "groupbox";
        case ControlKind::InputBox:
            return "input";
        case ControlKind::OutputBox:
            return "output";
        case ControlKind::Combo:
            return "combo";
        case ControlKind::Radio:
            return "radio";
    }
    return "label";
}

std::string_view FontName(FontRole font) {
    switch (font) {
        case FontRole::Result:
            return "result";
        case FontRole::ResultBold:
            return "resultBold";
        case FontRole::Dialog:
            break;
    }
    return "dialog";
}

// Texts as JSON strings. The model's texts are UTF-8; only the JSON
// specials and control characters need escapes.
void AppendJson(std::string& out, std::string_view text) {
    out.push_back('"');
    for (const char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        if (c == '"' || c == '\\') {
            out.push_back('\\');
            out.push_back(ch);
        } else if (c < 0x20) {
            constexpr char kHex[] = "0123456789abcdef";
            out += "\\u00";
            out.push_back(kHex[c >> 4]);
            out.push_back(kHex[c & 15]);
        } else {
            out.push_back(ch);
        }
    }
    out.push_back('"');
}

void AppendField(std::string& out, const char* name, std::string_view text) {
    out += ',';
    AppendJson(out, name);
    out += ':';
    AppendJson(out, text);
}

void AppendField(std::string& out, const char* name, int number) {
    out += ',';
    AppendJson(out, name);
    out += ':' + std::to_string(number);
}

void AppendField(std::string& out, const char* name, bool flag) {
    out += ',';
    AppendJson(out, name);
    out += flag ? ":true" : ":false";
}

}  // namespace

// The message box caption is the program's name, as on the desktop.
CalculatorBinding::CalculatorBinding() : dlg_("tarnvik") {
    dlg_.Window().SetMessageBoxHook([this](std::string_view text, std::string_view caption) {
        if (messageBox_.isNull() || messageBox_.isUndefined()) return;
        messageBox_(std::string(text), std::string(caption));
    });
    dlg_.OnInitDialog();
}

CalculatorBinding::~CalculatorBinding() {
    dlg_.Window().SetMessageBoxHook(nullptr);
}

val CalculatorBinding::Info() const {
    const dialog::DialogTemplate& t = dlg_.Window().Template();
    val info = val::object();
    info.set("caption", std::string(t.caption));
    info.set("width", dialog::UnitsToPixelsX(t.width));
    info.set("height", dialog::UnitsToPixelsY(t.height));
    return info;
}

// The controls cross into JavaScript as one JSON text: a page mirrors them
// after every user event, and one crossing costs far less than a property
// set for each field of each control.
void CalculatorBinding::AppendControl(std::string& out, std::size_t index) const {
    const dialog::Control& c = dlg_.Window().Controls()[index];
    const AccessibleText spoken = DescribeControl(dlg_.Window(), index);
    out += "{\"row\":" + std::to_string(index + 1);
    // Rows without an identifier of their own (frames, rules, most labels)
    // have id null.
    out += c.id == dialog::kNoId ? ",\"id\":null" : ",\"id\":" + std::to_string(c.id);
    AppendField(out, "kind", KindName(c.kind));
    AppendField(out, "caption", c.row ? c.row->caption : std::string_view());
    AppendField(out, "tab", c.row && c.row->tab);
    AppendField(out, "x", c.x);
    AppendField(out, "y", c.y);
    AppendField(out, "width", c.width);
    AppendField(out, "height", c.height);
    AppendField(out, "text", c.text);
    AppendField(out, "enabled", c.enabled);
    AppendField(out, "checked", c.checked);
    out += ",\"items\":[";
    for (std::size_t i = 0; i < c.items.size(); ++i) {
        if (i > 0) out += ',';
        AppendJson(out, c.items[i]);
    }
    out += ']';
    AppendField(out, "selection", c.selection);
    AppendField(out, "font", FontName(c.font));
    AppendField(out, "name", spoken.name);
    AppendField(out, "description", spoken.description);
    AppendField(out, "group", spoken.group);
    out += '}';
}

val CalculatorBinding::Parse(const std::string& json) const {
    // The UTF-8 bytes decoded in one call of TextDecoder, straight from the
    // module's memory (embind's own string conversion walks them in JS).
    const auto* bytes = reinterpret_cast<const unsigned char*>(json.data());
    const val text =
        textDecoder_.call<val>("decode", val(emscripten::typed_memory_view(json.size(), bytes)));
    return jsonParse_(text);
}

val CalculatorBinding::Controls() const {
    std::string json = "[";
    const std::size_t count = dlg_.Window().Controls().size();
    for (std::size_t i = 0; i < count; ++i) {
        if (i > 0) json += ',';
        AppendControl(json, i);
    }
    json += ']';
    return Parse(json);
}

// Facts that never change for a control: given once, so that the mirror
// after every user event carries only what can change.
val CalculatorBinding::Presentation() const {
    std::string json = "[";
    const auto controls = dlg_.Window().Controls();
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const dialog::Control& c = controls[i];
        const ControlFacts* facts = FactsOf(c.id);
        if (i > 0) json += ',';
        json += "{\"row\":" + std::to_string(i + 1);
        json += c.id == dialog::kNoId ? ",\"id\":null" : ",\"id\":" + std::to_string(c.id);
        AppendField(json, "key", facts ? facts->key : std::string_view());
        AppendField(json, "role", RoleName(RoleOf(c)));
        AppendField(json, "drawnWidth", DrawnWidth(c));
        AppendField(json, "bordered", DrawnWithBorder(c));
        AppendField(json, "red", DrawnInRed(c));
        const int named = ControlNamedBy(dlg_.Window(), i);
        json += named == dialog::kNoId ? ",\"names\":null" : ",\"names\":" + std::to_string(named);
        const std::size_t frame = FrameAround(dlg_.Window(), i);
        json += frame == kNoFrame ? ",\"frame\":null" : ",\"frame\":" + std::to_string(frame + 1);
        json += '}';
    }
    json += ']';
    return Parse(json);
}

val CalculatorBinding::Control(int id) const {
    const auto controls = dlg_.Window().Controls();
    for (std::size_t i = 0; i < controls.size(); ++i) {
        if (controls[i].id != id || id == dialog::kNoId) continue;
        std::string json;
        AppendControl(json, i);
        return Parse(json);
    }
    return val::null();
}

double CalculatorBinding::Revision() const {
    // A double holds every count a session can reach exactly (2^53).
    return static_cast<double>(dlg_.Window().Revision());
}

val CalculatorBinding::Context() const {
    const CalculationContext context = CurrentContext();
    const val inputs = ArrayOf(context.inputs, [](const ContextEntry& e) {
        val o = val::object();
        o.set("key", e.key);
        o.set("label", e.label);
        o.set("value", e.value);
        o.set("shown", e.shown);
        o.set("derived", e.derived);
        o.set("readAs", e.readAs);
        o.set("shownInFull", e.ShownInFull());
        return o;
    });
    const val results = ArrayOf(context.results, [](const ResultEntry& e) {
        val o = val::object();
        o.set("key", e.key);
        o.set("label", e.label);
        o.set("value", e.value);
        o.set("unit", e.unit);
        return o;
    });
    val out = val::object();
    out.set("inputs", inputs);
    out.set("results", results);
    return out;
}

// After each user action the chosen pipe is forgotten once the box no
// longer shows its diameter, so that changing back never brings it back.
bool CalculatorBinding::Choose(int id, int index) {
    const bool taken = dlg_.Window().UserChoose(id, index);
    pipe_.ForgetIfStale(dlg_.Window());
    return taken;
}

bool CalculatorBinding::Type(int id, const std::string& text) {
    const bool taken = dlg_.Window().UserType(id, text);
    pipe_.ForgetIfStale(dlg_.Window());
    return taken;
}

bool CalculatorBinding::Click(int id) {
    const bool taken = dlg_.Window().UserClick(id);
    pipe_.ForgetIfStale(dlg_.Window());
    return taken;
}

void CalculatorBinding::OnMessageBox(val callback) {
    messageBox_ = std::move(callback);
}

}  // namespace tarnvik::web
