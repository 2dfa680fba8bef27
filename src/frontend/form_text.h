// Texts a user typed into a form beside the window (the sizing sheet's
// fields, the finder's flows and diameters): the white space around and
// between entries, as every driver must read it the same way.
#pragma once

#include <string_view>
#include <vector>

namespace tarnvik::frontend {

// Unicode white space (ASCII blanks and line breaks, no-break spaces, the
// typographic spaces, line and paragraph separators) and the byte order
// mark: what Qt's trimmed() and a browser's trim() remove between them.
// The byte length of such a character at text[at] in UTF-8; 0 for any
// other character.
std::size_t SpaceLengthAt(std::string_view text, std::size_t at);

// text without the white space around it.
std::string_view TrimmedFormText(std::string_view text);

// The runs of text between white space, in order; none for a blank text.
std::vector<std::string_view> SplitAtSpaces(std::string_view text);

}  // namespace tarnvik::frontend
