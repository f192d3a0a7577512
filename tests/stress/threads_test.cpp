/*
 * Runs seeded work in eight threads at once, then repeats it one apartment after another, and
 * expects equal results. WorkOf creates its own controls and seeds its data with the apartment's
 * number, so a repeat with that number asks for the same symbols and pictures. A difference then
 * points to something that the apartments share.
 */
#include <gtest/gtest.h>

#include <future>
#include <latch>

#include "host/pictures.h"
#include "stress/journal.h"
#include "stress/samples.h"

namespace glyphor::test {
namespace {

constexpr int kApartments = 8;
constexpr int kRounds = kCodeTypeCount;

// The apartments spend most of their time in the two encoders that they share, where a missing lock would show.
std::string ManyMatrixSymbols(RandomData& random) {
    const Control control({{"DivDraw", 1}});
    std::string symbols;
    for (int turn = 0; turn < 8; ++turn) {
        control.Set({{"CodeType", turn % 2 == 0 ? kQrCode : kTezra}, {"Divide2", random.Between(1, 3)}});
        // Braces fix the order of evaluation from left to right, so the random draws fall the same
        // way in each run.
        control.Set({{"EccLevel", random.Between(0, 3)}, {"InputData", random.MixedText(400)}});
        symbols += control.Text("ImageData");
    }
    return symbols;
}

struct Work {
    std::string symbols;
    std::vector<Image> pictures;

    bool operator==(const Work&) const = default;
};

std::vector<Work> WorkOf(int apartment) {
    RandomData random(apartment);
    const Control control;
    std::vector<Work> rounds;
    for (int round = 0; round < kRounds; ++round) {
        ShowSample(control, round % kCodeTypeCount, random);
        const auto format = FileFormat(random.Between(kBmp, kJpeg));
        rounds.push_back({control.Text("ImageData") + ManyMatrixSymbols(random),
                          {HostDrawnImage(control), PictureImage(control), FileImage(control, format)}});
        // Two empty pictures would compare as equal, so they must be caught here.
        EXPECT_EQ(std::ranges::count(rounds.back().pictures, Image()), 0);
    }
    return rounds;
}

TEST(Apartments, EightAtOnceGiveWhatEachGivesAlone) {
    const Journal journal("Eight apartments");
    std::latch start(kApartments);
    std::vector<std::future<std::vector<Work>>> running;
    for (int apartment = 0; apartment < kApartments; ++apartment) {
        // Without launch::async the work could be put off until wait, and the first apartment
        // would then block at the latch for ever.
        running.push_back(std::async(std::launch::async, [&start, apartment] {
            Require(OleInitialize(nullptr), "OleInitialize");
            start.arrive_and_wait();
            // The controls are gone when WorkOf returns, before OLE is shut down on this thread.
            std::vector<Work> work = WorkOf(apartment);
            OleUninitialize();
            return work;
        }));
    }
    // All must be finished first, or the runs below would not be alone.
    for (const auto& apartment : running) apartment.wait();

    for (int apartment = 0; apartment < kApartments; ++apartment) {
        const std::vector<Work> together = running[apartment].get(), alone = WorkOf(apartment);
        // Equal results run to the end, which gives kRounds; otherwise this is the first round
        // that differs.
        const auto round = std::ranges::mismatch(together, alone).in1 - together.begin();
        EXPECT_EQ(round, kRounds) << "apartment " << apartment << " differs in that round";
    }
}

}  // namespace
}  // namespace glyphor::test
