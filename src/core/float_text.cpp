#include "core/float_text.h"

#include <cmath>
#include <cstdint>
#include <cstring>

#include "core/numbers.h"

namespace tarnvik {

namespace {

// Products of a 53-bit mantissa and up to 10^12 need more than 64 bits.
__extension__ typedef unsigned __int128 Wide;

constexpr int kMostDecimals = 12;
constexpr double kLargest = 1e15;

// |value| * 10^decimals rounded half to even, as an integer; value finite
// and below kLargest, so the product fits in 128 bits.
Wide ScaledRounded(double value, int decimals) {
    std::uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
    const int biased = static_cast<int>((bits >> 52) & 0x7FF);
    const std::uint64_t m = biased == 0 ? fraction : fraction | (std::uint64_t{1} << 52);
    const int e = biased == 0 ? -1074 : biased - 1075;
    Wide scaled = m;
    for (int i = 0; i < decimals; ++i) scaled *= 10;
    if (e >= 0) return scaled << e;
    const int shift = -e;
    // Past 127 bits of shift the product is far below half the divisor.
    if (shift >= 127) return 0;
    const Wide q = scaled >> shift;
    const Wide rest = scaled & ((Wide{1} << shift) - 1);
    const Wide half = Wide{1} << (shift - 1);
    return rest > half || (rest == half && (q & 1) != 0) ? q + 1 : q;
}

// The decimal text of n / 10^decimals, "-" in front where negative.
std::string DecimalText(Wide n, int decimals, bool negative) {
    char digits[48];
    int count = 0;
    do {
        digits[count++] = static_cast<char>('0' + static_cast<int>(n % 10));
        n /= 10;
    } while (n != 0);
    while (count <= decimals) digits[count++] = '0';
    std::string text;
    if (negative) text += '-';
    for (int i = count - 1; i >= 0; --i) {
        text += digits[i];
        if (i == decimals && decimals > 0) text += '.';
    }
    return text;
}

bool ReadsAs(const std::string& text, float target) {
    return static_cast<float>(ParseNumber(text)) == target;
}

}  // namespace

std::optional<std::string> ShortestFloatText(double value) {
    const float target = static_cast<float>(value);
    if (!std::isfinite(value) || !std::isfinite(target) || std::fabs(value) >= kLargest)
        return std::nullopt;
    if (target == 0.0f) return "0";
    const bool negative = target < 0.0f;
    const double sources[] = {std::fabs(value), std::fabs(static_cast<double>(target))};
    for (int decimals = 0; decimals <= kMostDecimals; ++decimals) {
        for (const double source : sources) {
            const Wide n = ScaledRounded(source, decimals);
            if (n == 0) continue;
            // Trailing zeros are decimals this text does not need.
            if (decimals > 0 && n % 10 == 0) continue;
            std::string text = DecimalText(n, decimals, negative);
            if (ReadsAs(text, target)) return text;
        }
    }
    return std::nullopt;
}

std::string WindowNumberText(std::string_view text) {
    const std::size_t length = NumberLength(text);
    if (length == 0) return "0";
    const float value = static_cast<float>(ParseNumber(text));
    if (std::isnan(value)) return "nan";
    if (std::isinf(value)) return value < 0.0f ? "-inf" : "inf";
    if (std::optional<std::string> shortest = ShortestFloatText(value)) return *std::move(shortest);
    std::string_view number = text.substr(0, length);
    while (!number.empty() &&
           (number.front() == ' ' || (number.front() >= '\t' && number.front() <= '\r')))
        number.remove_prefix(1);
    return std::string(number);
}

}  // namespace tarnvik
