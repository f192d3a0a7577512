/*
 * Checks that the look-ahead, which keeps notes from one call to the next, chooses the same mode
 * as a plain count that starts afresh each time. The data is built to stay undecided for long.
 */
#include "symbology/datamatrix/look_ahead.h"

#include <gtest/gtest.h>

#include "support/random_data.h"

namespace glyphor::datamatrix {
namespace {

Mode ChooseWithoutNotes(Mode current, std::string_view data) {
    Counts counts = StartCounts(current, data[0]);
    // Counting happens in the step expression, so a clear winner is looked for before the next
    // character is added, and not before four are counted. Data must not be empty, since its first
    // character sets the starting counts.
    for (size_t counted = 0; counted < data.size(); Count(counts, data[counted++])) {
        if (counted >= 4 && ClearWinner(counts)) return *ClearWinner(counts);
    }
    return FinalWinner(counts);
}

// Stretches in which two modes stay level while the others fall behind or catch up.
std::string UndecidedData(test::RandomData& random) {
    // The last pattern is two literals because "\xE912" would be read as one long hex escape.
    constexpr std::string_view kPatterns[] = {"aA",
                                              "A~",
                                              "a ",
                                              "a~",
                                              " ",
                                              "1 ",
                                              "12  ",
                                              "A*    ",
                                              "AAA!AAAAA",
                                              "\xE9"
                                              "12"};
    std::string data;
    while (data.size() < 300) {
        const std::string_view pattern = random.Pick(kPatterns);
        for (int times = random.Between(1, 40); times > 0; --times) data += pattern;
    }
    return data;
}

TEST(DataMatrixLookAhead, NotesNeverChangeAChoice) {
    test::RandomData random;
    for (int round = 0; round < 600; ++round) {
        const std::string data = UndecidedData(random);
        const Mode current = Mode(round % kModeCount);
        // One object serves all starts, so later choices can use notes left by earlier ones.
        LookAhead lookAhead(data);
        for (size_t start = 0; start < data.size(); ++start) {
            ASSERT_EQ(lookAhead.ChooseDataMatrixMode(current, start), ChooseWithoutNotes(current, data.substr(start)))
                << data << " from " << start;
        }
    }
}

}  // namespace
}  // namespace glyphor::datamatrix
