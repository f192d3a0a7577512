#pragma once

#include "symbology/drawing/ink.h"
#include "symbology/drawing/turned_matrix.h"

namespace glyphor {

// The values of DivDraw.
enum class SeriesLayout : int16_t { OneSymbol, SideBySide, Stacked };

// Symbols of one size in a line. Each is turned in its place; the line itself is not.
struct MatrixSeries {
    PackedModuleMatrix first;
    SeriesLayout layout = SeriesLayout::OneSymbol;
    int count = 1;
    Dots gap = 0;  // in modules

    Extent Modules(int rotate) const;
    size_t ByteCount() const { return count * first.ByteCount(); }
};

// What the QR Code and Tezra renderers are told.
struct MatrixDrawRecord : Look {
    SymbolSizeWord SizeWord;
    SeriesLayout DivDraw = SeriesLayout::OneSymbol;
    int DivQZone = 0;
    int Divide2 = 1;
    Dots extraDot = 0;  // added to every dark area, to close the seams that a coarse screen would show

    MatrixSeries SeriesOf(const PackedModuleMatrix& first) const {
        return {first, DivDraw, DivDraw == SeriesLayout::OneSymbol ? 1 : Divide2, DivQZone};
    }
};

// Square modules on their background. The cell adjustment moves only the edges that face light.
class MatrixPicture {
public:
    MatrixPicture(const Look& look, const MatrixSeries& series, Dots extraDot = 0)
        : look_(look), series_(series), extraDot_(extraDot) {}

    const MatrixSeries& Series() const { return series_; }
    Extent Size() const { return look_.PictureOf(series_.Modules(look_.Rotate)); }

    void Draw(CDC& dc) const;
    MetaFile CreateMetaFile(HDC reference) const;
    EnhMetaFile CreateEnhMetaFile(HDC reference) const;

private:
    Look look_;
    MatrixSeries series_;
    Dots extraDot_;
};

// How the rows of a PDF417 symbol or a composite's 2D component are drawn.
struct StackedRows {
    Dots along;  // where they begin, from the turned picture's top left corner
    Dots across;
    Dots rowHeight;
    Dots widening;  // of each bar
};

void FillStackedRows(const Ink& ink, const Look& look, const PackedModuleMatrix& matrix, const StackedRows& rows);

}  // namespace glyphor
