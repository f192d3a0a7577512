/*
 * Draws a stored DataBar block on a device context, directly or within a metafile of either kind.
 * The bars are measured in modules, scaled to dots and centred in the turned picture, then filled
 * run by run, with a frame mapping along and across to the real axes. The background has to go
 * first, since it would cover the bars, and the text comes last, placed by their height.
 */
#include "symbology/databar/databar_renderer.h"

#include "symbology/drawing/recording.h"

namespace glyphor {
namespace {

// Symbol rows stand at multiples of the separator count plus one: with three separators these are
// rows 0, 4, 8; with none, every row is one.
bool IsSeparator(DataBarModel model, int row) {
    return row % (GetDataBarSeparatorRows(model) + 1) != 0;
}

// The two rows of a Stacked symbol share the height, five to seven.
Dots SymbolRowHeight(DataBarModel model, int row, Dots height) {
    if (model != DataBarModel::Stacked) return height;
    const Dots upper = 5 * height / 12;
    // The lower row takes what the division drops, so the two always add up: 26 dots give 10 and
    // 16.
    return row == 0 ? upper : height - upper;
}

Extent BarsOf(const SymbolDrawRecord& record) {
    const ModuleExtent modules =
        MeasureDataBar(DataBarModel(record.Type), DataBarBlock(record.Symbol), record.RssHeight);
    return {modules.width * record.CellPitch, modules.height * record.CellPitch};
}

}  // namespace

void FillRuns(const Ink& ink, const Look& look, const FlippedRow& row, const RunStrip& strip) {
    const TurnedFrame frame{.quarterTurns = look.Rotate};
    Dots along = strip.along;
    for (const auto& [dark, modules] : row.runs) {
        const Dots width = modules * look.CellPitch;
        if (dark) ink.Fill(frame.Bar(along, strip.across, width + strip.widening, strip.height));
        // What a dark run gains, the light run behind it loses, so later bars keep their places:
        // at a pitch of 10 and an adjustment of 2, a bar of 12 and a space of 8 still make 20.
        along += width + (dark ? strip.advance : -strip.advance);
    }
}

void DrawDataBarBars(const Ink& ink, const Look& look, DataBarModel model, DataBarBlock block, int rssHeight,
                     Point corner) {
    const int width = MeasureDataBar(model, block, rssHeight).width;
    Dots across = corner.y;
    for (const FlippedRow& row : FlipDataBarRuns(look.Rotate, look.Mirror, block.Runs(), width)) {
        // A separator is the negative of its neighbour, and so is its adjustment.
        const bool separator = IsSeparator(model, row.number);
        const Dots height = separator ? look.CellPitch : SymbolRowHeight(model, row.number, rssHeight * look.CellPitch);
        const Dots adjustment = separator ? -look.CellAdjust : look.CellAdjust;
        FillRuns(ink, look, row, {corner.x, across, height, adjustment, adjustment});
        across += height;
    }
}

void DrawDataBar(CDC& dc, const SymbolDrawRecord& record) {
    if (record.CellPitch == 0) return;
    const Extent bars = BarsOf(record);
    const TurnedFrame frame{record.picture.Turned(record.Rotate), record.Rotate};
    FillBackground(dc, record, record.picture);
    DrawDataBarBars(Ink(dc, record.Foreground(), record.picture), record, DataBarModel(record.Type),
                    DataBarBlock(record.Symbol), record.RssHeight,
                    {(frame.upright.width - bars.width) / 2, frame.StripStart(0, bars.height)});
    record.DrawTextUnder(dc, frame, bars.height);
}

MetaFile CreateDataBarMetaFile(HDC reference, const SymbolDrawRecord& record) {
    return RecordMetaFile(reference, record.picture, [&](CDC& dc) { DrawDataBar(dc, record); });
}

EnhMetaFile CreateDataBarEnhMetaFile(HDC reference, const SymbolDrawRecord& record) {
    return RecordEnhMetaFile(reference, record.picture, record.CellUnit, [&](CDC& dc) { DrawDataBar(dc, record); });
}

}  // namespace glyphor
