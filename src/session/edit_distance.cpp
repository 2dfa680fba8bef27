#include "session/edit_distance.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace tarnvik::session {

namespace {

char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Names are short, so their table and lower-case copies fit on the stack;
// only a long text (which no suggestion takes, but a caller may pass)
// needs the heap.
constexpr std::size_t kShortName = 128;

// The optimal string alignment distance of a and b, both in lower case,
// in rows: three rows of b.size() + 1 cells, as a swap looks two rows back.
std::size_t Distance(std::string_view a, std::string_view b, std::size_t* rows) {
    const std::size_t width = b.size() + 1;
    std::size_t* upUp = rows;
    std::size_t* up = rows + width;
    std::size_t* row = rows + 2 * width;
    for (std::size_t j = 0; j < width; ++j) up[j] = j;
    for (std::size_t i = 1; i <= a.size(); ++i) {
        const char ai = a[i - 1];
        row[0] = i;
        if (width > 1) row[1] = std::min(std::min(up[1], row[0]) + 1, up[0] + (ai != b[0]));
        // A swap counts where the characters differ: where they are the
        // same, the diagonal costs nothing and no swap can do better.
        const bool swapPossible = i > 1;
        const char before = swapPossible ? a[i - 2] : '\0';
        for (std::size_t j = 2; j < width; ++j) {
            const char bj = b[j - 1];
            std::size_t d = std::min(std::min(up[j], row[j - 1]) + 1, up[j - 1] + (ai != bj));
            if (ai != bj && ai == b[j - 2] && before == bj && swapPossible)
                d = std::min(d, upUp[j - 2] + 1);
            row[j] = d;
        }
        std::size_t* const oldest = upUp;
        upUp = up;
        up = row;
        row = oldest;
    }
    return up[b.size()];
}

}  // namespace

std::size_t EditDistance(std::string_view a, std::string_view b) {
    if (a.size() <= kShortName && b.size() <= kShortName) {
        std::array<char, kShortName> lowerA;
        std::array<char, kShortName> lowerB;
        std::transform(a.begin(), a.end(), lowerA.begin(), Lower);
        std::transform(b.begin(), b.end(), lowerB.begin(), Lower);
        std::array<std::size_t, 3 * (kShortName + 1)> rows;
        return Distance({lowerA.data(), a.size()}, {lowerB.data(), b.size()}, rows.data());
    }
    std::string lowerA(a);
    std::string lowerB(b);
    std::transform(lowerA.begin(), lowerA.end(), lowerA.begin(), Lower);
    std::transform(lowerB.begin(), lowerB.end(), lowerB.begin(), Lower);
    std::vector<std::size_t> rows(3 * (b.size() + 1));
    return Distance(lowerA, lowerB, rows.data());
}

}  // namespace tarnvik::session
