/*
 * Draws the modules of a QR symbol that do not depend on its data. PutFunctionPatterns resets the
 * grid and lays finders and timing, then whatever else the model and version call for; later
 * shapes overwrite earlier ones, so the order of calls matters. PutFormatInfo comes afterwards and
 * may be repeated, since for one version it redraws the same modules. Bits from BchCode are laid
 * lowest first.
 */
#include "symbology/qr/function_patterns.h"

#include "symbology/common/bch.h"

namespace glyphor::qr {
namespace {

constexpr int kFormatLine = 8;
constexpr int kFormatBits = 15;

ModuleArea SquareAround(int row, int column, int radius) {
    return {row - radius, column - radius, 2 * radius + 1, 2 * radius + 1};
}

// A dark square with a light ring one module inside its edge: a finder at radius 3, an alignment pattern at 2.
void PutTarget(ModuleGrid& grid, int row, int column, int radius) {
    // Drawn from the outside in, each square covering the middle of the last: radius 3 gives sides
    // of 7, 5 and 3 modules, radius 2 gives 5, 3 and 1.
    grid.Draw(SquareAround(row, column, radius), true);
    grid.Draw(SquareAround(row, column, radius - 1), false);
    grid.Draw(SquareAround(row, column, radius - 2), true);
}

void PutTiming(ModuleGrid& grid, int line, int end) {
    for (int i = 8; i < end; ++i) {
        grid.Draw(line, i, i % 2 == 0);
        grid.Draw(i, line, i % 2 == 0);
    }
}

// The light area under a finder is its separator, and the room for the format information.
void PutUpperLeftFinder(ModuleGrid& grid) {
    grid.Draw({0, 0, 9, 9}, false);
    PutTarget(grid, 3, 3, 3);
}

void PutOtherFinders(ModuleGrid& grid, int size) {
    grid.Draw({0, size - 8, 9, 8}, false);
    PutTarget(grid, 3, size - 4, 3);
    grid.Draw({size - 8, 0, 8, 9}, false);
    PutTarget(grid, size - 4, 3, 3);
    // This module stays dark under all format bits, because PutFormatInfo starts its copy in this
    // column one row lower. It must follow the light area, which covers it.
    grid.Draw(size - 8, kFormatLine, true);
}

// The centres are those of ISO/IEC 18004: evenly spaced from the far edge, and one more on each timing pattern.
void PutAlignmentPatterns(ModuleGrid& grid, int size) {
    // Version 7 has size 45: count is 31 / 28 + 1 = 2, step is (60 / 2 + 1) / 4 * 2 + 2 = 16, and
    // the centres are 38 and 22.
    const int count = (size - 14) / 28 + 1;
    const int step = ((2 * (size - count) - 26) / count + 1) / 4 * 2 + 2;
    const int last = size - 7;
    for (int i = 0; i < count; ++i) {
        const int centre = last - i * step;
        for (int j = 0; j < count; ++j) PutTarget(grid, centre, last - j * step, 2);
        // On the timing lines this centre would fall on the upper right and lower left finders.
        if (centre == last) continue;
        PutTarget(grid, centre, kTimingLine, 2);
        PutTarget(grid, kTimingLine, centre, 2);
    }
}

void PutVersionInfo(ModuleGrid& grid, Version version) {
    const uint32_t bits = BchCode(version.number, kVersionGenerator);
    for (int i = 0; i < 18; ++i) {
        // The bits fill a block of 6 by 3 beside the upper right finder, and its transposed copy
        // above the lower left one.
        const int along = i / 3, across = version.Size() - 11 + i % 3;
        grid.Draw(along, across, bits >> i & 1);
        grid.Draw(across, along, bits >> i & 1);
    }
}

// Model 1 marks its lower right corner, and every other codeword's place along the two edges that meet there.
void PutExtensionPatterns(ModuleGrid& grid, int size) {
    grid.Draw({size - 2, size - 2, 2, 2}, false);
    grid.Draw(size - 1, size - 1, true);
    // Size 25 gives one stretch, 13 to 16; size 21 would start at 9 and gets none.
    for (int start = size - 12; start >= 10; start -= 8) {
        for (const int line : {size - 2, size - 1}) {
            grid.Draw({start, line, 4, 1}, line == size - 1);
            grid.Draw({line, start, 1, 4}, line == size - 1);
        }
    }
}

void PutMicroFormatInfo(ModuleGrid& grid, Version version, EccLevel level, int mask) {
    constexpr int kFirstSymbolNumbers[] = {0, 1, 3, 5};
    // Version 4 at level Q gives 5 + 2 = 7, which just fits the three bits above the mask.
    const int symbolNumber = kFirstSymbolNumbers[version.number - 1] + int(level);
    const uint32_t bits = BchCode(symbolNumber << 2 | mask, kFormatGenerator) ^ 0x4445;
    for (int i = 0; i < 8; ++i) grid.Draw(i + 1, kFormatLine, bits >> i & 1);
    for (int i = 8; i < kFormatBits; ++i) grid.Draw(kFormatLine, kFormatBits - i, bits >> i & 1);
}

}  // namespace

void PutFunctionPatterns(ModuleGrid& grid, Version version) {
    const int size = version.Size();
    grid.Reset(size, size);
    PutUpperLeftFinder(grid);
    if (version.IsMicro()) return PutTiming(grid, 0, size);

    PutOtherFinders(grid, size);
    // Position 8 lies in the light area of the upper left finder, so the timing pattern has to be
    // drawn after it.
    PutTiming(grid, kTimingLine, size - 8);
    if (version.model == Model::One) return PutExtensionPatterns(grid, size);

    if (version.number >= 2) PutAlignmentPatterns(grid, size);
    if (version.number >= 7) PutVersionInfo(grid, version);
}

void PutFormatInfo(ModuleGrid& grid, Version version, EccLevel level, int mask) {
    if (version.IsMicro()) return PutMicroFormatInfo(grid, version, level, mask);

    constexpr int kLevelIndicators[] = {0b01, 0b00, 0b11, 0b10};
    const uint32_t modelMask = version.model == Model::One ? 0x2825 : kFormatMask;
    const uint32_t bits = BchCode(kLevelIndicators[int(level)] << 3 | mask, kFormatGenerator) ^ modelMask;
    // Steps over the timing line: 5 stays 5, 6 becomes 7 and 7 becomes 8.
    const auto pastTiming = [](int position) { return position < kTimingLine ? position : position + 1; };
    for (int i = 0; i < 8; ++i) {
        grid.Draw(pastTiming(i), kFormatLine, bits >> i & 1);
        grid.Draw(kFormatLine, version.Size() - 1 - i, bits >> i & 1);
    }
    for (int i = 8; i < kFormatBits; ++i) {
        grid.Draw(kFormatLine, pastTiming(kFormatBits - 1 - i), bits >> i & 1);
        grid.Draw(version.Size() - kFormatBits + i, kFormatLine, bits >> i & 1);
    }
}

}  // namespace glyphor::qr
