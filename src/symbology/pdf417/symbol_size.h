#pragma once

#include <optional>
#include <span>

#include "symbology/pdf417/pdf417_encoder.h"

namespace glyphor::pdf417 {

constexpr int kMaxColumns = 30;
constexpr int kMinRows = 3;
constexpr int kMaxRows = 90;

// These models have row addresses and a table of sizes. The others have row indicators, a length descriptor and
// error-correction levels.
constexpr bool IsMicro(Pdf417Model model) {
    return model == Pdf417Model::Micro || model == Pdf417Model::CcA || model == Pdf417Model::CcB;
}

// The numbers, from 0, of a row's address patterns.
struct RowAddresses {
    int left = 0;
    int centre = 0;
    int right = 0;
};

struct SymbolSize {
    int columns = 0;
    int rows = 0;
    int dataCodewords = 0;  // all but those of the error correction
    RowAddresses firstRow;

    constexpr int Codewords() const { return columns * rows; }
    constexpr int EccCodewords() const { return Codewords() - dataCodewords; }
};

// The sizes of a model that IsMicro, by columns and then by rows.
std::span<const SymbolSize> SizeTable(Pdf417Model model);

// The level that was asked for, or else the least that ISO/IEC 15438 recommends.
int ChooseEccLevel(int eccSetting, int dataCodewords);

// Empty when no size that the layout allows holds the data.
std::optional<SymbolSize> ChooseSize(Pdf417Model model, const Pdf417OptionWord& layout, int dataCodewords,
                                     int eccLevel);

}  // namespace glyphor::pdf417
