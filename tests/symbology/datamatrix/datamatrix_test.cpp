/*
 * Encodes data as Data Matrix symbols, draws them and reads them back, and compares codewords,
 * padding, sizes and statuses with known values. The tests go through Symbol, whose constructor
 * runs the encoder into its own block and whose Read turns that block into an image for the
 * reader. A failed encoding reads back as an empty Reading, so comparing the bytes with non-empty
 * data also catches a refusal. Round trips show that a symbol is readable, while the codeword
 * lists pin down which of several readable encodings is chosen.
 */
#include <gtest/gtest.h>

#include <vector>

#include "support/random_data.h"
#include "support/reader.h"
#include "support/repeated.h"
#include "symbology/common/even_split.h"
#include "symbology/common/reed_solomon.h"
#include "symbology/datamatrix/datamatrix_encoder.h"
#include "symbology/datamatrix/encodation.h"
#include "symbology/datamatrix/placement.h"

namespace glyphor {
namespace {

using namespace test;
using enum DataMatrixModel;
using Options = DataMatrixOptions;

struct Symbol {
    explicit Symbol(std::string_view data, const Options& options = {})
        : status(EncodeDataMatrix(data, options, block, size)) {}

    // What the reader makes of the symbol, which must need no error correction.
    Reading Read() const {
        if (status != Status::Ok) return {};
        const Reading reading = test::Read(ImageOf({block, size.high, size.low}, {.module = 2}), "DataMatrix");
        EXPECT_FALSE(reading.corrected);
        return reading;
    }

    // Must stay above status: members are initialised in the order of their declaration, and the
    // initialiser of status has the encoder write into block and size. The block has room for 144
    // by 144 modules, the largest square.
    std::vector<uint8_t> block = std::vector<uint8_t>(PackedModuleMatrix::ByteCount(144, 144), 0xFF);
    // Starts as non-zero, which lets ReportsTheFirstFailure see that a failure clears it.
    SymbolSizeWord size{1, 1};
    Status status;
};

// In Base 256 the length and the bytes are scrambled by their position: the pseudo-random number
// at position p is 149p mod 255 + 1. Length 3 at position 2 gives 3 + 44 = 47, and byte 128 at
// position 3 gives 128 + 193 - 256 = 65. Digit pairs are their value plus 130, so 12 becomes 142.
TEST(DataMatrix, ChoosesAndEndsItsModes) {
    const struct {
        const char* name;
        std::string data;
        std::vector<uint8_t> codewords;
    } kCases[] = {
        {"digit pairs", "123456", {142, 164, 186}},
        {"C40 unlatches for a last byte of two codewords",
         "ABCDEFGHI\xC8",
         {230, 89, 233, 109, 36, 128, 95, 254, 235, 73}},
        {"Text leaves the last codeword to ASCII", "abcdefghij", {239, 89, 233, 109, 36, 128, 95, 'j' + 1}},
        {"X12 needs no unlatch before one pad", "A*\rA*\rA*\r", {238, 87, 169, 87, 169, 87, 169}},
        {"EDIFACT leaves the last two codewords to ASCII",
         Repeated("!!!!", 3) + "a",
         {240, 134, 24, 97, 134, 24, 97, 134, 24, 97, 'a' + 1}},
        {"Base 256", "\x80\x80\x80", {231, 47, 65, 215, 108}},
    };
    for (const auto& [name, data, expected] : kCases) {
        datamatrix::Codewords codewords;
        // The expected lists end where the data ends, without pads: the X12 case has 7 codewords
        // although the smallest square that takes them holds 8.
        datamatrix::EncodeDataMatrixData(data, datamatrix::kSquareSizes, codewords);
        EXPECT_EQ(std::vector(codewords.begin(), codewords.end()), expected) << name;
        EXPECT_EQ(Symbol(data).Read().bytes, data) << name;
    }
}

// Readers stop at the first pad and pass over the spare corner.
TEST(DataMatrix, ScramblesPadsAndFillsTheSpareCorner) {
    // The ten data codewords need a 16 by 16 symbol, which holds 12. The first pad is a plain 129;
    // the second, at position 12, is scrambled to 129 + (149 x 12 mod 253) + 1 = 147. The other 12
    // places are for the check codewords.
    std::vector<uint8_t> codewords = {230, 89, 233, 109, 36, 128, 95, 254, 235, 73, 129, 147};
    codewords.resize(24);
    ReedSolomon(kDataMatrixField, 12).Compute(std::span(codewords).first(12), std::span(codewords).last(12));
    const Symbol symbol("ABCDEFGHI\xC8");
    // Filled with 0xFF like the block in Symbol, because the comparison also covers the bytes
    // behind the symbol.
    std::vector<uint8_t> expected(symbol.block.size(), 0xFF);
    datamatrix::MapDataMatrixCodewords(codewords, datamatrix::kSquareSizes[3], expected);
    EXPECT_EQ(symbol.block, expected);

    const PackedModuleMatrix matrix{symbol.block, 16, 16};
    // Inside its border the symbol has 14 x 14 = 196 modules, and 24 codewords use 192 of them.
    // The four left over form the lower right corner, dark on one diagonal and light on the other.
    EXPECT_TRUE(matrix.IsDark(13, 13) && matrix.IsDark(14, 14));
    EXPECT_FALSE(matrix.IsDark(13, 14) || matrix.IsDark(14, 13));
}

TEST(DataMatrix, GoesOnWhenAModeTakesNothing) {
    // In the first string the X12 characters '>', '*' and carriage return are broken up by '-',
    // which X12 lacks.
    for (const std::string data : {">-****>>\r*\r**>A>", "\xE9<-.P!BJFCIBVGYZJ"}) {
        EXPECT_EQ(Symbol(data).Read().bytes, data);
    }
}

TEST(DataMatrix, EverySizeHoldsItsCapacityAndNoMore) {
    RandomData random;
    for (const DataMatrixModel model : {Square, Rectangular}) {
        int sizeIndex = 0;
        using datamatrix::Sizes;
        for (const auto& size :
             model == Square ? Sizes(datamatrix::kSquareSizes) : Sizes(datamatrix::kRectangularSizes)) {
            // Size indexes count from one, in the order of the table; without an index the encoder
            // picks the size itself.
            const Options fixed{model, ++sizeIndex};
            // Two digits share a codeword, so this fills the size to the last codeword and one
            // digit more must fail. It also makes the automatic choice arrive at each size in
            // turn.
            const std::string digits = random.Digits(2 * size.dataCodewords);
            const Reading reading = Symbol(digits, {model}).Read();
            EXPECT_EQ(reading.bytes, digits);
            EXPECT_EQ(reading.version, std::to_string(size.rows) + 'x' + std::to_string(size.columns));
            EXPECT_EQ(Symbol(digits + '0', fixed).status, Status::TooLong);
            EXPECT_EQ(Symbol("A", fixed).size, (SymbolSizeWord{size.rows, size.columns}));
        }
    }
}

// A 64 by 64 symbol holds 280 codewords. With the latch and a length of two codewords, needed from
// 250 bytes on, 277 bytes fill it: 1 + 2 + 277. For 278 bytes only a single length codeword fits,
// the zero that means "up to the end of the symbol". 279 bytes need the next size, and 1556 fill
// the largest one the same way: 1 + 1 + 1556 = 1558.
TEST(DataMatrix, LongBase256FieldsScanWithEitherLengthForm) {
    const struct {
        int bytes;
        int side;
    } kCases[] = {{249, 64}, {250, 64}, {277, 64}, {278, 64}, {279, 72}, {1556, 144}};
    for (const auto& [bytes, side] : kCases) {
        const std::string data(bytes, '\xE9');
        const Symbol symbol(data);
        EXPECT_EQ(symbol.size.high, side) << bytes;
        EXPECT_EQ(symbol.Read().bytes, data) << bytes;
    }
}

TEST(DataMatrix, RandomDataScanBack) {
    constexpr std::string_view kAlphabets[] = {"ABC 12", "abc 12", "AB*>\r1", "A1.-/:<", "ABCDEFa\xE9", "abcdeA\xC1"};
    RandomData random;
    for (int round = 0; round < 2000; ++round) {
        const bool rectangular = random.OneIn(4);
        // The largest rectangle holds 49 codewords, and ASCII mode needs at most two for a byte,
        // so 24 bytes always fit.
        const int length = random.Between(1, rectangular ? 24 : random.OneIn(25) ? 1000 : 60);
        std::string data = random.OneIn(3) ? random.EveryClass(length) : random.From(random.Pick(kAlphabets), length);
        // At the start an at sign would be taken as a command and not come back as data.
        if (data[0] == '@') data[0] = 'A';
        ASSERT_EQ(Symbol(data, {rectangular ? Rectangular : Square}).Read().bytes, data);
    }
}

// At the start, "@1" marks GS1 data, "@5" and "@6" stand for the macro header and trailer that the
// reader writes out, and "@@" is a plain at sign. An at sign before anything else is dropped,
// unless it is all there is. In the second symbol of a series even a leading one is data.
TEST(DataMatrix, AtSignCountsOnlyAtTheStart) {
    const struct {
        const char* data;
        Options options;
        const char* identifier;
        const char* bytes;
    } kCases[] = {
        {"@110AB@121", {}, "]d2", "10AB@121"},
        {"10AB", {SquareGs1}, "]d2", "10AB"},
        {"10AB", {RectangularGs1}, "]d2", "10AB"},
        {"@5AB", {}, "]d1", "[)>\03605\035AB\036\004"},
        {"@6AB", {}, "]d1", "[)>\03606\035AB\036\004"},
        {"@@1", {}, "]d1", "@1"},
        {"@AB", {}, "]d1", "AB"},
        {"@", {}, "]d1", "@"},
        {"@110AB", {.series = {1, 2}}, "]d2", "10AB"},
        {"@110AB", {.series = {2, 2}}, "]d1", "@110AB"},
        {"10AB", {.model = SquareGs1, .series = {1, 2}}, "]d2", "10AB"},
    };
    for (const auto& [data, options, identifier, bytes] : kCases) {
        const Reading reading = Symbol(data, options).Read();
        EXPECT_EQ(reading.identifier, identifier) << data;
        EXPECT_EQ(reading.bytes, bytes) << data;
    }
}

TEST(DataMatrix, SeriesRejoin) {
    RandomData random;
    for (const int total : {2, 7, 16}) {
        // The leading 'A' keeps the first piece from starting with an at sign; in later pieces
        // that would be plain data.
        const std::string data = 'A' + random.EveryClass(40 * total);
        EvenSplit split(data, total, 932);
        std::string joined;
        for (int index = 1; index <= total; ++index) {
            // Split points count from one like the series index, and the one after the last piece
            // is the end of the data.
            const size_t start = split.GetSplitPoint(index);
            const std::string piece = data.substr(start, split.GetSplitPoint(index + 1) - start);
            const Reading reading = Symbol(piece, {.series = {index, total}, .parity = 266}).Read();
            EXPECT_EQ(reading.sequenceIndex, index - 1);
            EXPECT_EQ(reading.sequenceSize, total);
            EXPECT_EQ(reading.sequenceId, "266");
            joined += reading.bytes;
        }
        EXPECT_EQ(joined, data);
    }
}

// Each of the two bytes is kept within 1 to 254 by itself: 0x00 becomes 0x01 and 0xFF becomes
// 0xFE.
TEST(DataMatrix, FileIdentificationStaysWithinItsRange) {
    EXPECT_EQ(Symbol("A", {.series = {1, 2}, .parity = 0x00FF}).Read().sequenceId, std::to_string(0x01FE));
    EXPECT_EQ(Symbol("A", {.series = {1, 2}, .parity = 0xFF00}).Read().sequenceId, std::to_string(0xFE01));
}

// Rows with two faults fix the order of the checks: model, series, number of bytes, number of
// codewords, size index, capacity. The byte limit is 3116, the digits that 1558 codewords can
// hold. A '~' takes one codeword, so 1559 of them just miss the largest square.
TEST(DataMatrix, ReportsTheFirstFailure) {
    const std::string tooManyBytes(3117, '1');
    const struct {
        const char* name;
        std::string data;
        Options options;
        Status status;
    } kCases[] = {
        {"model before series", "A", {DataMatrixModel(0), 0, {3, 2}}, Status::BadModel},
        {"model 5", "A", {DataMatrixModel(5)}, Status::BadModel},
        {"series before length", tooManyBytes, {.series = {3, 2}}, Status::BadSeries},
        {"1 of 17", "A", {.series = {1, 17}}, Status::BadSeries},
        {"1 of 100", "A", {.series = {1, 100}}, Status::BadSeries},
        {"0 of 2", "A", {.series = {0, 2}}, Status::BadSeries},
        {"no series, whatever the index", "A", {.series = {5, 1}}, Status::Ok},
        {"bytes before size", tooManyBytes, {.sizeIndex = 25}, Status::TooLong},
        {"2,179 codewords before size", std::string(2179, '~'), {.sizeIndex = 25}, Status::TooLong},
        {"size before capacity", std::string(2178, '~'), {.sizeIndex = 25}, Status::BadSize},
        {"rectangle 7", "A", {Rectangular, 7}, Status::BadSize},
        {"negative size", "A", {.sizeIndex = -1}, Status::BadSize},
        {"beyond the largest square", std::string(1559, '~'), {}, Status::TooLong},
        {"beyond the largest rectangle", std::string(50, '~'), {Rectangular}, Status::TooLong},
    };
    for (const auto& [name, data, options, status] : kCases) {
        const Symbol symbol(data, options);
        EXPECT_EQ(symbol.status, status) << name;
        EXPECT_EQ(bool(symbol.size), status == Status::Ok) << name;
    }
}

}  // namespace
}  // namespace glyphor
