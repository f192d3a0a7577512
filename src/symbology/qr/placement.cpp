#include "symbology/qr/placement.h"

#include "symbology/qr/function_patterns.h"

namespace glyphor::qr {
namespace {

// Lanes of two columns from the right edge, up and down in turn (ISO/IEC 18004). Modules left over stay light.
void PlaceInLanes(ModuleGrid& grid, Model model, std::span<const uint8_t> codewords) {
    const int size = grid.Rows();
    size_t bit = 0;
    const auto place = [&](int row, int column) {
        if (!grid.IsFree(row, column) || bit / 8 == codewords.size()) return;
        grid.PutData(row, column, codewords[bit / 8] << bit % 8 & 0x80);
        ++bit;
    };
    bool upwards = true;
    for (int right = size - 1; right > 0; right -= 2, upwards = !upwards) {
        if (right == kTimingLine && model == Model::Two) --right;
        for (int step = 0; step < size; ++step) {
            const int row = upwards ? size - 1 - step : step;
            place(row, right);
            place(row, right - 1);
        }
    }
}

// Model 1 gives each codeword a rectangle, and stacks these upwards, from the right edge to the left.
class RectanglePlacer {
public:
    RectanglePlacer(ModuleGrid& grid, std::span<const uint8_t> codewords) : grid_(grid), codewords_(codewords) {}

    void PlaceAll() {
        const int last = grid_.Rows() - 1;
        Stack(kTall, last, last, kBelowFinders);
        Stack(kTall, last - 2, last, kBelowFinders);
        Stack(kWide, last - 4, last, kBelowFinders);
        for (int right = last - 8; right > 8; right -= 4) {
            Stack(kWide, right, last, kTimingLine + 1);
            Stack(kWide, right, kTimingLine - 1, 0);
        }
        for (const int right : {8, 5, 3, 1}) Stack(kTall, right, last - 8, kBelowFinders);
    }

private:
    struct Shape {
        int rows;
        int columns;
    };
    static constexpr Shape kTall{4, 2};
    static constexpr Shape kWide{2, 4};
    static constexpr int kBelowFinders = 9;

    void Stack(Shape shape, int right, int bottom, int top) {
        for (; bottom > top; bottom -= shape.rows) {
            const bool isExtensionPattern = !grid_.IsFree(bottom - shape.rows + 1, right);
            if (!isExtensionPattern) Place(shape, right, bottom, codewords_[next_++]);
        }
    }

    // Light bits change nothing, so the first codeword, which begins with four, spares the corner's pattern.
    void Place(Shape shape, int right, int bottom, uint8_t codeword) {
        for (int bit = 0; bit < 8; ++bit) {
            if (codeword << bit & 0x80) grid_.PutData(bottom - bit / shape.columns, right - bit % shape.columns, true);
        }
    }

    ModuleGrid& grid_;
    std::span<const uint8_t> codewords_;
    size_t next_ = 0;
};

}  // namespace

void PlaceCodewords(ModuleGrid& grid, Model model, std::span<const uint8_t> codewords) {
    if (model == Model::One) {
        RectanglePlacer(grid, codewords).PlaceAll();
    } else {
        PlaceInLanes(grid, model, codewords);
    }
}

}  // namespace glyphor::qr
