/*
 * Decodes a Tezra symbol strictly, by trial. ReadTezra finds the version by size and tries levels
 * and masks through ReadAs, which compares the fixed modules, reads the rest along the spiral,
 * cuts it into codewords, sorts these into blocks, checks them and has the bits parsed. A
 * complaint thrown on the way becomes the error text of that trial, and the first trial without
 * one wins. JoinTezra checks a series of finished readings against each other and joins their
 * data.
 */
#include "support/tezra_reader.h"

#include <algorithm>
#include <array>
#include <bitset>

#include "support/tezra_layout.h"
#include "support/tezra_stream.h"

namespace glyphor::test {
namespace {

constexpr int kLevelS = 4;

// Codewords are strings of '0' and '1', as they were found.
using Codeword = std::string;

bool ShowsPatterns(const PackedModuleMatrix& matrix, const TezraPicture& picture) {
    for (int row = 0; row < matrix.rows; ++row) {
        for (int column = 0; column < matrix.columns; ++column) {
            const char expected = picture[row][column];
            if (expected != ' ' && matrix.IsDark(row, column) != (expected == '#')) return false;
        }
    }
    return true;
}

// The unmasked data modules along the spiral. Each is crossed off the picture as it is read.
std::string ReadSpiral(const PackedModuleMatrix& matrix, TezraPicture picture, int mask) {
    std::string modules;
    const auto read = [&](int row, int column) {
        if (picture[row][column] != ' ') return;
        picture[row][column] = 'x';
        modules += matrix.IsDark(row, column) != TezraMaskInverts(mask, row, column) ? '1' : '0';
    };
    // From 17 columns on, the first row and column hold the alternating track, two modules wide if
    // the number of rows is even and one if not, and the spiral starts inside it.
    const int margin = matrix.columns <= 15 ? 0 : matrix.rows % 2 == 0 ? 2 : 1;
    for (int inset = 0; margin + 2 * inset < matrix.rows; inset += 2) {
        const int top = margin + inset, left = top;
        const int height = matrix.rows - inset - top, width = matrix.columns - inset - left;
        // A lap is two modules wide: down the right side, leftwards along the bottom, up the left
        // side and rightwards along the top. Corners belong to two sides, but `read` skips a
        // module already crossed off.
        for (int i = 0; i < 2 * height; ++i) read(top + i / 2, left + width - 1 - i % 2);
        for (int i = 0; i < 2 * width; ++i) read(top + height - 1 - i % 2, left + width - 1 - i / 2);
        for (int i = 0; i < 2 * height; ++i) read(top + height - 1 - i / 2, left + i % 2);
        for (int i = 0; i < 2 * width; ++i) read(top + i % 2, left + i / 2);
    }
    for (const std::string& row : picture) RequireOfTezra(row.find(' ') == std::string::npos, "a module left unread");
    return modules;
}

Codeword WithoutFillers(const std::string& modules) {
    constexpr size_t kBitsOfModules[] = {0, 1, 2, 3, 3, 4, 5, 6, 7, 7, 8};
    const Codeword codeword = modules.substr(0, kBitsOfModules[modules.size()]);
    // The fillers hold the number of ones plus 1, modulo 4. Eight bits with five ones need "10";
    // where there is room for one filler, the low bit alone counts.
    const std::string tally = std::bitset<2>(std::count(codeword.begin(), codeword.end(), '1') + 1).to_string();
    RequireOfTezra(tally.ends_with(modules.substr(codeword.size())), "a wrong filler");
    return codeword;
}

// In the order of the interleaved stream, which the spiral holds backwards.
std::vector<Codeword> CutCodewords(const std::string& modules, int level, size_t dataCount) {
    const size_t whole = level == kLevelS ? 10 : 8;
    std::vector<Codeword> codewords((modules.size() + whole - 1) / whole);
    size_t end = modules.size();
    for (size_t index = 0; index < codewords.size(); ++index) {
        // The last data codeword takes what does not fill a whole one. With 8 modules to a
        // codeword, 21 modules leave it 5, while 24 leave it a full 8.
        const size_t length = index + 1 == dataCount ? (modules.size() - 1) % whole + 1 : whole;
        end -= length;
        codewords[index] = level == kLevelS ? WithoutFillers(modules.substr(end, length)) : modules.substr(end, length);
    }
    return codewords;
}

void CheckSyndromes(const std::vector<Codeword>& block, size_t checkCount) {
    std::vector<int> coefficients;
    for (const Codeword& codeword : block) {
        // A short codeword counts as if zeros followed it, so it is shifted up to eight bits.
        coefficients.push_back(int(std::bitset<8>(codeword).to_ulong()) << (8 - codeword.size()));
    }
    std::array<int, 256> timesRoot;
    for (int value = 0; value < 256; ++value) timesRoot[value] = value;
    for (size_t power = 0; power < checkCount; ++power) {
        int sum = 0;
        // Horner's rule in GF(256): timesRoot multiplies by the current root, which is 2 to the
        // `power`. A sound block gives 0 at every root.
        for (const int coefficient : coefficients) sum = timesRoot[sum] ^ coefficient;
        RequireOfTezra(sum == 0, "a wrong check codeword");
        // Doubles the whole table for the next root; 128 becomes 256 ^ 0x11D, or 0x1D.
        for (int& product : timesRoot) product = product < 128 ? product * 2 : product * 2 ^ 0x11D;
    }
}

std::string DataBits(const std::vector<Codeword>& codewords, size_t dataCount, size_t blockCount) {
    std::vector<std::vector<Codeword>> blocks(blockCount);
    const size_t longBlocks = dataCount % blockCount;
    for (size_t i = 0; i < dataCount; ++i) {
        // Longer blocks come last. With 11 codewords in 3 blocks, the first 9 go round in turn and
        // the other two go to blocks 1 and 2.
        blocks[i < dataCount - longBlocks ? i % blockCount : blockCount - (dataCount - i)].push_back(codewords[i]);
    }
    std::string bits;
    for (const auto& block : blocks) {
        for (const Codeword& codeword : block) bits += codeword;
    }
    // Check codewords join their blocks after the data bits have been copied out, so they stay out
    // of the stream.
    for (size_t i = dataCount; i < codewords.size(); ++i) blocks[(i - dataCount) % blockCount].push_back(codewords[i]);
    for (const auto& block : blocks) CheckSyndromes(block, (codewords.size() - dataCount) / blockCount);
    return bits;
}

TezraReading ReadAs(const PackedModuleMatrix& matrix, const TezraVersion& version, int level, int mask) {
    TezraReading reading{
        .version = version.number, .rectangular = version.name[0] == 'R', .level = level, .mask = mask};
    try {
        const TezraPicture picture = TezraFunctionModules(version, level, mask);
        RequireOfTezra(ShowsPatterns(matrix, picture), "a wrong function module");
        const int dataCount = version.dataCodewords[level];
        const auto codewords = CutCodewords(ReadSpiral(matrix, picture, mask), level, dataCount);
        ParseTezraStream(DataBits(codewords, dataCount, version.blocks[level]), version, reading);
    } catch (const std::runtime_error& complaint) {
        reading.error = "LMQHS"[level] + std::to_string(mask) + ": " + complaint.what() + "; ";
    }
    return reading;
}

bool HasClearRowEnds(const PackedModuleMatrix& matrix) {
    for (int row = 0; row < matrix.rows; ++row) {
        for (int column = matrix.columns; column % 8 != 0; ++column) {
            if (matrix.IsDark(row, column)) return false;
        }
    }
    return true;
}

int Crc16(const std::string& bytes) {
    int crc = 0;
    for (const unsigned char byte : bytes) {
        // The polynomial 0x1021 is applied whenever the top bit differs from the incoming one.
        for (int bit = 7; bit >= 0; --bit) crc = (crc << 1 & 0xFFFF) ^ (crc >> 15 == (byte >> bit & 1) ? 0 : 0x1021);
    }
    return crc;
}

}  // namespace

TezraReading ReadTezra(const PackedModuleMatrix& matrix) {
    const auto version = std::find_if(TezraVersions().begin(), TezraVersions().end(), [&](const TezraVersion& v) {
        return v.rows == matrix.rows && v.columns == matrix.columns;
    });
    if (version == TezraVersions().end()) return {"no version has this size"};
    if (!HasClearRowEnds(matrix)) return {"a dark bit beyond the last column"};

    // Level and mask are found by trial: a wrong pair fails on the format information or on the check codewords.
    std::string errors;
    for (int level = 0; level <= kLevelS && version->blocks[level] > 0; ++level) {
        for (int mask = 0; mask < 4; ++mask) {
            // Without format information the level fixes the mask: 0, 1, 2, 3 and 3 for L, M, Q, H
            // and S.
            if (!version->HasInformation() && mask != std::min(level, 3)) continue;
            TezraReading reading = ReadAs(matrix, *version, level, mask);
            if (reading.error.empty()) return reading;
            errors += reading.error;
        }
    }
    return {errors};
}

std::string JoinTezra(const std::vector<TezraReading>& series) {
    std::string data;
    int index = 0;
    for (const TezraReading& symbol : series) {
        if (!symbol.error.empty()) return "(" + symbol.error + ")";
        if (symbol.seriesIndex != ++index || symbol.seriesTotal != std::ssize(series)) return "(a wrong position)";
        if (symbol.gs1 && index > 1) return "(a GS1 header after the first symbol)";
        data += symbol.data;
    }
    const auto hasParity = [crc = Crc16(data)](const TezraReading& symbol) { return symbol.parity == crc; };
    // The symbols of a series must all carry the CRC of the joined data. A symbol on its own is
    // let through without that test.
    return series.size() == 1 || std::all_of(series.begin(), series.end(), hasParity) ? data : "(a wrong parity)";
}

}  // namespace glyphor::test
