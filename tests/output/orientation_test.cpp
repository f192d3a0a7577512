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

TEST(Orientation, MirrorsTheComponentAboveEanButNotItsBars) {
    const Control control = CompositeSample(18).Make();
    control.Set("ChrDisplay", kNoText);
    const Image plain = FileImage(control);
    const int barsHeight = control.Number("RssHeight") * kScale.module;
    const Area component = InkOf(Cropped(plain, {0, 0, plain.width, 3 * kRowHeight * kScale.module}));
    const Area bars{0, plain.height - barsHeight, plain.width, barsHeight};
    for (int rotate = 0; rotate < 4; ++rotate) {
        control.Set({{"Mirror", 1}, {"Rotate", rotate}});
        const Image mirrored = Turned(FileImage(control), -rotate);
        EXPECT_TRUE(Cropped(mirrored, component) == Mirrored(Cropped(plain, component))) << rotate;
        EXPECT_TRUE(Cropped(mirrored, bars) == Cropped(plain, bars)) << rotate;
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
