/*
 * Stores the given inputs in the first argument that names an existing folder; arguments starting
 * with a dash are skipped.
 */
#include "seeds.h"

#include <filesystem>
#include <fstream>
#include <functional>

namespace glyphor::fuzz {

void WriteSeeds(int argc, char** argv, const std::vector<std::string>& inputs) {
    namespace fs = std::filesystem;
    for (int i = 1; i < argc; ++i) {
        const fs::path folder = argv[i];
        if (argv[i][0] == '-' || !fs::is_directory(folder)) continue;
        for (const std::string& input : inputs) {
            const fs::path file = folder / ("seed-" + std::to_string(std::hash<std::string>{}(input)));
            if (!fs::exists(file)) std::ofstream(file, std::ios::binary) << input;
        }
        // Later folders get nothing, and without a folder nothing is written.
        return;
    }
}

}  // namespace glyphor::fuzz
