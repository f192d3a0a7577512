#include "symbology/databar/run_length_list.h"

#include <gtest/gtest.h>

#include <string>

namespace glyphor {
namespace {

// Each row's number and runs: "1: 2. 3#" is row 1, with two light modules and three dark ones.
std::string Describe(const std::vector<FlippedRow>& rows) {
    std::string text;
    for (const FlippedRow& row : rows) {
        text += (text.empty() ? "" : " / ") + std::to_string(row.number) + ":";
        for (const FlippedRow::Run& run : row.runs) text += " " + std::to_string(run.width) + (run.dark ? "#" : ".");
    }
    return text;
}

TEST(FlipDataBarRuns, ShortRowsKeepTheirPlaceAndTheirColoursAlternate) {
    // A full row, a short one that ends light and a short one that ends dark.
    constexpr uint8_t kList[] = {50, 0x80 | 50, 60, 0x80 | 40, 0xFF, 4, 0x80 | 2, 1, 0xFF, 0x80 | 1, 2, 0x80 | 3, 0, 7};
    const std::string forward[] = {"0: 50. 50# 60. 40#", "1: 4. 2# 1.", "2: 1# 2. 3#"};
    const std::string backward[] = {"0: 40# 60. 50# 50.", "1: 194. 2# 4.", "2: 194. 3# 2. 1#"};
    const auto downwards = [](const auto& rows) { return rows[0] + " / " + rows[1] + " / " + rows[2]; };
    const auto upwards = [](const auto& rows) { return rows[2] + " / " + rows[1] + " / " + rows[0]; };

    const struct {
        int rotation;
        std::string plain, mirrored;
    } kCases[] = {
        {0, downwards(forward), downwards(backward)},
        {1, upwards(forward), upwards(backward)},
        {2, upwards(backward), upwards(forward)},
        {3, downwards(backward), downwards(forward)},
    };
    for (const auto& [rotation, plain, mirrored] : kCases) {
        EXPECT_EQ(Describe(FlipDataBarRuns(rotation, false, RunLengthList(kList), 200)), plain) << rotation;
        EXPECT_EQ(Describe(FlipDataBarRuns(rotation, true, RunLengthList(kList), 200)), mirrored) << rotation;
    }
}

}  // namespace
}  // namespace glyphor
