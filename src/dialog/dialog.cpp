/*
 * Builds a dialog's controls from its template rows and finds each one by id through a fixed
 * index, so every operation first looks up its control and returns quietly when there is none. The
 * program-side setters call Touch only when a value really differs, so Revision moves only on real
 * change; SetText is the one setter that also raises an event. The control-based User* functions
 * turn input away once the dialog has ended, or when the control is of the wrong kind or disabled.
 * Otherwise they apply the change and raise the matching event through the handler.
 */
#include "dialog/dialog.h"

namespace tarnvik::dialog {

// Static so that GetText and SelectedItem can return a reference to an empty string for a missing
// control or selection.
const std::string Dialog::kNoText;

Dialog::Dialog(const DialogTemplate& dialogTemplate) : template_(&dialogTemplate) {
    // Every slot starts at -1, so Get returns null for any id in the span that no row uses.
    index_.fill(-1);
    controls_.reserve(template_->rows.size());
    // Starts at -1 so the first row with a group mark opens group 0; radios before any group mark
    // share group -1.
    int group = -1;
    for (const TemplateRow& row : template_->rows) {
        if (row.group) ++group;
        Control c;
        c.id = row.id;
        c.kind = row.kind;
        // Points into the template's rows, which, like the template itself, must outlive this
        // dialog.
        c.row = &row;
        // Only these kinds take their caption as text; edit boxes and combos start empty.
        if (row.kind == ControlKind::Label || row.kind == ControlKind::GroupBox ||
            row.kind == ControlKind::Radio)
            c.text = std::string(row.caption);
        // For example, 10 units becomes MulDiv(10, 6, 4) = 62 / 4 = 15 px across, and MulDiv(10,
        // 13, 8) = 134 / 8 = 16 px down.
        c.x = UnitsToPixelsX(row.x);
        c.y = UnitsToPixelsY(row.y);
        c.width = UnitsToPixelsX(row.width);
        c.height = UnitsToPixelsY(row.height);
        c.radioGroup = group;
        // An id outside 1000..1099, such as kNoId, gets no slot and cannot be looked up; with a
        // duplicate id, the later row takes the slot.
        const int slot = row.id - kFirstControlId;
        if (slot >= 0 && slot < kControlIdSpan)
            index_[static_cast<std::size_t>(slot)] = static_cast<int>(controls_.size());
        controls_.push_back(std::move(c));
    }
}

Dialog::Dialog(const Dialog& other)
    : template_(other.template_),
      controls_(other.controls_),
      index_(other.index_),
      result_(other.result_),
      iconSet_(other.iconSet_),
      revision_(other.revision_) {}

Dialog& Dialog::operator=(const Dialog& other) {
    if (this == &other) return *this;
    // A window built from the same template already has the same index, so it is only copied when
    // the templates differ.
    if (template_ != other.template_) {
        template_ = other.template_;
        index_ = other.index_;
    }
    // Element-wise: with the same template every control is assigned in
    // place, so its text and items reuse the storage they already have.
    controls_ = other.controls_;
    result_ = other.result_;
    iconSet_ = other.iconSet_;
    // Whatever this window showed before, a view must mirror it anew.
    Touch();
    return *this;
}

void Dialog::SetText(int id, std::string_view text) {
    Control* c = Get(id);
    if (!c) return;
    // Comparing first keeps an unchanged text from moving Revision; the event below is raised
    // either way.
    if (c->text != text) {
        c->text.assign(text);
        Touch();
    }
    // An edit box reports every program write, even of the same text,
    // unless a transfer is running.
    if (c->IsEdit() && transferDepth_ == 0) Raise(id, Event::TextChanged);
}

void Dialog::Enable(int id, bool enabled) {
    Control* c = Get(id);
    if (!c || c->enabled == enabled) return;
    c->enabled = enabled;
    Touch();
}

void Dialog::ResetList(int id) {
    Control* c = Get(id);
    if (!c || c->kind != ControlKind::Combo) return;
    c->items.clear();
    c->selection = -1;
    Touch();
}

void Dialog::AppendItem(int id, std::string_view text) {
    Control* c = Get(id);
    if (!c || c->kind != ControlKind::Combo) return;
    c->items.emplace_back(text);
    Touch();
}

void Dialog::SetSelection(int id, int index) {
    Control* c = Get(id);
    if (!c || c->kind != ControlKind::Combo) return;
    // With 3 items, index 3 or -2 becomes -1, which clears the selection.
    const int next = (index >= 0 && index < static_cast<int>(c->items.size())) ? index : -1;
    if (c->selection == next) return;
    c->selection = next;
    Touch();
}

void Dialog::SetCheck(int id, bool checked) {
    Control* c = Get(id);
    // Unlike UserClick, this leaves the other radios of the group as they are.
    if (!c || c->kind != ControlKind::Radio || c->checked == checked) return;
    c->checked = checked;
    Touch();
}

void Dialog::MoveControl(int id, int xPixels, int yPixels) {
    Control* c = Get(id);
    if (!c || (c->x == xPixels && c->y == yPixels)) return;
    c->x = xPixels;
    c->y = yPixels;
    Touch();
}

void Dialog::SetFont(int id, FontRole font) {
    Control* c = Get(id);
    if (!c || c->font == font) return;
    c->font = font;
    Touch();
}

void Dialog::MessageBox(std::string_view text, std::string_view caption) {
    if (messageBox_) messageBox_(text, caption);
}

bool Dialog::UserChoose(int id, int index) {
    Control* c = Get(id);
    if (Ended() || !c || c->kind != ControlKind::Combo || !c->enabled) return false;
    if (index < 0 || index >= static_cast<int>(c->items.size())) return false;
    SetSelection(id, index);
    // Choosing the entry that is already selected is still a choice.
    Raise(id, Event::SelectionChanged);
    return true;
}

// Takes the first item with that text; the ended and enabled checks happen in the index overload.
bool Dialog::UserChoose(int id, std::string_view itemText) {
    const Control* c = Get(id);
    if (!c) return false;
    for (std::size_t i = 0; i < c->items.size(); ++i)
        if (c->items[i] == itemText) return UserChoose(id, static_cast<int>(i));
    return false;
}

bool Dialog::UserType(int id, std::string_view text) {
    Control* c = Get(id);
    // Only InputBox is accepted, so a read-only OutputBox turns typing away.
    if (Ended() || !c || c->kind != ControlKind::InputBox || !c->enabled) return false;
    if (c->text == text) return true;  // nothing was edited
    c->text.assign(text);
    Touch();
    Raise(id, Event::TextChanged);
    return true;
}

bool Dialog::UserTypeChars(int id, std::string_view text) {
    for (char ch : text) {
        // Looked up and checked again for each character, because the handler raised after the
        // previous one may have ended the dialog or disabled the box. Empty text returns true and
        // does nothing.
        Control* c = Get(id);
        if (Ended() || !c || c->kind != ControlKind::InputBox || !c->enabled) return false;
        c->text.push_back(ch);
        Touch();
        Raise(id, Event::TextChanged);
    }
    return true;
}

bool Dialog::UserClick(int id) {
    Control* c = Get(id);
    if (Ended() || !c || c->kind != ControlKind::Radio || !c->enabled) return false;
    const int group = c->radioGroup;
    // Only radios sharing the group number are cleared, and group -1 counts as a group too.
    for (Control& other : controls_) {
        if (other.kind == ControlKind::Radio && other.radioGroup == group && other.checked &&
            other.id != id) {
            other.checked = false;
        }
    }
    c->checked = true;
    // Touches and raises Clicked even when the radio was already checked.
    Touch();
    Raise(id, Event::Clicked);
    return true;
}

void Dialog::UserEnter() {
    // The two commands use id 0, which has its own row in HandledEvents.
    if (!Ended()) Raise(0, Event::OkCommand);
}

void Dialog::UserEscape() {
    if (!Ended()) Raise(0, Event::CancelCommand);
}

}  // namespace tarnvik::dialog
