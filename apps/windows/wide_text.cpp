/*
 * Converts between UTF-8 and wchar_t text by way of std::u16string, the portable library's UTF-16
 * type, and reads a window's full text.
 */
#include "wide_text.h"

#include "portable/utf8_wide.h"

namespace tarnvik::windows {

// wchar_t is UTF-16 on Windows, the same code units as char16_t.
static_assert(sizeof(wchar_t) == sizeof(char16_t));

std::wstring Wide(std::string_view utf8) {
    const std::u16string text = portable::Utf16FromUtf8(utf8);
    return {text.begin(), text.end()};
}

std::string Utf8(std::wstring_view wide) {
    const std::u16string text(wide.begin(), wide.end());
    return portable::Utf8FromUtf16(text);
}

std::wstring WindowText(HWND window) {
    const int length = GetWindowTextLengthW(window);
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    const int got = GetWindowTextW(window, text.data(), length + 1);
    // GetWindowTextLengthW can report more than is copied, so the string is cut to the count
    // GetWindowTextW returned, or to empty when it returns 0 or less.
    text.resize(static_cast<std::size_t>(got > 0 ? got : 0));
    return text;
}

}  // namespace tarnvik::windows
