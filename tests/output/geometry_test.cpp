// Where the renderers put their edges, to the dot.

#include <gtest/gtest.h>

#include "host/stores.h"
#include "output/samples.h"
#include "support/reader.h"

namespace glyphor::test {
namespace {

using Runs = std::vector<int>;

// Runs alternate from light to dark, so a row that begins dark has a first run of 0. A row with
// fewer runs than asked for is filled up with zeros.
Runs FirstRuns(const Image& image, int y, size_t count) {
    Runs runs = RunsInRow(image, y);
    runs.resize(count);
    return runs;
}

// The quarter turn and the mirror together swap rows and columns, so column x, read from the top,
// becomes row x.
Runs FirstRunsDown(const Image& image, int x, size_t count) {
    return FirstRuns(Mirrored(Turned(image, 1)), x, count);
}

// Every dark area keeps its leading edges, and gains `right` and `down` dots at the others.
Image Widened(const Image& image, int right, int down, SIZE size) {
    // Each dark dot is painted as a block of right + 1 by down + 1 dots, and neighbouring blocks
    // overlap into one area. The loops stop early enough to keep a block inside the new size,
    // which may be larger than the image, hence the check against the old width and height.
    Image widened(size.cx, size.cy);
    for (int y = 0; y + down < size.cy; ++y) {
        for (int x = 0; x + right < size.cx; ++x) {
            if (x < image.width && y < image.height && image.IsDark(x, y)) widened.Darken(x, y, right + 1, down + 1);
        }
    }
    return widened;
}

TEST(Geometry, TheCellAdjustmentWidensDarkAreasAtTheirTrailingEdges) {
    // Matrix codes grow both ways, bar codes only across. PDF417 takes 2 of the 3 dots, just as it
    // gives up 2 for an adjustment of -3 in the next test.
    const struct {
        int codeType;
        int right;
        int down;
    } kCases[] = {{kQrCode, 3, 3}, {kDataMatrix, 3, 3}, {kTezra, 3, 3}, {kPdf417, 2, 0}, {kCode39, 3, 0}};
    for (const auto& [codeType, right, down] : kCases) {
        const Control control =
            OnScreen(codeType, {{"CellPitch", 8}, {"ChrDisplay", kNoText}, {"InputData", "0112345"}});
        const Image plain = FileImage(control);
        // The plain picture has to be taken before this. PixelsOf below is asked afterwards and so
        // gives the size with the adjustment included.
        control.Set("CellAdjust", 3);
        EXPECT_TRUE(FileImage(control) == Widened(plain, right, down, PixelsOf(control))) << codeType;
    }
}

TEST(Geometry, ANegativeAdjustmentNarrowsThemAndLeavesNoSeam) {
    const Settings narrowed = {{"CellPitch", 10}, {"CellAdjust", -3}, {"QuietZone", 1}, {"InputData", "0112345"}};

    // Across and down the middle of a finder pattern.
    const Image qrCode = FileImage(OnScreen(kQrCode, narrowed));
    // Row 42 lies in the fourth row of modules, behind one of quiet zone. Its pattern 1 1 3 1 1 at
    // 10 dots loses 3 at the end of each dark run: 10 becomes 7, 30 becomes 27, and the light runs
    // grow to 13.
    EXPECT_EQ(FirstRuns(qrCode, 42, 6), (Runs{10, 7, 13, 27, 13, 7}));
    EXPECT_EQ(FirstRunsDown(qrCode, 42, 6), (Runs{10, 7, 13, 27, 13, 7}));
    // The top edge is seven dark modules in one run of 70 - 3 = 67. Narrowing them one by one
    // would leave gaps between them.
    EXPECT_EQ(FirstRuns(qrCode, 12, 2), (Runs{10, 67}));
    EXPECT_EQ(FirstRunsDown(qrCode, 12, 2), (Runs{10, 67}));

    // The start patterns, 8 1 1 1 and 1 1 1.
    EXPECT_EQ(FirstRuns(FileImage(OnScreen(kPdf417, narrowed)), 12, 5), (Runs{10, 78, 12, 8, 12}));
    // Each bar of the guard gives 3 dots to the space behind it, so 10 10 10 becomes 7 13 7. In
    // PDF417 above, 2 dots move: 80 10 10 10 becomes 78 12 8 12.
    EXPECT_EQ(FirstRuns(FileImage(OnScreen(kEan13, narrowed)), 0, 4), (Runs{10, 7, 13, 7}));

    // A DataBar row begins with a space, so there the leading edges move.
    EXPECT_EQ(FirstRuns(FileImage(OnScreen(kDataBar, narrowed)), 0, 2), (Runs{10 + 13, 7}));
}

// A screen pixel is 26 dots, so the extra dot is 25.
TEST(Geometry, TheGapAdjustmentAddsAlmostAScreenPixelToQrCodeAndTezra) {
    for (const int codeType : {kQrCode, kTezra, kDataMatrix}) {
        const Control control({{"CodeType", codeType}, {"CellPitch", 30}, {"QuietZone", 1}});
        const Image plain = FileImage(control);
        control.Set("GapAdjust", 1);
        // Data Matrix is the counterexample: the setting must leave its picture as it was.
        const int extra = codeType == kDataMatrix ? 0 : 25;
        EXPECT_TRUE(FileImage(control) == Widened(plain, extra, extra, PixelsOf(control))) << codeType;
    }
}

// Each ring as the middle and the thickness of its line, before and behind the centre.
void ExpectRings(const Runs& runs, int start, int centre, std::array<int, 3> boxes, int pen) {
    // Six dark lines have seven light runs around and between them. The loop below reads runs up
    // to index 11, so a wrong count has to end the function here.
    ASSERT_EQ(runs.size(), 13u);
    for (int line = 0; line < 6; ++line) {
        start += runs[2 * line];
        const int thickness = runs[2 * line + 1];
        EXPECT_NEAR(thickness, pen, 2) << line;
        EXPECT_NEAR(start + thickness / 2, centre + (line < 3 ? -boxes[line] : boxes[5 - line]) / 2, 2) << line;
        start += thickness;
    }
}

TEST(Geometry, MaxiCodeHasItsBullseyeAndItsHexagons) {
    const Control control({{"CodeType", kMaxiCode}, {"InputData", "1,2,3,X"}, {"CellPitch", 100}, {"QuietZone", 1}});
    for (const int adjust : {0, 10}) {
        control.Set("CellAdjust", adjust);
        const Image image = FileImage(control);
        // Dark areas grow at their trailing edges, which moves the middle of the rings by half the
        // adjustment.
        const int x = 1544 + adjust / 2, y = 1519 + adjust / 2;
        // The widest ring reaches about 450 dots from the centre, half of 815 and half a line of
        // 86, so 455 each way leaves light on both sides. Row 455 of the crop runs through the
        // centre.
        const Image bullseye = Cropped(image, {x - 455, y - 455, 910, 910});
        ExpectRings(RunsInRow(bullseye, 455), x - 455, x, {805 + adjust, 501 + adjust, 197 + adjust}, 76 + adjust);
        ExpectRings(RunsInRow(Mirrored(Turned(bullseye, 1)), 455), y - 455, y,
                    {801 + adjust, 499 + adjust, 197 + adjust}, 76 + adjust);

        // The last module of the top row is always dark. Its outline adds a dot.
        const Area last = InkOf(Cropped(image, {2999, 0, 200, 180}));
        // The crop starts one dot before 3000, where the module begins after 100 dots of quiet
        // zone and 29 modules of 100. A left edge of 1 thus shows that nothing dark comes earlier.
        // The height of 80 is what the crop of 180 leaves below the quiet zone.
        EXPECT_EQ(last, (Area{1, 100, 86 + adjust + 1, 80}));
    }
}

// The points of the last row reach below it, and the outlines a dot beyond every hexagon.
TEST(Geometry, MaxiCodeWithoutAQuietZoneKeepsEveryHexagonWhole) {
    const std::pair<int, int> kLooks[] = {{22, 0}, {9, -2}, {10, 2}};  // pitch, adjustment
    for (const auto& [pitch, adjust] : kLooks) {
        // The eight turns are the four rotations, first without and then with the mirror: turn 6
        // is Rotate 2 with Mirror 1.
        for (int turn = 0; turn < 8; ++turn) {
            SCOPED_TRACE(testing::Message() << "pitch " << pitch << ", adjustment " << adjust << ", turn " << turn);
            const Control control = OnScreen(kMaxiCode, {{"MaxiCodeMode", 3}, {"InputData", "Parcel 4711 to Oslo"}});
            control.Set({{"CellPitch", pitch}, {"CellAdjust", adjust}, {"Rotate", turn % 4}, {"Mirror", turn / 4}});
            control.Set("QuietZone", 1);
            const Image framed = FileImage(control);
            control.Set("QuietZone", 0);
            const Image bare = FileImage(control);

            // One module of quiet zone should do no more than shift the picture by one pitch.
            // Comparing the ink of the whole framed image also finds dots that the bare picture
            // cut off at its edge, which the cropped comparison would miss.
            Area ink = InkOf(bare);
            ink.left += pitch;
            ink.top += pitch;
            EXPECT_EQ(InkOf(framed), ink);
            EXPECT_TRUE(Cropped(framed, {pitch, pitch, bare.width, bare.height}) == bare);
            EXPECT_EQ(Scan(Turned(turn >= 4 ? Mirrored(bare) : bare, -turn), "MaxiCode"), "Parcel 4711 to Oslo");
        }
    }
}

TEST(Geometry, BearerBarsFrameTheQuietZonesButNotTheText) {
    const Control control({{"CodeType", kItf}, {"OptITF", 1}, {"InputData", "12"}, {"CellPitch", 10}});
    const Image image = FileImage(control);
    // The row starts dark, so its first run is 0. Then come 50 dots of bearer bar, 50 of quiet
    // zone and the first narrow bar of 10; the right end has the same in reverse.
    const Runs across = RunsInRow(image, 750);
    EXPECT_EQ(Runs(across.begin(), across.begin() + 4), (Runs{0, 50, 50, 10}));
    EXPECT_EQ(Runs(across.end() - 3, across.end()), (Runs{10, 50, 50}));
    // Column 51 is just inside the left bearer bar, where the horizontal bars cross the quiet
    // zone: 50 + 1400 + 50 = 1500. Column 0 is dark for those 1500 dots and light for the 375 of
    // the text.
    EXPECT_EQ(FirstRunsDown(image, 51, 4), (Runs{0, 50, 1400, 50}));
    EXPECT_EQ(FirstRunsDown(image, 0, 3), (Runs{0, 1500, 375}));
}

TEST(Geometry, TheRowsOfAStackedDataBarShareItsHeightFiveToSeven) {
    const Control control = DataBarSample(3).Make();
    control.Set({{"CellPitch", 10}, {"QuietZone", 0}, {"ChrDisplay", kNoText}});
    const Image image = FileImage(control);
    EXPECT_EQ(FirstRunsDown(image, 5, 2), (Runs{60, 70}));  // the lower row begins with a bar, the upper with a space
    // At 10 dots a module the upper row is 50 high, the separator 10 and the lower row 70. The
    // first column is light for 50 + 10 and then dark for 70. The second is dark for 50 and light
    // for 10 + 70.
    EXPECT_EQ(FirstRunsDown(image, 15, 3), (Runs{0, 50, 80}));
}

TEST(Geometry, ACompositeHasItsComponentsWhereItsModelSays) {
    const struct {
        int model;
        int componentStart;  // in modules
        int firstBar;        // a DataBar row begins with a space
    } kCases[] = {{1, 0, 5}, {9, 1, 1}, {10, 0, 10}, {11, 2, 1}, {15, 0, 3}, {17, 0, 4}, {18, 0, 14}, {23, 23, 0}};
    for (const auto& [model, componentStart, firstBar] : kCases) {
        const Control control = CompositeSample(model).Make();
        control.Set({{"QuietZone", 0}, {"ChrDisplay", kNoText}});
        const Image image = FileImage(control);
        // The top row belongs to the component and the bottom one to the bars. With no quiet zone
        // or text, the first light run of each is its offset from the left edge.
        EXPECT_EQ(RunsInRow(image, 0).front(), componentStart * kScale.module) << model;
        EXPECT_EQ(RunsInRow(image, image.height - 1).front(), firstBar * kScale.module) << model;
    }
}

TEST(Geometry, TheSeparatorOfEanLengthensItsGuardsAndThatOfEan128IsItsNegative) {
    const Settings bare = {{"CellPitch", 1}, {"QuietZone", 0}, {"ChrDisplay", kNoText}, {"RssHeight", 1}};
    const Control ean = CompositeSample(15).Make();
    ean.Set(bare);
    const Image guards = FileImage(ean);
    // One dot a module and bars one row high leave the separator in the six rows above the last.
    // The guards stand at 3 and 97; in the middle pair of rows the lines move out to 2 and 98.
    for (int row = 0; row < 6; ++row) {
        const Runs expected = row / 2 == 1 ? Runs{2, 1, 95, 1} : Runs{3, 1, 93, 1, 1};
        EXPECT_EQ(RunsInRow(guards, guards.height - 7 + row), expected) << row;
    }

    const Control ean128 = CompositeSample(23).Make();
    ean128.Set(bare);
    const Image image = FileImage(ean128);
    Runs negative = RunsInRow(image, image.height - 1);
    // The bars begin dark, so their first run is 0. Dropping it swaps light and dark: 0 2 1 1
    // becomes 2 1 1, a row that begins light.
    negative.erase(negative.begin());
    EXPECT_EQ(RunsInRow(image, image.height - 2), negative);
}

TEST(Geometry, TheStoredColourModeMakesANegativeOfEveryRenderersPicture) {
    for (const int codeType : {kQrCode, kItf, kMaxiCode, kPdf417, kComposite, kDataBar}) {
        const auto imageIn = [&](int colorMode, FileFormat format = kBmp) {
            const Control control;
            LoadKeys(control, {{"Color", colorMode}, {"Unit", 96}, {"CellPitch", 8}, {"CodeType", codeType}});
            control.Set({{"MaxiCodeMode", 3}, {"ChrDisplay", codeType == kItf ? 1 : 3}});
            control.Set("InputData", codeType == kComposite ? "0112345\r10A" : "0112345");
            return FileImage(control, format);
        };
        Image negative = imageIn(0);
        // An empty picture has a negative too, so the comparison would prove nothing without ink.
        ASSERT_NE(InkOf(negative), Area{}) << codeType;
        for (uint8_t& pixel : negative.pixels) pixel = Image::kWhite - pixel;
        EXPECT_TRUE(imageIn(1) == negative) << codeType;
        // In the negative the quiet zone is dark, so the ink has to reach all four edges of the
        // metafile's picture.
        EXPECT_EQ(InkOf(imageIn(1, kWmf)), (Area{0, 0, negative.width, negative.height})) << codeType;
    }
}

}  // namespace
}  // namespace glyphor::test
