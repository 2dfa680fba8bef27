// The numbers a recalculation read from its boxes and the texts it
// formatted for its results, kept for the next one. Between two
// recalculations a user action changes one box or none, and most results
// come out as before; a batch line causes about eight recalculations.
// Reading a text and formatting a value are pure functions of their
// arguments, so an answer kept from last time has the same bits and the
// same characters as a fresh one: keeping them changes no result, only
// the work.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "core/numbers.h"

namespace tarnvik {

// ParseNumber of the text in each of Count slots, read again only when a
// slot's text differs from the one read last.
template <std::size_t Count>
class RememberedReadings {
  public:
    double Read(std::size_t slot, std::string_view text) {
        Entry& e = entries_[slot];
        if (e.text != text) {
            e.value = ParseNumber(text);
            e.text.assign(text);
        }
        return e.value;
    }

  private:
    // Starts as the empty text, which reads as 0.
    struct Entry {
        std::string text;
        double value = 0.0;
    };
    std::array<Entry, Count> entries_{};
};

// The text of a float result formatted with some decimals, in each of
// Count slots, formatted again only when the value's bits or the
// decimals differ from last time.
template <std::size_t Count>
class RememberedResultTexts {
  public:
    // format(value, decimals) gives the text.
    template <class Format>
    const std::string& Text(std::size_t slot, float value, int decimals, Format format) {
        Entry& e = entries_[slot];
        std::uint32_t bits;  // std::bit_cast is missing from the browser build's library
        std::memcpy(&bits, &value, sizeof bits);
        if (!e.valid || e.bits != bits || e.decimals != decimals) {
            e.text = format(value, decimals);
            e.bits = bits;
            e.decimals = decimals;
            e.valid = true;
        }
        return e.text;
    }

  private:
    struct Entry {
        std::string text;
        std::uint32_t bits = 0;
        int decimals = 0;
        bool valid = false;
    };
    std::array<Entry, Count> entries_{};
};

}  // namespace tarnvik
