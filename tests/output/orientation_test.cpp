#include <gtest/gtest.h>

#include "output/samples.h"

namespace glyphor::test {
namespace {

bool HasUnmirroredBars(const Sample& sample) {
    return sample.codeType == kComposite && !sample.format.starts_with("DataBar");
}

// The symbologies do not agree on what a mirror is.
Image Oriented(const Image& upright, int codeType, int rotate, bool mirror) {
    if (!mirror || InRange(codeType, kEan13, kPlessey)) return Turned(upright, rotate);
    switch (codeType) {
        case kQrCode: return Turned(Mirrored(Turned(upright, 1)), rotate);  // about its diagonal
        case kDataMatrix:
        case kTezra: return Mirrored(Turned(upright, rotate));
        default: return Turned(Mirrored(upright), rotate);
    }
}

// To the pixel, so that no row, separator or component may slide.
TEST(Orientation, IsTheUprightPictureTurnedAndMirrored) {
    for (const Sample& sample : AllSamples()) {
        if (sample.codeType == kMaxiCode) continue;
        const Control control = sample.Make();
        control.Set("ChrDisplay", kNoText);
        const Image upright = FileImage(control);
        ASSERT_EQ(sample.Scan(upright), sample.scanned) << sample.name;
        for (int turn = 1; turn < (HasUnmirroredBars(sample) ? 4 : 8); ++turn) {
            control.Set({{"Rotate", turn % 4}, {"Mirror", turn / 4}});
            EXPECT_TRUE(FileImage(control) == Oriented(upright, sample.codeType, turn % 4, turn >= 4))
                << sample.name << ", Rotate " << turn % 4 << ", Mirror " << turn / 4;
        }
    }
}

// Whether the dark pixels of one row are the light ones of another, between the ends of that other's ink.
bool IsNegativeOf(const Image& image, int y, int of) {
    const Area ink = InkOf(Cropped(image, {0, of, image.width, 1}));
    for (int x = ink.left; x < ink.Right(); ++x) {
        if (image.IsDark(x, y) == image.IsDark(x, of)) return false;
    }
    return ink.width > 0;
}

// The bars of EAN, UPC and EAN-128 are not mirrored, and their separator stays with them: over EAN-128 it is the
// negative of its bars.
TEST(Orientation, MirrorsTheComponentAboveEanAndEan128ButNotTheirBars) {
    for (const int model : {18, 23, 24, 25}) {
        const Control control = CompositeSample(model).Make();
        control.Set("ChrDisplay", kNoText);
        const Image plain = FileImage(control);
        const int separatorHeight = (model < 23 ? 6 : 1) * kScale.module;
        const int barsHeight = control.Number("RssHeight") * kScale.module + separatorHeight;
        const Area component = InkOf(Cropped(plain, {0, 0, plain.width, 3 * kRowHeight * kScale.module}));
        const Area bars{0, plain.height - barsHeight, plain.width, barsHeight};
        for (int rotate = 0; rotate < 4; ++rotate) {
            control.Set({{"Mirror", 1}, {"Rotate", rotate}});
            const Image mirrored = Turned(FileImage(control), -rotate);
            EXPECT_TRUE(Cropped(mirrored, component) == Mirrored(Cropped(plain, component))) << model << ", " << rotate;
            EXPECT_TRUE(Cropped(mirrored, bars) == Cropped(plain, bars)) << model << ", " << rotate;
            EXPECT_TRUE(model < 23 || IsNegativeOf(mirrored, bars.top, plain.height - 1)) << model << ", " << rotate;
        }
    }
}

// Its hexagons stand on a point in every orientation, so its pictures are not each other's turned.
TEST(Orientation, MaxiCodeKeepsItsModulesAndItsBullseyeTogether) {
    const Sample sample{"", kMaxiCode, {{"MaxiCodeMode", 3}, {"CellPitch", 22}}, "Parcel 4711 to Oslo", "MaxiCode"};
    const Control control = sample.Make();
    const int centreX = 5 * 22 + 29 * 22 / 2, centreY = 5 * 22 + 33 * 19 / 2;
    const Area bullseye{centreX - 100, centreY - 8, 200, 16};
    for (int turn = 0; turn < 8; ++turn) {
        control.Set({{"Rotate", turn % 4}, {"Mirror", turn / 4}});
        const Image image = FileImage(control);
        const Image upright = Turned(turn >= 4 ? Mirrored(image) : image, -turn);
        EXPECT_EQ(sample.Scan(upright), sample.scanned) << turn;

        // Across its middle: three rings, the light centre, and the three again.
        const std::vector<int> runs = RunsInRow(Cropped(upright, bullseye), bullseye.height / 2);
        ASSERT_EQ(runs.size(), 13u) << turn;
        EXPECT_NEAR(runs.front(), runs.back(), 6) << turn;
    }
}

TEST(Orientation, TurnsEachSymbolOfASeriesInItsPlace) {
    for (const int codeType : {kQrCode, kTezra}) {
        const Control control = OnScreen(codeType, {{"TezraModel", 2}, {"Divide2", 2}, {"DivDraw", 1}});
        control.Set({{"InputData", "Parcel 4711 to Oslo"}, {"QuietZone", 0}, {"DivQZone", 0}});
        const auto second = [&] {
            const Image both = FileImage(control);
            return Cropped(both, {both.width / 2, 0, both.width / 2, both.height});
        };
        const Image upright = second();
        control.Set("Rotate", 1);
        EXPECT_TRUE(second() == Turned(upright, 1)) << codeType;
    }
}

}  // namespace
}  // namespace glyphor::test
