// An extended dialog template (DLGTEMPLATEEX followed by DLGITEMTEMPLATEEX
// items) written into memory, for DialogBoxIndirectParamW: the window's
// dialog and the program's small dialogs are all made this way, so the
// dialog manager gives them its keyboard handling, tab order, groups and
// mnemonics.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string_view>
#include <vector>

namespace tarnvik::windows {

// The predefined window classes a template names by number.
enum class ItemClass : std::uint16_t {
    Button = 0x0080,
    Edit = 0x0081,
    Static = 0x0082,
    ListBox = 0x0083,
    ComboBox = 0x0085,
};

struct DialogHeader {
    DWORD style = 0;
    DWORD exStyle = 0;
    short x = 0, y = 0, width = 0, height = 0;  // dialog units
    std::wstring_view caption;
    // DS_SETFONT: the font that also sets the dialog unit.
    std::wstring_view fontName = L"MS Shell Dlg";
    WORD pointSize = 8;
};

struct DialogItem {
    DWORD style = 0;
    DWORD exStyle = 0;
    short x = 0, y = 0, width = 0, height = 0;  // dialog units
    DWORD id = static_cast<DWORD>(-1);
    // A predefined class, or a class named by text (className not empty).
    ItemClass itemClass = ItemClass::Static;
    std::wstring_view className;
    std::wstring_view text;
};

class TemplateBytes {
  public:
    // The header; its item count grows with every Add.
    explicit TemplateBytes(const DialogHeader& header);
    void Add(const DialogItem& item);
    // DWORD aligned, as DialogBoxIndirectParamW requires.
    const DLGTEMPLATE* Get() const { return reinterpret_cast<const DLGTEMPLATE*>(words_.data()); }
    std::size_t ItemCount() const { return count_; }

  private:
    void Word(std::uint16_t w) { words_.push_back(w); }
    void Dword(std::uint32_t d);
    void Text(std::wstring_view text);  // zero-terminated
    void AlignToDword();

    // The heap gives the buffer at least DWORD alignment, so an even
    // word index is a DWORD boundary.
    std::vector<std::uint16_t> words_;
    std::size_t countAt_ = 0;  // where the header keeps the item count
    std::size_t count_ = 0;
};

}  // namespace tarnvik::windows
