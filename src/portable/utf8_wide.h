// UTF-8, the library's text everywhere, to and from UTF-16, the text of
// Windows' wide-character calls (paths, the command line, the console).
// Plain code on every platform, so that it is tested natively too.
#pragma once

#include <string>
#include <string_view>

namespace tarnvik::portable {

// Bytes that are no UTF-8 (a stray continuation byte, a cut sequence, an
// overlong form, a surrogate or a value beyond U+10FFFF) become U+FFFD,
// one for each maximal bad subpart, as Unicode recommends.
std::u16string Utf16FromUtf8(std::string_view text);

// A lone surrogate becomes U+FFFD.
std::string Utf8FromUtf16(std::u16string_view text);

// UTF-8 that arrives in pieces (a console's writes): a sequence cut at
// the end of a piece is held back until the next piece completes it.
class Utf8Decoder {
  public:
    // The UTF-16 of every complete character so far; a cut sequence at
    // the end waits.
    std::u16string Decode(std::string_view piece);
    // What is still held back, as U+FFFD; nothing when nothing is.
    std::u16string Finish();

  private:
    std::string pending_;
};

// UTF-16 that arrives in pieces (a console's reads): a high surrogate at
// the end of a piece waits for its low half.
class Utf16Decoder {
  public:
    std::string Decode(std::u16string_view piece);
    std::string Finish();

  private:
    std::u16string pending_;
};

}  // namespace tarnvik::portable
