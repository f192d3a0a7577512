#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "symbology/drawing/look.h"

// The human-readable text of linear, DataBar and composite symbols. Its bytes are in the ANSI code page.

namespace glyphor {

// DefaultFaceName is shared by all controls.
void SetDefaultFaceName(std::string_view face);

// The description of a font of that face, cut to fit, whose angle turns with the picture's y axis.
LOGFONTA DescribeFont(std::string_view face, Dots height);

// Spreads the text evenly between the quiet zones, a byte to a cell, in a band at the foot of the frame.
void DrawLinearText(HDC dc, const Look& look, const TurnedFrame& frame, Dots band, std::string_view text);

// Text in the user's font, in centred lines. Every single-byte character counts as wide as an "A".
class CFontPict {
public:
    void SetFont(LOGFONTA description, int rotate);

    // The height of the text when it is broken at line ends, and wherever it would be wider than `width`.
    Dots MeasureString(const CDC& dc, Dots width, std::string_view text) const;

    // The room that the text takes under bars of that pitch: it has a module above it and one below.
    Dots TextBand(const CDC& dc, Dots width, std::string_view text, Dots pitch) const {
        return MeasureString(dc, width, text) + 2 * pitch;
    }

    // Centres the lines in the frame, from `across` downwards. The text is black or white, by the colour mode.
    void DrawString(const CDC& dc, const Look& look, const TurnedFrame& frame, Dots across, Dots width,
                    std::string_view text) const;

private:
    struct Line {
        std::string_view text;
        Extent extent;
    };

    std::vector<Line> BreakIntoLines(const CDC& dc, Dots width, std::string_view text) const;
    void MeasureCharacters(HDC dc) const;

    CFont font_;
    Dots height_ = 0;  // as it was asked for
    // Measured once for each font, so that sizing and drawing agree whatever they draw on.
    mutable Extent singleByte_;
    mutable Extent doubleByte_;
};

}  // namespace glyphor
