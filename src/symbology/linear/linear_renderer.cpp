/*
 * Draws an element list as bars on a background, in any of the quarter turns, with its text and,
 * for one ITF variant, a frame. DrawLinear measures the elements first, centres them with the
 * result, and then paints background, bars and text in that order. Measuring and drawing both take
 * their widths from AdjustedWidth, so they agree on the length. The metafile functions record the
 * same DrawLinear call.
 */
#include "symbology/linear/linear_renderer.h"

#include "symbology/common/element.h"
#include "symbology/drawing/ink.h"
#include "symbology/drawing/recording.h"
#include "symbology/linear/linear_encoder.h"

namespace glyphor {
namespace {

// A bar gains at its trailing edge what the next space loses, so every bar still begins in its place.
Dots AdjustedWidth(const Look& look, uint8_t element, Dots wideWidth) {
    // With a CellAdjust of 1, a bar of 6 dots becomes 7 and a space of 6 becomes 5, so the pair
    // still takes 12.
    return WidthOf(element, int(look.CellPitch), int(wideWidth)) +
           (IsBar(element) ? look.CellAdjust : -look.CellAdjust);
}

// With the bearer bars, if the symbol has them, around the strip that its bars stand in.
void DrawLinearBackground(HDC dc, const SymbolDrawRecord& record, const TurnedFrame& frame, Dots across, Dots height) {
    FillBackground(dc, record, record.picture);
    if (LinearEncoderId(record.Type) != LinearEncoderId::ItfBearerBars) return;
    const Ink ink(dc, record.Foreground(), record.picture);
    const Dots thickness = kBearerModules * record.CellPitch;
    // The frame spans the whole width of the picture, not just the length of the bars, which are
    // centred inside it.
    const Dots length = frame.upright.width;
    ink.Fill(frame.Bar(0, across, length, thickness));
    // Set back by its own thickness to end with the strip: at a pitch of 2 it is 10 dots thick and
    // starts 90 dots into a strip of 100.
    ink.Fill(frame.Bar(0, across + height - thickness, length, thickness));
    ink.Fill(frame.Bar(0, across, thickness, height));
    ink.Fill(frame.Bar(length - thickness, across, thickness, height));
}

}  // namespace

Dots MeasureLinear(const Look& look, ConstSymbolBlock elements, Dots wideWidth) {
    Dots length = 0;
    for (const uint8_t element : elements) length += AdjustedWidth(look, element, wideWidth);
    return length;
}

void DrawLinearBars(const Ink& ink, const Look& look, ConstSymbolBlock elements, Dots wideWidth, const Box& strip) {
    const TurnedFrame frame{.quarterTurns = look.Rotate};
    Dots along = strip.corner.x;
    for (size_t i = 0; i < elements.size(); ++i) {
        // A symbol whose rows run backwards is drawn from its last element to its first, while
        // `along` still grows.
        const uint8_t element = elements[frame.RowsRunBackwards() ? elements.size() - 1 - i : i];
        const Dots width = AdjustedWidth(look, element, wideWidth);
        if (IsBar(element)) ink.Fill(frame.Bar(along, strip.corner.y, width, strip.extent.height));
        along += width;
    }
}

void DrawLinear(CDC& dc, const SymbolDrawRecord& record) {
    if (record.CellPitch == 0) return;
    const TurnedFrame frame{record.picture.Turned(record.Rotate), record.Rotate};
    // The low half of SizeWord is the number of elements, so the end byte is not drawn.
    const ConstSymbolBlock elements = record.Symbol.first(record.SizeWord.low);
    // The text takes its band from the height, but one dot is left for the bars even where the
    // band is higher than the picture.
    const Extent bars{MeasureLinear(record, elements, record.WideWidth),
                      std::max<Dots>(frame.upright.height - record.TextBand(dc, record.DisplayText), 1)};
    // Bars of 81 dots in a width of 100 leave 9 dots before them and 10 after.
    const Point corner{(frame.upright.width - bars.width) / 2, frame.StripStart(0, bars.height)};

    DrawLinearBackground(dc, record, frame, corner.y, bars.height);
    DrawLinearBars(Ink(dc, record.Foreground(), record.picture), record, elements, record.WideWidth, {corner, bars});
    record.DrawTextUnder(dc, frame, bars.height);
}

MetaFile CreateLinearMetaFile(HDC reference, const SymbolDrawRecord& record) {
    return RecordMetaFile(reference, record.picture, [&](CDC& dc) { DrawLinear(dc, record); });
}

EnhMetaFile CreateLinearEnhMetaFile(HDC reference, const SymbolDrawRecord& record) {
    return RecordEnhMetaFile(reference, record.picture, record.CellUnit, [&](CDC& dc) { DrawLinear(dc, record); });
}

}  // namespace glyphor
