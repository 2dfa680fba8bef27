/*
 * Turns a byte stream into user actions on a live calculator dialog, for fuzzing or replaying
 * sequences. Each Step takes three bytes (operation, a, b), plus some raw text bytes for typing,
 * and performs one of these: a list choice, a typed text, text typed character by character, a
 * radio click, or, rarely, Enter or Escape. Message boxes go to a hook that only counts them. When
 * Enter or Escape ends the window, Fresh opens a new one so the sequence can go on. last_
 * describes the latest action and actions_ counts every Step that consumed input.
 */
#include "action_replay.h"

#include <string_view>

#include "core/control_ids.h"

namespace tarnvik::testing_support {

namespace {

// Lists, boxes and radios are picked by the byte a modulo the array's size, so every byte value
// maps to some control.
const int kLists[] = {id::kSensorType, id::kGasType, id::kCutoffList, id::kSection, id::kRange};
// Input boxes and, to check they refuse input, some read-only ones.
const int kBoxes[] = {
    id::kDiameter,         id::kReferenceTemperature, id::kReferencePressure, id::kGasConstant,
    id::kProcessPressure,  id::kProcessTemperature,   id::kProcessHumidity,   id::kInletPressure,
    id::kInletTemperature, id::kInletHumidity,        id::kMaxFlow,           id::kProfileFactor};
const int kRadios[] = {id::kUnitM3h,        id::kUnitM3min,      id::kUnitLmin,
                       id::kUnitLs,         id::kUnitCfm,        id::kUnitKgh,
                       id::kUnitKgmin,      id::kUnitKgs,        id::kUnitLbh,
                       id::kUnitTh,         id::kFlowTypeFlow,   id::kFlowTypeActual,
                       id::kFlowTypeDryAir, id::kFlowTypeFad,    id::kStandardReference,
                       id::kNormReference,  id::kCustomReference};

// Built once on first use and returned by reference; Text copies it into its result.
const std::string& LongText() {
    static const std::string text(5000, '9');
    return text;
}

// Picks below the table size (24 entries) give a fixed text and pick 24 gives the 5000-character
// text. Any higher pick takes pick % 12 raw bytes from the stream: pick 30 takes 6 bytes, and pick
// 36 takes none and gives an empty string.
std::string Text(std::uint8_t pick, const std::uint8_t*& data, std::size_t& size) {
    static const std::string_view kTexts[] = {
        "",      "-",    "1e39",  "nan",   "12,5", "-1.5",         "0",     "-1",
        "7",     "inf",  "-inf",  "0x1p3", "  25", "1,2,3",        "300.5", "-273.15",
        "1e-45", "54.1", "200.1", "16.5",  "-0.9", "\xff\xfe\x80", "6.0",   "100",
    };
    constexpr std::size_t kCount = sizeof kTexts / sizeof kTexts[0];
    if (pick < kCount) return std::string(kTexts[pick]);
    if (pick == kCount) return LongText();
    // Otherwise raw bytes from the stream, UTF-8 or not.
    std::size_t n = pick % 12;
    // Clamped to what is left, so the copy never reads past the end; advancing data and size makes
    // the next Take continue after these bytes.
    if (n > size) n = size;
    std::string raw(reinterpret_cast<const char*>(data), n);
    data += n;
    size -= n;
    return raw;
}

// Returns 0 once the stream is exhausted, so a Step near the end still completes with zero-valued
// a and b.
std::uint8_t Take(const std::uint8_t*& data, std::size_t& size) {
    if (size == 0) return 0;
    --size;
    return *data++;
}

}  // namespace

ActionReplay::ActionReplay() {
    Fresh();
}

// The hook captures this and adds to messages_, so the count carries over from window to window.
// It is set before OnInitDialog, so any message box raised while the window opens is counted too.
void ActionReplay::Fresh() {
    dlg_ = std::make_unique<CTarnvikDlg>("tarnvik");
    dlg_->Window().SetMessageBoxHook([this](std::string_view, std::string_view) { ++messages_; });
    dlg_->OnInitDialog();
}

// Returns false only when no bytes remain. op % 16 weights the actions: 4 of 16 values choose, 5
// type, 2 type characters, 4 click and 1 may end the window.
bool ActionReplay::Step(const std::uint8_t*& data, std::size_t& size) {
    if (size == 0) return false;
    dialog::Dialog& w = dlg_->Window();
    const std::uint8_t op = Take(data, size);
    const std::uint8_t a = Take(data, size);
    const std::uint8_t b = Take(data, size);
    ++actions_;
    switch (op % 16) {
        case 0:
        case 1:
        case 2:
        case 3: {
            const int list = kLists[a % std::size(kLists)];
            // Include positions just outside the list.
            const int index = static_cast<int>(b % (w.ItemCount(list) + 2)) - 1;
            last_ = "choose " + std::to_string(list) + " #" + std::to_string(index);
            w.UserChoose(list, index);
            break;
        }
        case 4:
        case 5:
        case 6:
        case 7:
        case 8: {
            const int box = kBoxes[a % std::size(kBoxes)];
            const std::string text = Text(b, data, size);
            // The logged text is cut to 20 characters; the full text is still typed.
            last_ = "type " + std::to_string(box) + " '" + text.substr(0, 20) + "'";
            w.UserType(box, text);
            break;
        }
        case 9:
        case 10: {
            const int box = kBoxes[a % std::size(kBoxes)];
            const std::string text = Text(b, data, size);
            last_ = "type chars " + std::to_string(box) + " '" + text.substr(0, 20) + "'";
            // Typing character by character is limited to 64 characters, so the 5000-character
            // text is typed in full only by UserType.
            w.UserTypeChars(box, text.substr(0, 64));
            break;
        }
        case 11:
        case 12:
        case 13:
        case 14: {
            const int radio = kRadios[a % std::size(kRadios)];
            last_ = "click " + std::to_string(radio);
            w.UserClick(radio);
            break;
        }
        default:
            // Ending the window is rare, so that sequences run long.
            if (a % 8 == 0) {
                // Only when a % 8 is 0, so one op value in 16 and then one a in 8: about one step
                // in 128 ends the window. The parity of b picks Enter or Escape.
                last_ = b % 2 ? "enter" : "escape";
                if (b % 2) {
                    w.UserEnter();
                } else {
                    w.UserEscape();
                }
                // An ended window accepts no more input, so it is replaced for the rest of the
                // sequence.
                if (w.Ended()) Fresh();
            } else {
                last_ = "nothing";
            }
            break;
    }
    return true;
}

}  // namespace tarnvik::testing_support
