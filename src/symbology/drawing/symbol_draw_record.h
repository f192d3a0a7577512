#pragma once

#include <string_view>

#include "symbology/common/symbol.h"
#include "symbology/drawing/text_drawing.h"

namespace glyphor {

enum class TextStyle { None, DefaultFace, UserFont };

// What the linear, DataBar and composite renderers are told. It refers to the control, and lasts for one drawing.
struct SymbolDrawRecord : Look {
    int Type = 0;  // the linear encoder's id, RssModel or CompositeModel
    ConstSymbolBlock Symbol;
    SymbolSizeWord SizeWord;
    Dots WideWidth = 0;  // linear only
    Extent picture;      // as the control reports it
    int RssHeight = 0;   // DataBar and composite, in modules
    int RowHeight = 0;   // of a composite's 2D rows, in modules

    TextStyle TextMode = TextStyle::None;
    Dots TextHeight = 0;  // the band for the default face
    std::string_view HriText;
    const CFontPict* UserFont = nullptr;
    std::string_view DisplayText;  // for the user's font
    Dots TextWidth = 0;            // where that is broken into lines
    bool Dsp2dStr = false;         // a composite also shows the text of its 2D component

    bool HasUserText() const { return TextMode == TextStyle::UserFont; }

    // A picture `along` dots long grows to hold the user's text.
    Dots WidenedForText(Dots along) const { return HasUserText() ? std::max(along, TextWidth) : along; }

    // The room that the text takes under the bars.
    Dots TextBand(const CDC& dc, std::string_view userText) const {
        return HasUserText() ? UserFont->TextBand(dc, TextWidth, userText, CellPitch) : TextHeight;
    }

    // Draws whichever text is asked for under bars that end at `across`.
    void DrawTextUnder(const CDC& dc, const TurnedFrame& frame, Dots across) const {
        if (TextMode == TextStyle::DefaultFace) DrawLinearText(dc, *this, frame, TextHeight, HriText);
        if (HasUserText()) UserFont->DrawString(dc, *this, frame, across + CellPitch, TextWidth, DisplayText);
    }
};

}  // namespace glyphor
