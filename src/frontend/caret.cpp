/*
 * Maps a caret across a rewrite by finding the unchanged text in front of the change and behind
 * it.
 */
#include "frontend/caret.h"

#include <algorithm>
#include <cstddef>

namespace tarnvik::frontend {

int CaretAfterRewrite(std::u16string_view before, std::u16string_view after, int caret) {
    const std::size_t shorter = std::min(before.size(), after.size());
    std::size_t head = 0;  // unchanged in front
    while (head < shorter && before[head] == after[head]) ++head;
    // Bounded by shorter - head so that the front and back runs never overlap. For "7,5" to "7.5":
    // head 1, tail 1, and a caret at 2 maps to 3 - (3 - 2) = 2.
    std::size_t tail = 0;  // unchanged behind, not overlapping the front
    while (tail < shorter - head &&
           before[before.size() - 1 - tail] == after[after.size() - 1 - tail])
        ++tail;
    const std::size_t at =
        caret <= 0 ? 0 : std::min(static_cast<std::size_t>(caret), before.size());
    std::size_t mapped;
    if (at <= head)
        mapped = at;
    else if (at >= before.size() - tail)
        mapped = after.size() - (before.size() - at);  // as far from the end
    else
        mapped = after.size() - tail;
    return static_cast<int>(mapped);
}

}  // namespace tarnvik::frontend
