/*
 * Builds the calculator window's dialog template from the dialog model. CalculatorTemplate writes
 * one header sized and captioned from the model's template. Then, for each of the model's controls
 * in order, it adds the item CalculatorItem makes, with the control's caption widened to UTF-16.
 * CalculatorItem maps the control's kind to a window class and styles, and its template row's
 * geometry and marks to the item's fields.
 */
#include "calculator_template.h"

#include <algorithm>

#include "ui/control_presentation.h"
#include "wide_text.h"

namespace tarnvik::windows {

using dialog::ControlKind;

// Every item starts as a visible child. The row's group mark starts a group and its tab mark makes
// the control a Tab stop.
DialogItem CalculatorItem(const dialog::Control& control) {
    const dialog::TemplateRow& row = *control.row;
    DialogItem item;
    item.style = WS_CHILD | WS_VISIBLE;
    if (row.group) item.style |= WS_GROUP;
    if (row.tab) item.style |= WS_TABSTOP;
    // Geometry stays in the row's dialog units, narrowed to short as the template stores it.
    item.x = static_cast<short>(row.x);
    item.y = static_cast<short>(row.y);
    item.width = static_cast<short>(row.width);
    item.height = static_cast<short>(row.height);
    // Only the width can grow. A row 40 units wide whose facts ask for 52 is drawn 52 wide; a
    // wider row keeps its own width.
    if (const ControlFacts* facts = FactsOf(control.id); facts && facts->minWidthUnits > row.width)
        item.width = static_cast<short>(facts->minWidthUnits);
    // A control without an identifier gets -1 as an unsigned value, the identifier static items
    // conventionally carry.
    item.id = control.id == dialog::kNoId ? static_cast<DWORD>(-1) : static_cast<DWORD>(control.id);
    switch (control.kind) {
        case ControlKind::Label:
            item.itemClass = ItemClass::Static;
            item.style |= SS_LEFT;
            break;
        case ControlKind::Line:
            item.itemClass = ItemClass::Static;
            item.style |= SS_ETCHEDHORZ;
            break;
        case ControlKind::GroupBox:
            item.itemClass = ItemClass::Button;
            item.style |= BS_GROUPBOX;
            break;
        case ControlKind::InputBox:
            item.itemClass = ItemClass::Edit;
            item.style |= ES_LEFT | ES_AUTOHSCROLL | WS_BORDER;
            break;
        case ControlKind::OutputBox:
            item.itemClass = ItemClass::Edit;
            item.style |= ES_LEFT | ES_READONLY;
            // The result boxes scroll a long number; the unit boxes do not.
            if (RoleOf(control) == ControlRole::Result) item.style |= ES_AUTOHSCROLL;
            // Only output boxes the presentation draws with a border get WS_BORDER; the others
            // show as bare text.
            if (DrawnWithBorder(control)) item.style |= WS_BORDER;
            break;
        case ControlKind::Combo:
            item.itemClass = ItemClass::ComboBox;
            // CBS_DROPDOWNLIST: an entry can be chosen from the list but not typed.
            item.style |= CBS_DROPDOWNLIST | WS_VSCROLL;
            break;
        case ControlKind::Radio:
            item.itemClass = ItemClass::Button;
            item.style |= BS_RADIOBUTTON;
            break;
    }
    return item;
}

TemplateBytes CalculatorTemplate(const dialog::Dialog& model) {
    const dialog::DialogTemplate& t = model.Template();
    // Captions are handed over as std::wstring in 16-bit units, so wchar_t must be two bytes, as
    // on Windows.
    static_assert(sizeof(wchar_t) == 2);
    DialogHeader header;
    // WS_VISIBLE shows the window as soon as the dialog manager creates it.
    header.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | WS_VISIBLE;
    header.exStyle = WS_EX_APPWINDOW;
    header.width = static_cast<short>(t.width);
    header.height = static_cast<short>(t.height);
    const std::wstring caption = Wide(t.caption);
    header.caption = caption;
    TemplateBytes bytes(header);
    std::wstring text;
    for (const dialog::Control& control : model.Controls()) {
        DialogItem item = CalculatorItem(control);
        text = Wide(control.row->caption);
        item.text = text;
        bytes.Add(item);
    }
    return bytes;
}

}  // namespace tarnvik::windows
