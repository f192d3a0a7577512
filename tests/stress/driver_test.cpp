// STRESS_FIRST_SEED and STRESS_SEEDS choose other seeds, to repeat a failure or to search for longer.

#include "stress/driver.h"

#include <gtest/gtest.h>

#include "control/properties.h"
#include "stress/gauges.h"

namespace glyphor::test {
namespace {

constexpr int kSeeds = 200;
constexpr int kStepsPerSeed = 40;

// A variable that is not set gives the default. One that does not begin with a number makes
// std::stoi throw.
int FromEnvironment(const char* name, int byDefault) {
    const char* text = std::getenv(name);
    return text != nullptr ? std::stoi(text) : byDefault;
}

void Drive(uint32_t seed, Container& container, Tally& tally) {
    // Made outside the try block, so that its steps can still be read in the handler. A fault ends
    // this seed only, and the next one starts with a new control.
    Driver driver(seed, container, tally);
    try {
        // Each step is measured alone, so the last step in the journal is the one that took too
        // much memory.
        for (int step = 0; step < kStepsPerSeed; ++step) ForbidHugeAllocations([&] { driver.Step(); });
    } catch (const std::exception& fault) {
        ADD_FAILURE() << driver.Steps() << '\n' << fault.what();
    }
}

TEST(Driver, NothingBreaksTheControlAndEverySymbolReadsBack) {
    const int first = FromEnvironment("STRESS_FIRST_SEED", 1);
    const int seeds = FromEnvironment("STRESS_SEEDS", kSeeds);
    const auto container = MakeObject<Container>();
    Tally tally;
    for (int seed = first; seed < first + seeds; ++seed) Drive(seed, *container.Get(), tally);

    std::cout << "Symbols read back, by code type: " << testing::PrintToString(tally) << '\n';
    // Fewer seeds than usual, such as a single one to repeat a failure, cannot be expected to
    // reach every code type.
    if (seeds < kSeeds) return;
    for (const int codeType : {kQrCode, kEan13, kEan8, kUpcA, kUpcE, kCodabar, kItf, kCode39, kCode93, kCode128,
                               kEan128, kMaxiCode, kPdf417, kDataMatrix, kComposite, kDataBar, kTezra}) {
        // With 200 seeds each code type needs 40 symbols, and with 1,000 it needs 200. A code type
        // that was never judged counts as zero.
        EXPECT_GE(tally[codeType], seeds / 5) << "too few symbols of code type " << codeType << " were judged";
    }
}

}  // namespace
}  // namespace glyphor::test
