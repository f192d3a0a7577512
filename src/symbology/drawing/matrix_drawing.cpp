/*
 * Draws module matrices as filled boxes, one for each run of like modules in a row instead of one
 * for each module. MatrixPicture paints the background, then turns each symbol of the series and
 * steps its origin along the line; the metafile methods record that same drawing. FillStackedRows
 * serves symbols with rows of their own height: it keeps the rows as rows and lets TurnedFrame
 * turn each bar.
 */
#include "symbology/drawing/matrix_drawing.h"

#include "symbology/drawing/recording.h"

namespace glyphor {
namespace {

// A dark module is an edge when the one below it is light.
enum class Module { Light, Inner, Edge };

// Calls `fill(kind, first, end)` for each run of like modules in a row. The last `kindAt` asked for is `columns`.
void ForEachRun(int columns, auto kindAt, auto fill) {
    // The run still open at `columns` is closed whatever `kindAt` says there. Light, dark, dark
    // gives (0, 1) and (1, 3).
    int first = 0;
    auto kind = kindAt(0);
    for (int column = 1; column <= columns; ++column) {
        const auto next = kindAt(column);
        if (next == kind && column < columns) continue;
        fill(kind, first, column);
        first = column;
        kind = next;
    }
}

// Dark areas overlap their dark neighbours by a dot, so that no seam shows between them.
void FillRow(const Ink& ink, const Look& look, const TurnedMatrix& matrix, int row, Point origin, Dots extraDot) {
    // Asks the matrix for one row and one column past its last, where the neighbours of the outer
    // modules would be.
    const auto kindAt = [&](int column) {
        if (column < 0 || !matrix.IsDark(row, column)) return Module::Light;
        return matrix.IsDark(row + 1, column) ? Module::Inner : Module::Edge;
    };
    ForEachRun(matrix.Columns(), kindAt, [&](Module kind, int first, int end) {
        if (kind == Module::Light) return;
        const bool edge = kind == Module::Edge;
        // An inner run ends at the adjusted edge, so an edge run after it must start a dot before
        // that. With pitch 10 and adjustment -2, an inner module in column 0 spans 0 to 8, and an
        // edge module in column 1 spans 7 to 18. The other way round, the edge run ends at 11 and
        // the inner one starts at 10.
        const Dots left = first * look.CellPitch + (kindAt(first - 1) == Module::Inner ? look.CellAdjust - 1 : 0);
        const Dots right = end * look.CellPitch + (edge && kindAt(end) == Module::Inner ? 1 : look.CellAdjust);
        const Dots height = look.CellPitch + (edge ? look.CellAdjust : 1);
        ink.Fill({{origin.x + left, origin.y + row * look.CellPitch}, {right - left + extraDot, height + extraDot}});
    });
}

// From one symbol of the series to the next, in modules.
Point StepOf(const MatrixSeries& series, Extent symbol) {
    // OneSymbol takes the sideways step too, which counts for nothing while `count` is 1.
    return series.layout == SeriesLayout::Stacked ? Point{0, symbol.height + series.gap}
                                                  : Point{symbol.width + series.gap, 0};
}

Extent SymbolModules(const MatrixSeries& series, int rotate) {
    return Extent{series.first.columns, series.first.rows}.Turned(rotate);
}

}  // namespace

Extent MatrixSeries::Modules(int rotate) const {
    const Extent symbol = SymbolModules(*this, rotate);
    const Point step = StepOf(*this, symbol);
    // Gaps lie only between symbols: three of 21 modules with a gap of 4 measure 21 + 2 * 25 = 71
    // along the line.
    return {symbol.width + (count - 1) * step.x, symbol.height + (count - 1) * step.y};
}

void MatrixPicture::Draw(CDC& dc) const {
    if (look_.CellPitch == 0) return;
    FillBackground(dc, look_, Size());
    const Ink ink(dc, look_.Foreground());
    // The step comes from the turned symbol, as Size() does, so a rectangular symbol keeps its gap
    // after a quarter turn.
    const Point step = StepOf(series_, SymbolModules(series_, look_.Rotate));
    for (int index = 0; index < series_.count; ++index) {
        const TurnedMatrix matrix = RotateBitmap(series_.first.InSeries(index), look_.Rotate, look_.Mirror);
        const Point origin{look_.Margin() + index * step.x * look_.CellPitch,
                           look_.Margin() + index * step.y * look_.CellPitch};
        for (int row = 0; row < matrix.Rows(); ++row) FillRow(ink, look_, matrix, row, origin, extraDot_);
    }
}

MetaFile MatrixPicture::CreateMetaFile(HDC reference) const {
    // The result is null when the picture exceeds the reach that the recording allows.
    return RecordMetaFile(reference, Size(), [&](CDC& dc) { Draw(dc); });
}

EnhMetaFile MatrixPicture::CreateEnhMetaFile(HDC reference) const {
    return RecordEnhMetaFile(reference, Size(), look_.CellUnit, [&](CDC& dc) { Draw(dc); });
}

void FillStackedRows(const Ink& ink, const Look& look, const PackedModuleMatrix& matrix, const StackedRows& rows) {
    const TurnedMatrix flipped = FlipPackedRows(matrix, look.Rotate, look.Mirror);
    // `upright` stays empty because Bar needs only the turn; the frame's other methods would need
    // the real extent.
    const TurnedFrame frame{.quarterTurns = look.Rotate};
    for (int row = 0; row < matrix.rows; ++row) {
        const auto isDark = [&](int column) { return flipped.IsDark(row, column); };
        ForEachRun(matrix.columns, isDark, [&](bool dark, int first, int end) {
            if (!dark) return;
            // After one quarter turn, a bar at along 30 and across 12, 20 long and 6 thick,
            // becomes a box at (12, 30), 6 wide and 20 high.
            ink.Fill(frame.Bar(rows.along + first * look.CellPitch, rows.across + row * rows.rowHeight,
                               (end - first) * look.CellPitch + rows.widening, rows.rowHeight));
        });
    }
}

}  // namespace glyphor
