/*
 * Drives a CTarnvikDlg as a user would, applying named options one control action at a time and
 * turning any refusal into an OptionError that explains it with the window's current state. A hook
 * copies any message box text the window raises into message_. Apply clears message_ before each
 * action and checks it afterwards, so a non-empty message means the window rejected the value.
 * ApplyFresh reuses cached windows that already hold a chosen sensor, and possibly one following
 * choice, instead of replaying those actions. Results are read straight from the result boxes'
 * texts.
 */
#include "session/session.h"

#include "core/control_ids.h"
#include "core/numbers.h"
#include "sensors/sensor_catalogue.h"
#include "session/message_text.h"
#include "session/option_names.h"

namespace tarnvik::session {

namespace {

// The final return only covers a value outside the three enumerators.
std::string_view WhatIsDisabled(Action action) {
    switch (action) {
        case Action::Choose:
            return "the list is disabled";
        case Action::Type:
            return "the box is disabled";
        case Action::Click:
            return "that choice is disabled";
    }
    return "";
}

}  // namespace

// Names and controls of the result boxes, in the order in which Read() fills Results.
const std::array<ResultBox, kResultCount>& ResultBoxes() {
    static constexpr std::array<ResultBox, kResultCount> kBoxes = {{
        {"profileFactor", id::kProfileFactor},
        {"maxFlow", id::kMaxFlow},
        {"maxFlowUnit", id::kMaxFlowUnit},
        {"minFlow", id::kMinFlow},
        {"minFlowUnit", id::kMinFlowUnit},
        {"maxVelocity", id::kMaxVelocity},
        {"velocityUnit", id::kVelocityUnit},
        {"cutoffVelocity", id::kCutoffVelocity},
        {"cutoffVelocityUnit", id::kCutoffVelocityUnit},
    }};
    return kBoxes;
}

// A Rejected error is only its reason plus the window's own message. Every other kind adds the
// window's context, then either the diameter's sections or the available values, a suggestion, and
// for an unoffered unit a hint about unit texts.
std::string OptionError::Describe(std::string_view optionPrefix) const {
    if (kind == Kind::Rejected) return Reason(optionPrefix);
    const std::string prefix(optionPrefix);
    std::string text = Reason(optionPrefix) + " (" + context + ")";
    // Only Fail fills sections, and only for a disabled diameter whose section list is enabled and
    // non-empty.
    if (!sections.empty()) {
        // The type sets the diameter by its measuring section.
        return text + "; this type is built into a measuring section: give " + prefix +
               "section instead, one of " + sections;
    }
    text += "; available: " + JoinOrNone(available);
    if (!nearest.empty()) text += "; did you mean " + Quoted(nearest) + "?";
    if (option == Opt::Unit && kind == Kind::NotOffered)
        text +=
            "; a unit text as the results show it (sm3/h, Nm3/h, sl/min, Ncfm, ...) also "
            "chooses standard or norm reference conditions; else choose them with " +
            prefix + "reference standard|norm|custom";
    return text;
}

// givenAs, when set, replaces the option's name. For example, prefix "--", option Sensor, value
// QA99 and kind NotOffered give: --sensor "QA99" is not offered now.
std::string OptionError::Reason(std::string_view optionPrefix) const {
    std::string text(optionPrefix);
    text += givenAs.empty() ? OptionOf(option).name : std::string_view(givenAs);
    text += ' ';
    text += Quoted(value);
    switch (kind) {
        case Kind::Rejected:
            return text + ": " + message;
        case Kind::Disabled:
            text += " cannot be used now: ";
            text += WhatIsDisabled(OptionOf(option).action);
            break;
        case Kind::NotOffered:
            text += " is not offered now";
            break;
    }
    return text;
}

// Only a diameter error is renamed, and only when a pipe name is given. The message then names the
// pipe instead of the diameter text.
void OptionError::NamePipe(std::string_view pipe) {
    if (option != Opt::Diameter || pipe.empty()) return;
    givenAs = "pipe";
    value = pipe;
}

namespace {
// The caption of the message box, which a session never shows: it reads
// the box's text into an error instead.
constexpr const char* kCaption = "tarnvik";
}  // namespace

StartedWindow::StartedWindow() : dlg_(kCaption) {
    dlg_.OnInitDialog();
}

// The hook is installed before OnInitDialog, so a message raised during initialisation is captured
// too. The hook writes into this object's message_.
Session::Session() : dlg_(kCaption) {
    dlg_.Window().SetMessageBoxHook(
        [this](std::string_view text, std::string_view) { message_.assign(text); });
    dlg_.OnInitDialog();
}

// The window is built from one that has already started, so OnInitDialog does not run again. Only
// the hook is set up here.
Session::Session(const CTarnvikDlg& started) : dlg_(started) {
    dlg_.Window().SetMessageBoxHook(
        [this](std::string_view text, std::string_view) { message_.assign(text); });
}

void Session::ResetTo(const StartedWindow& started) {
    dlg_.ResetTo(started.Dlg());  // keeps this session's message box hook
    message_.clear();
}

std::optional<OptionError> Session::Apply(const OptionValues& values, const SkipPolicy& skip) {
    return ApplyFrom(Opt::Sensor, values, skip);
}

// Starts from the cached window for the sensor and, when the first option given after the sensor
// is a choice or a click, from a cached window after that option too. The rest is applied from
// next. For example, with QA40, DN50 and m3/h, it takes the window after QA40 then DN50 and
// applies from Range. If no sensor is given, or the sensor is refused, it does a full reset and
// Apply, which reports the sensor's error.
std::optional<OptionError> Session::ApplyFresh(const StartedWindow& started,
                                               const OptionValues& values, const SkipPolicy& skip) {
    const std::optional<std::string>& sensor = values[Opt::Sensor];
    Kept* kept = sensor ? KeptAfter(started, *sensor) : nullptr;
    if (!kept) {
        ResetTo(started);
        return Apply(values, skip);
    }
    const Session* chosen = kept->window.get();
    // The option after the sensor type, where it chooses rather than types.
    Opt next = Opt::Section;
    // Only the first option given after the sensor is examined. When it is typed, or its value
    // fails, next stays on it, so ApplyFrom applies it again and reproduces any error.
    for (const NamedOption& o : NamedOptions()) {
        if (o.opt == Opt::Sensor || !values[o.opt]) continue;
        next = o.opt;
        if (o.action != Action::Type) {
            if (const Session* then = KeptAfter(*kept, o.opt, *values[o.opt])) {
                chosen = then;
                next = static_cast<Opt>(static_cast<std::size_t>(o.opt) + 1);
            }
        }
        break;
    }
    // As after ResetTo and successful Applys of the options before next:
    // that window, no message.
    dlg_.ResetTo(chosen->dlg_);
    message_.clear();
    return ApplyFrom(next, values, skip);
}

// Caches one window per exact sensor text, so "QA40" and "qa40" get separate entries. The window
// is stored only when choosing the sensor raised no error, and a refused sensor is tried again on
// every call.
Session::Kept* Session::KeptAfter(const StartedWindow& started, const std::string& sensor) {
    if (const auto found = kept_.find(sensor); found != kept_.end()) return &found->second;
    auto window = std::make_unique<Session>(started);
    if (window->Apply(Opt::Sensor, sensor)) return nullptr;  // not offered, disabled or refused
    Kept& kept = kept_[sensor];
    kept.window = std::move(window);
    return &kept;
}

// For each sensor, a linear list of windows per option, each copied from the sensor's window with
// one more option applied. A value that fails is not kept.
const Session* Session::KeptAfter(Kept& kept, Opt opt, const std::string& value) {
    auto& windows = kept.then[static_cast<std::size_t>(opt)];
    for (const auto& [keptValue, window] : windows)
        if (keptValue == value) return window.get();
    auto window = std::make_unique<Session>(kept.window->dlg_);
    if (window->Apply(opt, value)) return nullptr;
    windows.emplace_back(value, std::move(window));
    return windows.back().second.get();
}

// Options before first and those without a value are skipped. An error ends the run unless skip
// accepts it. In that case the window stays as the failed action left it, and the next option is
// applied.
std::optional<OptionError> Session::ApplyFrom(Opt first, const OptionValues& values,
                                              const SkipPolicy& skip) {
    for (const NamedOption& o : NamedOptions()) {
        if (o.opt < first || !values[o.opt]) continue;
        auto error = Apply(o.opt, *values[o.opt]);
        if (error && !(skip && skip(*error))) return error;
    }
    return std::nullopt;
}

// A Choose action checks enablement before choosing. A Type action relies on UserType failing for
// a disabled box. A Click action resolves the radio first, so an unknown value is NotOffered
// whether or not the group is enabled.
std::optional<OptionError> Session::Apply(Opt opt, std::string_view value) {
    const NamedOption& o = OptionOf(opt);
    dialog::Dialog& w = dlg_.Window();
    message_.clear();
    switch (o.action) {
        case Action::Choose: {
            if (!w.IsEnabled(o.control)) return Fail(opt, value, OptionError::Kind::Disabled);
            if (!w.UserChoose(o.control, value))
                return Fail(opt, value, OptionError::Kind::NotOffered);
            break;
        }
        case Action::Type:
            if (!w.UserType(o.control, value)) return Fail(opt, value, OptionError::Kind::Disabled);
            break;
        case Action::Click: {
            const int radio = RadioFor(opt, value);
            if (radio == 0) return Fail(opt, value, OptionError::Kind::NotOffered);
            if (!w.UserClick(radio)) return Fail(opt, value, OptionError::Kind::Disabled);
            break;
        }
    }
    // Even a successful action counts as Rejected when it raised a message box.
    if (!message_.empty()) return Fail(opt, value, OptionError::Kind::Rejected);
    return std::nullopt;
}

// Available values are gathered for every kind except Rejected. A suggestion is sought only for a
// NotOffered value that names no known entry, so a real name that is simply unavailable gets no
// "did you mean". Typed options list no values, so they never get a suggestion.
std::optional<OptionError> Session::Fail(Opt opt, std::string_view value, OptionError::Kind kind) {
    OptionError e{opt, std::string(value), kind, {}, message_, Context()};
    if (kind != OptionError::Kind::Rejected) e.available = Available(opt);
    if (kind == OptionError::Kind::NotOffered && !IsKnownName(opt, value))
        e.nearest = NearestName(value, e.available);
    if (opt == Opt::Diameter && kind == OptionError::Kind::Disabled) e.sections = Sections();
    return e;
}

// A disabled list offers nothing, and for Click only the enabled radios' values are listed.
std::vector<std::string> Session::Available(Opt opt) const {
    const NamedOption& o = OptionOf(opt);
    const dialog::Dialog& w = dlg_.Window();
    std::vector<std::string> values;
    switch (o.action) {
        case Action::Choose:
            if (w.IsEnabled(o.control)) values = Items(o.control);
            break;
        case Action::Type:
            break;  // a box takes any text while it is enabled
        case Action::Click:
            for (const RadioChoice& c : RadioChoices(opt))
                if (w.IsEnabled(c.radio)) values.emplace_back(c.value);
            break;
    }
    return values;
}

// Entry i of the section list is paired with section i of the selected sensor type in
// SectionDiameter, shown with one decimal. The result is empty when the list is empty or disabled,
// or when the selected text matches no catalogue name.
std::string Session::Sections() const {
    const std::vector<std::string> names = Items(id::kSection);
    if (names.empty() || !dlg_.Window().IsEnabled(id::kSection)) return "";
    const std::string sensor = SelectedText(id::kSensorType);
    for (int s = 0; s < kSensorCount; ++s) {
        if (GetSensorInfo(s).name != sensor) continue;
        std::vector<std::string> listed;
        for (std::size_t i = 0; i < names.size(); ++i)
            listed.push_back(names[i] + " (" +
                             FormatFixed(SectionDiameter(s, static_cast<int>(i)), 1) + " mm)");
        return Join(listed);
    }
    return "";
}

// The last checked radio's value wins, and the result is "none" when no radio is checked.
std::string Session::Context() const {
    std::string reference = "none";
    for (const RadioChoice& c : RadioChoices(Opt::Reference))
        if (dlg_.Window().GetCheck(c.radio)) reference = c.value;
    return "sensor " + SelectedText(id::kSensorType) + ", gas " + SelectedText(id::kGasType) +
           ", reference " + reference;
}

Results Session::Read() const {
    Results r;
    for (std::size_t i = 0; i < kResultCount; ++i)
        r[i] = dlg_.Window().GetText(ResultBoxes()[i].control);
    return r;
}

// A control that Find does not return yields an empty list.
std::vector<std::string> Session::Items(int list) const {
    const dialog::Control* c = dlg_.Window().Find(list);
    return c ? c->items : std::vector<std::string>{};
}

const std::string& Session::SelectedText(int list) const {
    return dlg_.Window().SelectedItem(list);
}

}  // namespace tarnvik::session
