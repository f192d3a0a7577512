// The human-readable text, measured by its ink so that the fonts installed do not matter.

#include <gtest/gtest.h>

#include "host/printer.h"
#include "output/samples.h"

namespace glyphor::test {
namespace {

constexpr int kPitch = 6;
const Settings kPrinted = {{"CellUnit", 300}, {"CellPitch", kPitch}, {"FontName", "Courier New"}};

// Gets the height by switching the text off for one measurement. ChrDisplay is put back
// afterwards, so callers can use it in the middle of a test.
int HeightOfBars(const Control& control) {
    const int display = control.Number("ChrDisplay");
    control.Set("ChrDisplay", kNoText);
    const int height = PixelsOf(control).cy;
    control.Set("ChrDisplay", display);
    return height;
}

Image Below(const Image& image, int top) {
    return Cropped(image, {0, top, image.width, image.height - top});
}

// How many stretches of ink there are from left to right. A hairline that misses one pixel ends none.
int CountGlyphs(const Image& image) {
    // Each inked column also darkens its right neighbour, and the extra column takes that of the
    // last one. Ink in columns 3 and 5 joins into one stretch from 3 to 6; ink in 3 and 6 stays
    // two stretches, as column 5 remains light.
    Image columns(image.width + 1, 1);
    for (int x = 0; x < image.width; ++x) {
        for (int y = 0; y < image.height; ++y) {
            if (image.IsDark(x, y)) columns.Darken(x, 0, 2, 1);
        }
    }
    // The runs begin and end with a light one, so two glyphs give five runs, and 5 / 2 is 2. An
    // empty band has a single run and counts as 0.
    return int(RunsInRow(columns, 0).size() / 2);
}

// A quarter turn puts the lines of text side by side, so the stretches counted are lines.
int CountLines(const Image& image) {
    return CountGlyphs(Turned(image, 1));
}

// The band must hold nothing but text and the margins beside it. Ink at the left edge, or with
// fewer than two free rows in the height, suggests text that was cut off.
void ExpectWholeAndCentred(const Image& band, int glyphs) {
    const Area ink = InkOf(band);
    EXPECT_EQ(CountGlyphs(band), glyphs);
    EXPECT_NEAR(ink.left, band.width - ink.Right(), 2 * kPitch);
    EXPECT_GT(ink.left, 0);
    EXPECT_LE(ink.height, band.height - 2);
}

TEST(Text, IsWholeCentredAndTurnsWithTheBars) {
    // The counts include what the control adds: EAN-13 has its check digit, and DataBar shows (01)
    // before fourteen digits, which makes 18.
    const std::pair<Sample, int> kCases[] = {
        {{"EAN-13", kEan13, {}, "490123456789"}, 13},
        {DataBarSample(1), 18},
        {CompositeSample(19), 12},
    };
    for (const auto& [sample, glyphs] : kCases) {
        for (const int display : {kProportionalText, kThreeMillimetreText, kUserFontText}) {
            SCOPED_TRACE(testing::Message() << sample.name << ", ChrDisplay " << display);
            const Control control = sample.Make();
            control.Set(kPrinted);
            control.Set("ChrDisplay", display);
            // Measured before the turns begin, as it is the upright height that the comparisons
            // need.
            const int bars = HeightOfBars(control);
            const Image upright = Below(FileImage(control), bars);
            ExpectWholeAndCentred(upright, glyphs);

            // One counter covers formats and turns: turn 5 is the second format with Rotate 1.
            // Without a printer it stops at 8, before the enhanced metafile.
            for (int turn = 0; turn < 4 * (HasPrinter() ? 3 : 2); ++turn) {
                const FileFormat format = std::array{kBmp, kWmf, kEmf}[turn / 4];
                control.Set("Rotate", turn % 4);
                const Image image = Turned(FileImage(control, format), -turn);
                // The bars are found by their ink, so a picture that is shifted as a whole still
                // compares. Both sides skip the first row below the bars, where a bar one dot
                // longer would count as text.
                const Area text = InkOf(Below(image, InkOf(image).top + bars + 1));
                // An enhanced metafile keeps the advance of each character in whole dots, measured on the printer.
                // Where the printer's pixels are no whole number of dots, each may lose most of a dot.
                const int slack = format == kEmf && display == kUserFontText ? glyphs : 0;
                EXPECT_LE(DistanceBetween(text, InkOf(Below(upright, 1))), kPitch + slack)
                    << "Rotate " << turn % 4 << ", format " << format;
            }
        }
    }
}

// The text has room of its own, and leaves the bars the height that they have without it.
TEST(Text, LeavesTheBarsTheirHeight) {
    const Sample kSamples[] = {{"Code 128", kCode128, {}, "1"}, DataBarSample(1)};
    for (const Sample& sample : kSamples) {
        for (const int display : {0, 1, 2, 3, 4}) {
            const Control control = sample.Make();
            control.Set({{"CellUnit", 2540}, {"CellPitch", 50}, {"ChrDisplay", display}});
            const Image image = FileImage(control);
            const Area ink = InkOf(image);
            int bars = 0;  // of the last bar, far from the text
            while (ink.top + bars < image.height && image.IsDark(ink.Right() - 1, ink.top + bars)) ++bars;
            EXPECT_EQ(bars, HeightOfBars(control)) << sample.name << ", ChrDisplay " << display;
            if (sample.codeType == kCode128) {
                EXPECT_EQ(bars, 1500) << "ChrDisplay " << display;
            }
        }
    }
}

TEST(Text, InTheDefaultFaceFollowsTheStockFontOfTheControlDrawnLast) {
    const Control first = OnScreen(kEan8, {{"InputData", "4912345"}});
    // Called for its effect: drawing in a host makes this control's font the default face for the
    // files made after it.
    HostDrawnImage(first);
    const Image before = FileImage(first);

    const Control second = OnScreen(kEan8, {{"InputData", "4912345"}});
    Control(ObjectIn<IDispatch>(second.Get("Font")).Get()).Set("Name", "Liberation Serif");
    // Setting the font is not enough. The second control's file still has the first one's face
    // until the second is itself drawn in a host, and from then on the first control's file
    // changes too.
    EXPECT_TRUE(FileImage(second) == before);
    HostDrawnImage(second);
    EXPECT_FALSE(FileImage(first) == before);
    HostDrawnImage(first);
    EXPECT_TRUE(FileImage(second) == before);
}

TEST(Text, InTheUsersFontComesFromItsSourceAndIsBrokenIntoLines) {
    const struct {
        const char* name;
        Settings settings;
        int lines;
        int glyphsAcross;
    } kCases[] = {
        {"the encoder's", {}, 1, 8},
        {"the data", {{"DspStrSrc", 2}}, 1, 7},
        {"the user's", {{"DspStrSrc", 0}, {"DspPString", "HH\r\nHHHH"}}, 2, 4},
        {"a lone line feed", {{"DspStrSrc", 0}, {"DspPString", "HH\nHH\nHH"}}, 3, 2},
        {"wider than the bars", {{"DspStrSrc", 0}, {"DspPString", std::string(24, 'H')}}, 2, 16},
        {"given room", {{"DspStrSrc", 0}, {"DspPString", std::string(24, 'H')}, {"DspWideSel", 1}}, 1, 24},
    };
    for (const auto& [name, settings, lines, glyphsAcross] : kCases) {
        SCOPED_TRACE(name);
        const Control control = OnScreen(kEan8, kPrinted);
        control.Set({{"InputData", "4912345"}, {"ChrDisplay", kUserFontText}, {"DspStrWidth", 640}});
        control.Set(settings);
        const Image image = FileImage(control);
        const Image band = Below(image, HeightOfBars(control));
        EXPECT_EQ(CountLines(band), lines);
        // Glyphs are counted over the lines together, so the widest line decides. This works
        // because letters of equal width in centred lines stand exactly below each other: HH sits
        // one letter in from HHHH, and 24 letters break into 16 and 8. Lines that differ by an odd
        // number would be half a letter apart and run together.
        ExpectWholeAndCentred(band, glyphsAcross);
        const std::vector<int> bars = RunsInRow(image, 0);
        // Text wider than the bars widens the picture, and the bars must stay in its middle.
        EXPECT_NEAR(bars.front(), bars.back(), 1);
    }
}

TEST(Text, OfACompositesComponentStandsAboveIt) {
    const Sample sample = CompositeSample(15);
    const Control control = sample.Make();
    control.Set(kPrinted);
    control.Set({{"ChrDisplay", kUserFontText}, {"Dsp2dStr", -1}, {"InputData", "490123456789\r101234"}});
    for (int rotate = 0; rotate < 4; ++rotate) {
        SCOPED_TRACE(rotate);
        // The measurements below need the upright picture, and the previous round left the control
        // turned.
        control.Set("Rotate", 0);
        // What the text adds to the height is shared equally by a line above and a line below the
        // symbol.
        const int band = (PixelsOf(control).cy - HeightOfBars(control)) / 2;
        control.Set("Rotate", rotate);
        const Image image = Turned(FileImage(control), -rotate);
        // The component shows as (10)1234, eight glyphs, and the EAN-13 beneath with its check
        // digit as thirteen.
        ExpectWholeAndCentred(Cropped(image, {0, 0, image.width, band}), 8);
        ExpectWholeAndCentred(Below(image, image.height - band), 13);
    }
}

}  // namespace
}  // namespace glyphor::test
