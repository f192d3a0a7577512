#include "symbology/databar/composite_renderer.h"

#include "symbology/databar/composite_block.h"
#include "symbology/databar/composite_model.h"
#include "symbology/databar/databar_renderer.h"
#include "symbology/drawing/matrix_drawing.h"
#include "symbology/drawing/recording.h"
#include "symbology/linear/linear_renderer.h"

namespace glyphor {
namespace {

std::string_view LinearPart(std::string_view text) {
    return text.substr(0, text.find('\r'));
}

std::string_view ComponentPart(std::string_view text) {
    return text.substr(std::min(LinearPart(text).size() + std::string_view("\r\n").size(), text.size()));
}

bool ShowsComponentText(const SymbolDrawRecord& record) {
    return record.HasUserText() && record.Dsp2dStr;
}

Extent BarsOf(const SymbolDrawRecord& record) {
    const CompositeSymbolBlock block(record.Symbol);
    const ModuleExtent modules = MeasureComposite(record.Type, block, record.RssHeight, record.RowHeight);
    return {modules.width * record.CellPitch, modules.height * record.CellPitch};
}

// Where the parts of the symbol and its texts are laid out. The picture that the control reports, which the background
// fills and nothing leaves, differs in some cases: with the user's text it is wider by the cell adjustment and has room
// for the margins of a 2D component's text that is not shown, and a text a quarter as high as the bars may take a dot
// more.
TurnedFrame LayoutOf(const CDC& dc, const SymbolDrawRecord& record) {
    const Extent bars = BarsOf(record);
    const Dots texts = record.TextBand(dc, MeasuredCompositeText(record.DisplayText, record.Dsp2dStr)) +
                       (ShowsComponentText(record) ? 2 * record.CellPitch : 0);
    return {{record.WidenedForText(bars.width + 2 * record.Margin()), bars.height + texts}, record.Rotate};
}

// Draws the parts of a symbol from the top of the upright picture downwards.
class CompositeDrawing {
public:
    CompositeDrawing(const CDC& dc, const SymbolDrawRecord& record)
        : dc_(dc),
          record_(record),
          block_(record.Symbol),
          layout_(GetCompositeLayout(record.Type, block_, record.RssHeight, record.RowHeight)),
          family_(GetCompositeFamily(record.Type)),
          frame_(LayoutOf(dc, record)) {}

    void Draw() {
        FillBackground(dc_, record_, record_.picture);
        if (ShowsComponentText(record_)) DrawComponentText();
        DrawComponent({Start(-LinearOffset()), TakeStrip(layout_.componentHeight)});
        DrawSeparator({Start(LinearOffset()), TakeStrip(layout_.separatorHeight)});
        DrawLinearComponent({Start(LinearOffset()), TakeStrip(layout_.linearHeight)});
        DrawLinearComponentText();
    }

private:
    // Of the linear components only DataBar is mirrored, and the separator with it: it stays the complement of the
    // bars beneath it.
    bool LinearIsMirrored() const { return record_.Mirror && family_ == LinearFamily::DataBar; }

    // How many modules after the 2D component the linear one begins.
    int LinearOffset() const {
        return frame_.RowsRunBackwards() != LinearIsMirrored() ? layout_.rightOffset : layout_.leftOffset;
    }

    Ink InkOfBars() const { return Ink(dc_, record_.Foreground(), record_.picture); }

    Dots Start(int offset) const {
        return (frame_.upright.width - BarsOf(record_).width) / 2 + std::max(offset, 0) * record_.CellPitch;
    }

    Dots TakeStrip(int modules) {
        const Dots thickness = modules * record_.CellPitch;
        across_ += thickness;
        return frame_.StripStart(across_ - thickness, thickness);
    }

    void DrawComponentText() {
        const std::string_view text = ComponentPart(record_.DisplayText);
        record_.UserFont->DrawString(dc_, record_, frame_, record_.CellPitch, record_.TextWidth, text);
        across_ += record_.TextBand(dc_, text);
    }

    void DrawComponent(Point corner) const {
        FillStackedRows(InkOfBars(), record_, block_.Component(),
                        {corner.x, corner.y, record_.RowHeight * record_.CellPitch, record_.CellAdjust});
    }

    // Over EAN and UPC it lengthens the guard bars, in three rows that stand out by a module on either side.
    void DrawSeparator(Point corner) const {
        const Ink ink = InkOfBars();
        const Dots pitch = record_.CellPitch, adjust = record_.CellAdjust;
        const bool guards = family_ == LinearFamily::EanUpc;
        RunStrip strip = guards ? RunStrip{corner.x - pitch, corner.y, 2 * pitch, adjust, adjust}
                                : RunStrip{corner.x + adjust, corner.y, pitch, -adjust, adjust};
        const int width = layout_.linearWidth + (guards ? 2 : 0);
        for (const FlippedRow& row : FlipDataBarRuns(record_.Rotate, LinearIsMirrored(), block_.Separator(), width)) {
            FillRuns(ink, record_, row, strip);
            strip.across += strip.height;
        }
    }

    void DrawLinearComponent(Point corner) const {
        if (family_ == LinearFamily::DataBar) {
            DrawDataBarBars(InkOfBars(), record_, GetCompositeDataBarType(record_.Type), block_.Linear(),
                            record_.RssHeight, corner);
        } else {
            const Extent bars{layout_.linearWidth * record_.CellPitch, layout_.linearHeight * record_.CellPitch};
            DrawLinearBars(InkOfBars(), record_, block_.Linear().Runs().Bytes(), 2 * record_.CellPitch, {corner, bars});
        }
    }

    void DrawLinearComponentText() const {
        SymbolDrawRecord linear = record_;
        linear.HriText = LinearPart(record_.HriText);
        linear.DisplayText = LinearPart(record_.DisplayText);
        linear.DrawTextUnder(dc_, frame_, across_);
    }

    const CDC& dc_;
    const SymbolDrawRecord& record_;
    CompositeSymbolBlock block_;
    CompositeLayout layout_;
    LinearFamily family_;
    TurnedFrame frame_;
    Dots across_ = 0;
};

}  // namespace

std::string_view MeasuredCompositeText(std::string_view text, bool withComponent) {
    return withComponent ? text : LinearPart(text);
}

void DrawComposite(CDC& dc, const SymbolDrawRecord& record) {
    if (record.CellPitch != 0) CompositeDrawing(dc, record).Draw();
}

MetaFile CreateCompositeMetaFile(HDC reference, const SymbolDrawRecord& record) {
    return RecordMetaFile(reference, record.picture, [&](CDC& dc) { DrawComposite(dc, record); });
}

EnhMetaFile CreateCompositeEnhMetaFile(HDC reference, const SymbolDrawRecord& record) {
    return RecordEnhMetaFile(reference, record.picture, record.CellUnit, [&](CDC& dc) { DrawComposite(dc, record); });
}

}  // namespace glyphor
