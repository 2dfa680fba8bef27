// The shortest text a box reads as a given single-precision number: what a
// driver types into a box for the user (a converted unit), so that the
// window computes with exactly the float the conversion meant, without a
// tail of digits no one typed.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tarnvik {

// The fixed-point text with the fewest decimals (0 to 12) that the window
// reads as the float nearest to value, among the roundings of value itself
// and of that float to so many decimals; the rounding of value is taken
// first, so that the text stays as close as it can to what was meant.
// "-" only for a negative float; 0 is "0". Nothing for a value that is not
// finite, whose float is not, or whose magnitude is 10^15 or more or needs
// more than 12 decimals: no one types such a text into a box.
std::optional<std::string> ShortestFloatText(double value);

// The number the window computes with where it reads text into a float
// (ParseNumber), as text: the ShortestFloatText of that float; "0" where
// the text holds no number; "nan", "inf", "-inf"; and where no short text
// gives the float (1e30, a subnormal), the number's text as typed.
std::string WindowNumberText(std::string_view text);

}  // namespace tarnvik
