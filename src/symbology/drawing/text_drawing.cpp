/*
 * Draws the human-readable text of a symbol through GDI, in one of two ways. DrawLinearText sets
 * the shared default face one byte to a cell along the foot of the frame, while CFontPict breaks
 * text in the user's font into centred lines. Both turn the font with the picture, draw nothing
 * when the text is too tall, and write through a TextWriter. MeasureString and DrawString share
 * one line breaker and one pair of measured character sizes, so the room reserved matches what is
 * drawn. SetFont has to come before either, since it clears those sizes.
 */
#include "symbology/drawing/text_drawing.h"

#include "symbology/common/double_byte.h"
#include "symbology/common/shared_state.h"

namespace glyphor {
namespace {

std::string DefaultFaceName = "Arial";

CFont CreateTurnedFont(LOGFONTA description, int rotate) {
    // GDI counts these angles in tenths of a degree, so a `rotate` of 1 gives 900, a quarter turn.
    // Both fields must agree in GDI's compatible graphics mode.
    description.lfEscapement = description.lfOrientation = rotate * 900;
    return CFont(CreateFontIndirectA(&description));
}

CFont CreateDefaultFont(Dots height, Dots width, int rotate) {
    // Held while the name is read, because SetDefaultFaceName may replace the string from another
    // thread.
    const std::lock_guard lock(theSharedStateLock);
    LOGFONTA description = DescribeFont(DefaultFaceName, height);
    description.lfWidth = ToGdi(width);
    return CreateTurnedFont(description, rotate);
}

// A system may make a bitmap of every character, however little of it shows, and that can take gigabytes.
bool IsTooTall(Dots height, const Look& look) {
    constexpr int kMaxInches = 12;  // the tallest bars have a text of ten
    // A negative font height is valid in GDI, where it means the character height without its
    // leading, so only the magnitude counts.
    return std::abs(height) > Dots{kMaxInches} * look.CellUnit;
}

// Writes in one font and colour, and leaves the device context as it was.
class TextWriter {
public:
    TextWriter(HDC dc, HFONT font, COLORREF color, UINT alignment) : dc_(dc), saved_(dc), selected_(dc, font) {
        SetBkMode(dc, TRANSPARENT);
        SetTextColor(dc, color);
        SetTextAlign(dc, alignment | TA_TOP);
    }

    void Write(Point at, std::string_view text) const {
        TextOutA(dc_, at.Logical().x, at.Logical().y, text.data(), int(text.size()));
    }

private:
    HDC dc_;
    // Declared before `selected_`, so the state is saved before the font is selected, and the font
    // is released before the state is restored.
    SavedState saved_;
    Selection selected_;
};

Extent ExtentOfText(HDC dc, std::string_view text) {
    SIZE size{};
    GetTextExtentPoint32A(dc, text.data(), int(text.size()), &size);
    return {size.cx, size.cy};
}

}  // namespace

void SetDefaultFaceName(std::string_view face) {
    const std::lock_guard lock(theSharedStateLock);
    DefaultFaceName = face;
}

LOGFONTA DescribeFont(std::string_view face, Dots height) {
    LOGFONTA description{.lfHeight = ToGdi(height),
                         .lfWeight = FW_NORMAL,
                         .lfCharSet = DEFAULT_CHARSET,
                         .lfClipPrecision = CLIP_LH_ANGLES | CLIP_MASK,
                         .lfQuality = DRAFT_QUALITY};
    // The fields not named above are zero, so stopping one short of the array leaves a terminating
    // null.
    face.copy(description.lfFaceName, LF_FACESIZE - 1);
    return description;
}

void DrawLinearText(HDC dc, const Look& look, const TurnedFrame& frame, Dots band, std::string_view text) {
    // A font of no height would come in the system's default size, and cover the bars.
    if (text.empty() || band <= 0 || IsTooTall(band, look)) return;
    const Dots count = std::ssize(text);
    const Dots room = frame.upright.width - 2 * look.Margin();
    // Characters are four fifths as wide as the smaller of cell and band: a room of 1000 for 10
    // characters and a band of 80 give 4 * 80 / 5 = 64.
    const CFont font = CreateDefaultFont(band, 4 * std::min(room / count, band) / 5, look.Rotate);
    const TextWriter writer(dc, font.get(), look.Foreground(), TA_CENTER);
    for (Dots i = 0; i < count; ++i) {
        // Multiplying before dividing keeps rounding errors from adding up: a room of 1000 for 3
        // characters puts the centres 166, 499 and 832 past the margin.
        const Dots centre = look.Margin() + room / (2 * count) + room * i / count;
        writer.Write(frame.At(centre, frame.upright.height - band), text.substr(i, 1));
    }
}

void CFontPict::SetFont(LOGFONTA description, int rotate) {
    font_ = CreateTurnedFont(description, rotate);
    height_ = description.lfHeight;
    // A zero width marks the sizes as not yet measured, so the next line breaking measures the new
    // font.
    singleByte_ = doubleByte_ = {};
}

void CFontPict::MeasureCharacters(HDC dc) const {
    const Selection selected(dc, font_.get());
    doubleByte_ = ExtentOfText(dc, "\x8A\xBF");
    singleByte_ = ExtentOfText(dc, "A");
}

std::vector<CFontPict::Line> CFontPict::BreakIntoLines(const CDC& dc, Dots width, std::string_view text) const {
    if (singleByte_.width == 0) MeasureCharacters(dc.Attribute());
    std::vector<Line> lines(1);
    for (size_t at = 0; at < text.size();) {
        if (text[at] == '\r' || text[at] == '\n') {
            at += text.substr(at).starts_with("\r\n") ? 2 : 1;
            // An empty line still takes the height of a single-byte character.
            lines.push_back({.extent = {0, singleByte_.height}});
            continue;
        }
        const size_t bytes = IsShiftJisKanji(text[at], ByteAt(text, at + 1)) ? 2 : 1;
        const Extent character = bytes == 2 ? doubleByte_ : singleByte_;
        // With characters 10 wide and a `width` of 25, "ABC" becomes "AB" and "C". A `width` of
        // zero or less breaks at line ends only.
        if (width > 0 && lines.back().extent.width + character.width > width) lines.emplace_back();
        Line& line = lines.back();
        // Widens the view over the caller's text instead of copying, which works because a line's
        // bytes lie directly before `at`.
        line.text = text.substr(at - line.text.size(), line.text.size() + bytes);
        line.extent = {line.extent.width + character.width, std::max(line.extent.height, character.height)};
        at += bytes;
    }
    // Empty text therefore has no lines, and a line end at the very end adds no height.
    if (lines.back().text.empty()) lines.pop_back();
    return lines;
}

Dots CFontPict::MeasureString(const CDC& dc, Dots width, std::string_view text) const {
    Dots height = 0;
    for (const Line& line : BreakIntoLines(dc, width, text)) height += line.extent.height;
    return height;
}

void CFontPict::DrawString(const CDC& dc, const Look& look, const TurnedFrame& frame, Dots across, Dots width,
                           std::string_view text) const {
    if (IsTooTall(height_, look)) return;
    const std::vector<Line> lines = BreakIntoLines(dc, width, text);
    const COLORREF color = look.ColorMode & Look::kSwapsColors ? RGB(255, 255, 255) : RGB(0, 0, 0);
    const TextWriter writer(dc, font_.get(), color, TA_LEFT);
    for (const Line& line : lines) {
        // Centres the block in the frame and the line in the block: a frame of 300, a `width` of
        // 200 and a line of 80 give 50 + 60 = 110.
        writer.Write(frame.At((frame.upright.width - width) / 2 + (width - line.extent.width) / 2, across), line.text);
        across += line.extent.height;
    }
}

}  // namespace glyphor
