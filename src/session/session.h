// One fresh calculator window, driven by user actions only: the command
// line, the sizing functions and the page never compute a result
// themselves, they read what the window's boxes show after the actions.
#pragma once

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "session/named_options.h"
#include "ui/tarnvik_dlg.h"

namespace tarnvik::session {

// Why an option could not be applied.
struct OptionError {
    enum class Kind {
        Disabled,    // its control is disabled at that moment
        NotOffered,  // its list or group has no such value now
        Rejected,    // the window answered with a message box
    };
    Opt option;
    std::string value;
    Kind kind;
    std::vector<std::string> available;  // the values the control takes now
    std::string message;                 // the message box text, for Rejected
    std::string context;                 // sensor, gas and reference now
    // The option the user gave instead, when the value was derived from
    // another one: "pipe" for a diameter typed from a pipe's name. value
    // is then what the user gave for it, so the message names their input.
    std::string givenAs{};
    // For a value not offered: the available value nearest to it, when it
    // looks like a slip ("QA10" for "QA100"); else empty.
    std::string nearest{};
    // For a diameter on a type built into measuring sections: its
    // sections with their inner diameters, "DN15 (16.1 mm), ..."; else
    // empty.
    std::string sections{};

    // For the diameter typed from a pipe's name: the error names the pipe.
    // Errors of other options, and an empty name, are left as they are.
    void NamePipe(std::string_view pipe);

    // optionPrefix is "--" on the command line and "" for a batch key.
    std::string Describe(std::string_view optionPrefix) const;
    // The same without the window's state and the values available.
    std::string Reason(std::string_view optionPrefix) const;
};

// The five results with their unit texts, exactly as their boxes show them.
struct ResultBox {
    std::string_view key;  // the JSON key
    int control;
};
inline constexpr std::size_t kResultCount = 9;
const std::array<ResultBox, kResultCount>& ResultBoxes();
using Results = std::array<std::string, kResultCount>;
// Positions of the results in Results, the order of ResultBoxes().
namespace result {
inline constexpr std::size_t kProfileFactor = 0;
inline constexpr std::size_t kMaxFlow = 1;
inline constexpr std::size_t kMaxFlowUnit = 2;
inline constexpr std::size_t kMinFlow = 3;
inline constexpr std::size_t kMinFlowUnit = 4;
inline constexpr std::size_t kMaxVelocity = 5;
inline constexpr std::size_t kVelocityUnit = 6;
inline constexpr std::size_t kCutoffVelocity = 7;
inline constexpr std::size_t kCutoffVelocityUnit = 8;
}  // namespace result

// A window that has run its start-up sequence and is never touched: the
// model every fresh session of a run is made from or reset to.
class StartedWindow {
  public:
    StartedWindow();
    StartedWindow(const StartedWindow&) = delete;
    StartedWindow& operator=(const StartedWindow&) = delete;

    const CTarnvikDlg& Dlg() const { return dlg_; }

  private:
    CTarnvikDlg dlg_;
};

class Session {
  public:
    // A window exactly as its start-up sequence leaves it.
    Session();
    // A copy of a window that has been started and not touched since: the
    // same fresh window, without running the start-up again.
    explicit Session(const CTarnvikDlg& started);
    explicit Session(const StartedWindow& started) : Session(started.Dlg()) {}
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // Makes this the same fresh window again, for drivers that need one per
    // line or row: the window is reset to the started one by assignment,
    // which reuses this window's storage, rather than copied or started
    // anew. Every option is then applied as before, as user actions with
    // all the recalculations they cause.
    void ResetTo(const StartedWindow& started);

    // Called for an option that fails; true skips it and goes on.
    using SkipPolicy = std::function<bool(const OptionError&)>;

    // ResetTo(started), then Apply(values, skip): the same window, the same
    // outcome, for drivers that start every line or row afresh. Nearly
    // every line chooses a sensor type first, the dearest action of all,
    // and most then choose a section, range, gas or radio. From a fresh
    // window such a choice always leaves the same window: the start-up has
    // no inputs, so every started window is the same, and a choice depends
    // on nothing but the window it is made on. This session therefore
    // keeps the window the sensor type's choice left the first time it
    // succeeded without a message, and the window the next option left
    // after it where that option chooses from a list or radio group (whose
    // values are few), and later resets to the window kept instead of
    // choosing again. The options after those are applied as user actions
    // as before.
    std::optional<OptionError> ApplyFresh(const StartedWindow& started, const OptionValues& values,
                                          const SkipPolicy& skip = {});

    // Applies every given option in the fixed order; stops at the first
    // that fails and is not skipped.
    std::optional<OptionError> Apply(const OptionValues& values, const SkipPolicy& skip = {});
    // One option as one user action.
    std::optional<OptionError> Apply(Opt opt, std::string_view value);

    Results Read() const;
    const dialog::Dialog& Window() const { return dlg_.Window(); }
    // The whole window, for a driver that shows what the actions left.
    const CTarnvikDlg& Dlg() const { return dlg_; }

    // Texts of a list's entries, in order.
    std::vector<std::string> Items(int list) const;
    const std::string& SelectedText(int list) const;

  private:
    // Apply from the option first on, in the fixed order.
    std::optional<OptionError> ApplyFrom(Opt first, const OptionValues& values,
                                         const SkipPolicy& skip);
    struct Kept;
    // The windows kept after the sensor type's choice, or null where that
    // choice fails or shows a message, which is never kept.
    Kept* KeptAfter(const StartedWindow& started, const std::string& sensor);
    // The window kept after that and opt's value, or null likewise.
    const Session* KeptAfter(Kept& kept, Opt opt, const std::string& value);
    std::optional<OptionError> Fail(Opt opt, std::string_view value, OptionError::Kind kind);
    std::vector<std::string> Available(Opt opt) const;
    std::string Context() const;
    std::string Sections() const;

    CTarnvikDlg dlg_;
    std::string message_;  // the last message box shown, if any

    // The windows kept by ApplyFresh, as sessions of their own, which
    // then need no copy: one per sensor type, and one per type and list
    // entry or radio of the option after it. Only values the lists and
    // groups offer succeed, so there are a few hundred at most.
    struct Kept {
        std::unique_ptr<const Session> window;
        // By the option after the sensor type, then by its value.
        std::array<std::vector<std::pair<std::string, std::unique_ptr<const Session>>>, kOptCount>
            then;
    };
    std::map<std::string, Kept, std::less<>> kept_;
};

}  // namespace tarnvik::session
