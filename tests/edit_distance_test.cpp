#include "session/edit_distance.h"

#include <gtest/gtest.h>

#include <string>

#include "named_case.h"

namespace tarnvik::session {
namespace {

struct DistanceCase {
    const char* name;
    std::string a;
    std::string b;
    std::size_t distance;
};

class Distance : public testing::TestWithParam<DistanceCase> {};

TEST_P(Distance, CountsSlips) {
    const DistanceCase& c = GetParam();
    EXPECT_EQ(EditDistance(c.a, c.b), c.distance);
    EXPECT_EQ(EditDistance(c.b, c.a), c.distance) << "the other way round";
}

// Long names take the heap's table: the same counts as the stack's.
const std::string kLong(300, 'a');

INSTANTIATE_TEST_SUITE_P(
    Names, Distance,
    testing::Values(DistanceCase{"same", "Propane", "Propane", 0},
                    DistanceCase{"case_alone", "QA20-V", "qa20-v", 0},
                    DistanceCase{"dropped_letter", "Propan", "Propane", 1},
                    DistanceCase{"extra_digit_other_case", "QA100", "qa10", 1},
                    DistanceCase{"changed_letter", "C02", "CO2", 1},
                    DistanceCase{"swapped_neighbours", "nsp", "nps", 1},
                    DistanceCase{"swapped_in_other_case", "NRom", "norm", 1},
                    DistanceCase{"swap_and_change", "nspx", "npsy", 2},
                    // Optimal alignment edits no character twice: "ca" to
                    // "abc" is three slips, not the two of a swap and an add.
                    DistanceCase{"no_edit_of_a_swapped_pair", "ca", "abc", 3},
                    DistanceCase{"empty_and_name", "", "Air", 3},
                    DistanceCase{"both_empty", "", "", 0},
                    DistanceCase{"non_ascii_bytes_exact", "\xC3\x84r", "\xC3\xA4r", 1},
                    DistanceCase{"long_same", kLong, kLong, 0},
                    DistanceCase{"long_one_dropped", kLong, kLong.substr(1), 1},
                    DistanceCase{"long_and_short", kLong, "ab", 299}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tarnvik::session
