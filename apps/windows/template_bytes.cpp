/*
 * Serialises a DLGTEMPLATEEX and its DLGITEMTEMPLATEEX entries as a stream of 16-bit words. The
 * constructor writes the header and remembers where the item count sits. Each Add aligns to a
 * DWORD, appends one item and rewrites that count, so Get is valid after any number of Adds.
 */
#include "template_bytes.h"

namespace tarnvik::windows {

TemplateBytes::TemplateBytes(const DialogHeader& header) {
    words_.reserve(4096);
    Word(1);       // dlgVer
    Word(0xFFFF);  // signature: an extended template
    Dword(0);      // helpID
    Dword(header.exStyle);
    // DS_SETFONT is always set because the font fields written at the end of the header are always
    // present.
    Dword(header.style | DS_SETFONT);
    // The index of the count word, which every Add patches.
    countAt_ = words_.size();
    Word(0);  // cDlgItems, counted by Add
    Word(static_cast<std::uint16_t>(header.x));
    Word(static_cast<std::uint16_t>(header.y));
    Word(static_cast<std::uint16_t>(header.width));
    Word(static_cast<std::uint16_t>(header.height));
    Word(0);  // no menu
    Word(0);  // the dialog's own window class
    Text(header.caption);
    Word(header.pointSize);
    Word(FW_NORMAL);
    // This one word holds two bytes: italic in the low byte (0) and the charset in the high byte,
    // matching little-endian order.
    Word(static_cast<std::uint16_t>(DEFAULT_CHARSET << 8));  // not italic; the charset
    Text(header.fontName);
}

void TemplateBytes::Add(const DialogItem& item) {
    // Every item must begin on a DWORD boundary, and the previous item's text may have ended on an
    // odd word.
    AlignToDword();
    Dword(0);  // helpID
    Dword(item.exStyle);
    Dword(item.style);
    Word(static_cast<std::uint16_t>(item.x));
    Word(static_cast<std::uint16_t>(item.y));
    Word(static_cast<std::uint16_t>(item.width));
    Word(static_cast<std::uint16_t>(item.height));
    Dword(item.id);
    if (item.className.empty()) {
        // 0xFFFF marks a class given by ordinal; the next word is the ItemClass number.
        Word(0xFFFF);
        Word(static_cast<std::uint16_t>(item.itemClass));
    } else {
        Text(item.className);
    }
    Text(item.text);
    Word(0);  // no creation data
    ++count_;
    // The header's count is rewritten in place, so it always equals the items added so far.
    words_[countAt_] = static_cast<std::uint16_t>(count_);
}

void TemplateBytes::Dword(std::uint32_t d) {
    // The low word goes first, as the template stores DWORDs little-endian.
    Word(static_cast<std::uint16_t>(d & 0xFFFF));
    Word(static_cast<std::uint16_t>(d >> 16));
}

void TemplateBytes::Text(std::wstring_view text) {
    for (const wchar_t c : text) Word(static_cast<std::uint16_t>(c));
    Word(0);
}

void TemplateBytes::AlignToDword() {
    // An odd word count means the next word would start mid-DWORD, so one zero word pads it.
    if (words_.size() % 2 != 0) Word(0);
}

}  // namespace tarnvik::windows
