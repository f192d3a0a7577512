/*
 * Encodes data with MakeTezra, reads the symbols back, and checks both the data and the version,
 * level and mask that the generator chose. The expected choices are worked out separately here:
 * DataBitsOf gives the capacity and PlainPenalty scores a picture. Remasked redraws one symbol
 * under another mask, so a single encoding is enough to score all four.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "support/random_data.h"
#include "support/tezra_layout.h"
#include "tezra_fixture.h"

namespace glyphor::test {
namespace {

int ModelOf(const TezraVersion& version) {
    return version.rows == version.columns ? 1 : 2;
}

// From the reader's own picture of the version.
int DataBitsOf(const TezraVersion& version, int level) {
    int modules = 0;
    for (const std::string& row : TezraFunctionModules(version, 0, 0)) modules += std::ranges::count(row, ' ');
    constexpr int kLastBitsAtS[] = {8, 1, 2, 3, 3, 4, 5, 6, 7, 7};
    // The last data codeword can be short. Below level 4 it has 1 to 8 bits: 16 free modules give
    // 8, and 17 give 1. With no data codewords the result is 0 or less, which the caller raises to
    // 0.
    return 8 * (version.dataCodewords[level] - 1) + (level == 4 ? kLastBitsAtS[modules % 10] : (modules - 1) % 8 + 1);
}

TEST(TezraSymbol, EveryVersionAndLevelHoldsItsDigitsAndNoMore) {
    RandomData random;
    for (const TezraVersion& version : TezraVersions()) {
        for (int level = 0; level < 5; ++level) {
            SCOPED_TRACE(version.name + "LMQHS"[level]);
            const TezraRequest request{.model = ModelOf(version), .level = level, .version = version.number};
            const int header = (version.number > 2 ? 4 : version.number) + version.countWidths[0];
            // Ten bits hold three digits, seven hold two and four hold one. Rounding down gives
            // just that: 7 * 3 / 10 is 2, and 6 * 3 / 10 is 1.
            const std::string digits = random.Digits(std::max(0, DataBitsOf(version, level) - header) * 3 / 10);
            EXPECT_EQ(MakeTezra(digits + "7", request).status, Status::TooLong);
            if (version.blocks[level] == 0) continue;

            const TezraSymbols symbols = MakeTezra(digits, {.model = request.model, .level = level});
            // A refusal reads as "(refused)" and ends the test here, before readings[0] is taken
            // from an empty vector.
            ASSERT_EQ(symbols.Data(), digits);
            EXPECT_EQ(symbols.readings[0].version, version.number);
            EXPECT_EQ(symbols.readings[0].level, level);
        }
    }
}

TEST(TezraSymbol, TerminatorAndPaddingFitEveryRemainderOfTheSmallVersions) {
    for (const int model : {1, 2}) {
        for (int level = 0; level < 5; ++level) {
            for (const std::string_view unit : {"7", "X", "\x01", "\x88\x9F"}) {
                for (int count = 1; count <= 30; ++count) {
                    const std::string data = Repeated(unit, count);
                    EXPECT_EQ(MakeTezra(data, {.model = model, .level = level}).Data(), data);
                }
            }
        }
    }
}

std::vector<int> RunsOf(const std::string& line, char colour) {
    std::vector<int> runs;
    for (size_t start = line.find(colour); start != line.npos; start = line.find(colour, start + runs.back())) {
        // A run that reaches the end of the line finds no other colour, so npos is cut to the
        // line's size: "##.#" gives 2 and 1 for '#'.
        runs.push_back(int(std::min(line.find_first_not_of(colour, start), line.size()) - start));
    }
    return runs;
}

int EdgePenalty(const std::string& line) {
    int points = 0;
    for (const int run : RunsOf(line, '.')) points += run > 2 ? (run - 2) * (run - 2) : 0;
    return points;
}

int PlainPenalty(const TezraPicture& rows) {
    TezraPicture lines(rows[0].size());  // the columns, and then the rows
    int points = 0, dark = 0;
    for (size_t y = 0; y < rows.size(); ++y) {
        for (size_t x = 0; x < rows[y].size(); ++x) {
            const char module = rows[y][x];
            lines[x] += module;
            dark += module == '#';
            // Each block of four is counted at its lower right corner, and blocks may overlap: a
            // solid 3 by 3 area costs 12.
            if (x && y && module == rows[y][x - 1] && module == rows[y - 1][x] && module == rows[y - 1][x - 1])
                points += 3;
        }
    }
    // This must come before the rows are appended, while lines.back() is still the rightmost
    // column and lines.size() the width.
    points += std::max(EdgePenalty(rows.back()), EdgePenalty(lines.back()));
    // The divisions all round toward zero: of 441 modules with 230 dark, 230 / 4 is 57, and 7 / 5
    // makes one step of 10 points. Fewer than 100 modules would divide by zero.
    points += 10 * std::abs((dark / int(rows.size() * lines.size() / 100) - 50) / 5);
    lines.insert(lines.end(), rows.begin(), rows.end());
    for (const std::string& line : lines) {
        for (const char colour : {'#', '.'}) {
            for (const int run : RunsOf(line, colour)) points += run >= 5 ? run - 2 : 0;
        }
    }
    return points;
}

TezraPicture Remasked(const TezraSymbols& symbols, const TezraVersion& version, int mask) {
    const TezraReading& reading = symbols.readings[0];
    TezraPicture picture = TezraFunctionModules(version, reading.level, mask);
    for (int y = 0; y < version.rows; ++y) {
        for (int x = 0; x < version.columns; ++x) {
            // The first inversion takes off the symbol's own mask and the second puts on the
            // wanted one. For the same mask they cancel out.
            const bool dark =
                symbols.last.IsDark(y, x) ^ TezraMaskInverts(reading.mask, y, x) ^ TezraMaskInverts(mask, y, x);
            if (picture[y][x] == ' ') picture[y][x] = dark ? '#' : '.';
        }
    }
    return picture;
}

TEST(TezraSymbol, TakesTheFirstMaskWithTheLowestPenalty) {
    RandomData random;
    for (const TezraVersion& version : TezraVersions()) {
        for (int turn = 0; version.HasInformation() && turn <= 10'000 / (version.rows * version.columns); ++turn) {
            const std::string data = random.Bytes(random.Between(1, 25));
            const TezraSymbols symbols =
                MakeTezra(data, {.model = ModelOf(version), .level = random.Between(0, 4), .version = version.number});
            ASSERT_EQ(symbols.Data(), data);
            std::array<int, 4> penalties;
            for (int mask = 0; mask < 4; ++mask) penalties[mask] = PlainPenalty(Remasked(symbols, version, mask));
            // min_element returns the first of equal penalties, so a tie must go to the lower mask
            // number.
            EXPECT_EQ(symbols.readings[0].mask, std::ranges::min_element(penalties) - penalties.begin())
                << version.name;
        }
    }
}

TEST(TezraReader, RefusesASymbolWithAnyModuleInverted) {
    for (const int version : {3, 11}) {
        const PackedModuleMatrix sound = MakeTezra("123", {.level = 4, .version = version}).last;
        for (size_t bit = 0; bit < sound.ByteCount() * 8; ++bit) {
            // A fresh copy each round keeps the inverted bits from adding up.
            std::vector bytes(sound.bytes.begin(), sound.bytes.begin() + sound.ByteCount());
            bytes[bit / 8] ^= 1 << bit % 8;
            EXPECT_NE(ReadTezra({bytes, sound.rows, sound.columns}).error, "") << bit;
        }
    }
}

}  // namespace
}  // namespace glyphor::test
