#pragma once

#include <cstdio>
#include <string>

namespace glyphor::bench {

// One repeated input would teach the branch predictor the symbol and flatter the figure.
constexpr int kInputCount = 256;

// A row of the table that scripts/bench heads. Times are in microseconds.
inline void PrintRow(const std::string& name, double time, double target, const std::string& remark = "") {
    std::printf("%-58s %10.3f %10.2f  %-6s %s\n", name.c_str(), time, target, time <= target ? "met" : "MISSED",
                remark.c_str());
    std::fflush(stdout);
}

}  // namespace glyphor::bench
