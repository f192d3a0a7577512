#pragma once

#include <array>
#include <cstdint>
#include <span>

// The sizes of Tezra symbols and what each holds. docs/tezra.md describes the format.

namespace glyphor::tezra {

enum class Shape { Square, Rectangular };
enum class EccLevel { L, M, Q, H, S };

// Level S follows every codeword with two filler modules.
constexpr int ModulesPerCodeword(EccLevel level) {
    return level == EccLevel::S ? 10 : 8;
}

// The count fields of the numeric, the alphanumeric, the byte and the double-byte modes.
constexpr int kCountFields = 4;
constexpr int kFullIndicatorWidth = 4;

struct Version {
    struct Blocks {
        int count;  // 0 where the version lacks the level
        int checkCodewords;
    };

    int number;
    int rows;
    int columns;
    int dataModules;
    std::array<int, kCountFields> countWidths;  // 0 where the version lacks the mode
    std::array<Blocks, 5> blocks;               // by level
    int ringSpacing;                            // of the alignment rings of a large square

    constexpr bool IsSquare() const { return rows == columns; }
    constexpr int IndicatorWidth() const { return number <= 2 ? number : kFullIndicatorWidth; }
    constexpr bool HasInformation() const { return rows >= 31 || columns >= 59; }
    // The side, in modules, of a unit of the finder, the timing, the corner rings and the information.
    constexpr int Scale() const { return number >= 46 ? 2 : 1; }
};

// From number 1 up.
std::span<const Version> VersionsOf(Shape shape);

// All zero where the version lacks the level.
struct Capacity {
    int dataCodewords = 0;
    int dataBits = 0;  // the modules may run out inside the last data codeword
    int blocks = 0;
    int checkCodewords = 0;  // of each block
    int lastFillers = 0;     // the filler modules of the last data codeword
};

Capacity CapacityOf(const Version& version, EccLevel level);

constexpr int kMaxCodewords = 21'315;

}  // namespace glyphor::tezra
