#include "symbology/maxicode/maxicode_renderer.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "symbology/drawing/ink.h"
#include "symbology/drawing/recording.h"
#include "symbology/drawing/turned_matrix.h"
#include "symbology/maxicode/maxicode_encoder.h"

namespace glyphor {
namespace {

// The hexagon stands on a point in every orientation: two halves across and four quarters down.
struct Hexagon {
    explicit Hexagon(const MaxiCodePicture& picture)
        : half((picture.RowPitch() + picture.CellAdjust + 1) / 2), quarter(std::lround(double(half) / 1.732)) {}

    // What its outline covers, a dot beyond the box at the right and at the bottom.
    Extent Inked() const { return {2 * half + 1, 4 * quarter + 1}; }

    Dots half;
    Dots quarter;
};

// `corner` is that of the box around the hexagon.
void DrawMaxiCodeHexagon(HDC dc, Point corner, const Hexagon& hexagon) {
    const auto at = [&](int halves, int quarters) {
        return Point{corner.x + halves * hexagon.half, corner.y + quarters * hexagon.quarter}.Logical();
    };
    const std::array vertices = {at(1, 0), at(2, 1), at(2, 3), at(1, 4), at(0, 3), at(0, 1)};
    Polygon(dc, vertices.data(), vertices.size());
}

// A place given along and across the symbol's rows, from the corner inside the quiet zone.
Point Place(const MaxiCodePicture& picture, Dots along, Dots across) {
    const Extent offset = Extent{along, across}.Turned(picture.Rotate);
    return {picture.Margin() + offset.width, picture.Margin() + offset.height};
}

void DrawModules(HDC dc, const MaxiCodePicture& picture, const TurnedMatrix& grid) {
    const Ink ink(dc, picture.Foreground());
    const Dots oddRowShift = (grid.columnsReversed ? -picture.CellPitch : picture.CellPitch) / 2;
    const Hexagon hexagon(picture);
    for (int row = 0; row < MaxiCodeGrid::kRows; ++row) {
        for (int column = 0; column < MaxiCodeGrid::kColumns; ++column) {
            if (!(grid.transposed ? grid.IsDark(column, row) : grid.IsDark(row, column))) continue;
            const Point corner =
                Place(picture, column * picture.CellPitch + row % 2 * oddRowShift, row * picture.RowPitch());
            DrawMaxiCodeHexagon(dc, corner, hexagon);
        }
    }
}

Point BullseyeCentre(const MaxiCodePicture& picture, const TurnedMatrix& grid) {
    const auto halves = [&](int count, Dots pitch) { return (count * pitch + 1) / 2 + picture.CellAdjust / 2; };
    const Dots spaceBesideHexagon = 12 * picture.CellPitch / 88;
    return Place(picture, halves(grid.columnsReversed ? 31 : 29, picture.CellPitch) - spaceBesideHexagon / 2,
                 halves(MaxiCodeGrid::kRows, picture.RowPitch()));
}

void DrawMaxiCodeBullseye(HDC dc, const MaxiCodePicture& picture, Point centre) {
    const Extent step{67 * picture.CellPitch / 44, 67 * picture.RowPitch() / 38};
    const Extent outer{(354 * picture.CellPitch + 22) / 44 + picture.CellAdjust,
                       (354 * picture.RowPitch() + 19) / 38 + picture.CellAdjust};
    const Ink ink(dc, picture.Foreground(), (step.width + 2 * picture.CellAdjust) / 2);
    for (int ring = 0; ring < 3; ++ring) {
        const Extent radius{(outer.width - 2 * ring * step.width) / 2, (outer.height - 2 * ring * step.height) / 2};
        const auto [left, top] = Point{centre.x - radius.width, centre.y - radius.height}.Logical();
        const auto [right, bottom] = Point{centre.x + radius.width, centre.y + radius.height}.Logical();
        const int middle = ToGdi(centre.x);
        Arc(dc, left, top, right, bottom, middle, top, middle, bottom);
        Arc(dc, left, top, right, bottom, middle, bottom, middle, top);
    }
}

}  // namespace

// The points of the last row and the outlines reach beyond the rows. Where the quiet zone is too narrow to hold them,
// as when there is none, the picture grows, so that every hexagon is whole. No hexagon lies farther out than one in
// the last place of the last row would, in any orientation.
Extent MaxiCodePicture::Size() const {
    Extent upright = PictureOf({MaxiCodeGrid::kColumns, 0});
    upright.height += MaxiCodeGrid::kRows * RowPitch();
    const Extent picture = upright.Turned(Rotate);
    const Point last = Place(*this, (MaxiCodeGrid::kColumns - 1) * CellPitch, (MaxiCodeGrid::kRows - 1) * RowPitch());
    const Extent inked = Hexagon(*this).Inked();
    return {std::max(picture.width, last.x + inked.width), std::max(picture.height, last.y + inked.height)};
}

void DrawMaxiCode(CDC& dc, const MaxiCodePicture& picture) {
    if (picture.CellPitch == 0) return;
    FillBackground(dc, picture, picture.Size());
    const TurnedMatrix grid = RotateBitmap(MaxiCodeGrid::In(picture.grid), picture.Rotate, picture.Mirror);
    DrawModules(dc, picture, grid);
    DrawMaxiCodeBullseye(dc, picture, BullseyeCentre(picture, grid));
}

MetaFile CreateMaxiCodeMetaFile(HDC reference, const MaxiCodePicture& picture) {
    return RecordMetaFile(reference, picture.Size(), [&](CDC& dc) { DrawMaxiCode(dc, picture); });
}

EnhMetaFile CreateMaxiCodeEnhMetaFile(HDC reference, const MaxiCodePicture& picture) {
    return RecordEnhMetaFile(reference, picture.Size(), picture.CellUnit, [&](CDC& dc) { DrawMaxiCode(dc, picture); });
}

}  // namespace glyphor
