/*
 * Reads the optional minimum and maximum texts of a required flow range into numbers. It checks
 * the minimum, then the maximum, then their order, and returns the first problem found as the
 * error.
 */
#include "project/required_range.h"

#include "session/message_text.h"
#include "session/plain_decimal.h"

namespace tarnvik::project {

namespace {

std::string ReadOne(const std::optional<std::string>& text, const char* key,
                    std::optional<double>& value, std::string& shown) {
    // An absent text leaves its bound open and is no error.
    if (!text) return "";
    const std::optional<double> read = session::ReadPlainDecimal(*text);
    if (!read)
        return std::string(key) + " " + session::Quoted(*text) +
               " is not a plain decimal number (such as 60 or 0.5)";
    if (*read < 0.0) return std::string(key) + " " + session::Quoted(*text) + " is negative";
    value = *read;
    shown = *text;
    return "";
}

}  // namespace

std::string ReadRequiredRange(const std::optional<std::string>& min,
                              const std::optional<std::string>& max, RequiredRange& range) {
    // Cleared first so no bound from an earlier call survives, although a bound read before an
    // error stays set.
    range = {};
    if (std::string e = ReadOne(min, "required-min", range.min, range.minText); !e.empty())
        return e;
    if (std::string e = ReadOne(max, "required-max", range.max, range.maxText); !e.empty())
        return e;
    if (range.min && range.max && *range.min > *range.max)
        return "required-min " + range.minText + " is above required-max " + range.maxText;
    return "";
}

}  // namespace tarnvik::project
