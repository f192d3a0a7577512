/*
 * Paints a DataBar block as pixels. Its runs are flipped into rows of light and dark runs; a first
 * pass over the rows adds up their heights to size the image, and a second darkens the dark runs.
 */
#include "support/databar_image.h"

namespace glyphor::test {

Image ImageOf(DataBarModel model, DataBarBlock block) {
    constexpr int kModule = 2;     // pixels
    constexpr int kRowHeight = 8;  // modules
    constexpr int kQuietZone = 10;
    const int separators = GetDataBarSeparatorRows(model);
    const int width = RowWidth(block.Runs().FirstRow());
    const std::vector<FlippedRow> rows = FlipDataBarRuns(0, false, block.Runs(), width);
    // Rows between the tall ones are separators, one module high: with 3 of them, rows 0, 4 and 8
    // are tall.
    const auto heightOf = [&](const FlippedRow& row) { return row.number % (separators + 1) == 0 ? kRowHeight : 1; };

    int height = 0;
    for (const FlippedRow& row : rows) height += heightOf(row);
    Image image((width + 2 * kQuietZone) * kModule, (height + 2 * kQuietZone) * kModule);
    int y = kQuietZone;
    for (const FlippedRow& row : rows) {
        int x = kQuietZone;
        for (const FlippedRow::Run& run : row.runs) {
            if (run.dark) image.Darken(x * kModule, y * kModule, run.width * kModule, heightOf(row) * kModule);
            x += run.width;
        }
        y += heightOf(row);
    }
    return image;
}

}  // namespace glyphor::test
