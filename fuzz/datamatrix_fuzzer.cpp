#include <array>
#include <cstdlib>
#include <string>

#include "options.h"
#include "read_back.h"
#include "seeds.h"
#include "symbology/datamatrix/datamatrix_encoder.h"

using namespace glyphor;
using namespace glyphor::fuzz;

namespace {

constexpr std::string_view kGroupSeparator = "\x1D";

// What a reader must find in a symbol: the data with the meaning of a leading at sign worked out, and whether
// the symbol begins with FNC1.
struct Meaning {
    std::string bytes;
    bool gs1 = false;
    bool twoFnc1 = false;      // a GS1 model given "@1" as well
    bool macroSecond = false;  // a GS1 model given "@5" or "@6", whose macro then follows FNC1
};

// An at sign counts only as the first byte of data that have a second, and not in a later symbol of a series.
Meaning MeaningOf(std::string_view data, const DataMatrixOptions& options) {
    Meaning meaning{
        .bytes = std::string(data),
        .gs1 = options.model == DataMatrixModel::SquareGs1 || options.model == DataMatrixModel::RectangularGs1};
    const bool opensTheData = !options.series.IsSeries() || options.series.index == 1;
    if (!opensTheData || data.size() < 2 || data[0] != '@') return meaning;
    const std::string_view rest = data.substr(2);
    switch (data[1]) {
        case '1':
            meaning.twoFnc1 = meaning.gs1;
            meaning.bytes = meaning.gs1 ? std::string(kGroupSeparator).append(rest) : std::string(rest);
            meaning.gs1 = true;
            break;
        case '5':
        case '6':
            meaning.macroSecond = meaning.gs1;
            meaning.bytes = std::string("[)>\0360").append(1, data[1]) + "\035" + std::string(rest) + "\036\004";
            break;
        default:  // "@@" is one at sign, and "@" before anything else is dropped
            meaning.bytes = data.substr(1);
    }
    return meaning;
}

std::string Describe(const DataMatrixOptions& options, SymbolSizeWord size) {
    return "Data Matrix " + std::to_string(size.high) + "x" + std::to_string(size.low) + " of model " +
           std::to_string(int(options.model)) + ", symbol " + std::to_string(options.series.index) + " of " +
           std::to_string(options.series.total) + ", parity " + std::to_string(options.parity);
}

// ISO/IEC 16022 allows only 1 to 254 in each byte of the file identification, so a parity byte outside that range
// must be replaced; the others stay as they are.
bool IdentifiesTheFile(const std::string& sequenceId, uint16_t parity) {
    const int id = std::atoi(sequenceId.c_str());
    for (const int shift : {8, 0}) {
        const int want = parity >> shift & 0xFF, got = id >> shift & 0xFF;
        if (got < 1 || got > 254 || (want >= 1 && want <= 254 && got != want)) return false;
    }
    return true;
}

void ReadBack(std::string_view data, const DataMatrixOptions& options, const PackedModuleMatrix& matrix) {
    const Meaning meaning = MeaningOf(data, options);
    const std::string what = Describe(options, {matrix.rows, matrix.columns});
    const GreyImage image = DrawMatrix(matrix, 3, 2);  // libdmtx finds a smaller symbol only at three pixels a module

    // zxing-cpp 1.4 reads the largest size only with the check codewords in the other order, which begins them
    // at the ninth block. An FNC1 right behind the first it takes for the AIM form, which gives no separator.
    if (matrix.rows != 144 && !meaning.twoFnc1) {
        const Reading reading = ReadWithZXing(image, ZXing::BarcodeFormat::DataMatrix, true);
        ExpectBytes(what + " (zxing-cpp)", data, reading, meaning.bytes);
        if (reading.symbologyIdentifier != (meaning.gs1 ? "]d2" : "]d1")) {
            ReportMismatch(what + " (zxing-cpp), symbology identifier", data, meaning.gs1 ? "]d2" : "]d1",
                           reading.symbologyIdentifier);
        }
        const SeriesPosition series = options.series.IsSeries() ? options.series : SeriesPosition{0, -1};
        if (reading.sequenceIndex != series.index - 1 || reading.sequenceSize != series.total) {
            ReportMismatch(what + " (zxing-cpp), place in the series", data,
                           std::to_string(series.index) + " of " + std::to_string(series.total),
                           std::to_string(reading.sequenceIndex + 1) + " of " + std::to_string(reading.sequenceSize));
        }
        if (options.series.IsSeries() && !IdentifiesTheFile(reading.sequenceId, options.parity)) {
            ReportMismatch(what + " (zxing-cpp), file identification", data, std::to_string(options.parity),
                           reading.sequenceId);
        }
    }
    // libdmtx gives the structured append header as data, FNC1 as a separator wherever it stands, and a macro
    // only in first position, as ISO/IEC 16022 has it.
    if (!options.series.IsSeries() && !meaning.macroSecond) {
        const std::string expected = meaning.gs1 ? std::string(kGroupSeparator) + meaning.bytes : meaning.bytes;
        // Now and then it misses at one scale a symbol that it finds at another, and then often at the multiples
        // of that scale too, and once at two scales in a row; so it has four tries, at scales none of which is a
        // multiple of another, and only a miss at all four is a fault.
        Reading reading = ReadWithDmtx(image, matrix.rows, matrix.columns);
        for (const int scale : {4, 5, 7}) {
            if (!reading.found) reading = ReadWithDmtx(DrawMatrix(matrix, scale, 2), matrix.rows, matrix.columns);
        }
        ExpectBytes(what + " (libdmtx)", data, reading, expected);
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    using enum DataMatrixModel;
    using namespace std::string_literals;
    const struct {
        std::string data;
        DataMatrixOptions options;
    } kCases[] = {
        {"123456", {}},
        {"ABCDEFGHI\xC8", {}},
        {"abcdefghij", {}},
        {"A*\rA*\rA*\r", {}},
        {"!!!!!!!!!!!!a", {}},
        {"\x80\x80\x80", {}},
        {">-****>>\r*\r**>A>", {}},
        {"\xE9<-.P!BJFCIBVGYZJ", {}},
        {std::string(249, '\xE9'), {}},
        {std::string(250, '\xE9'), {}},
        {std::string(277, '\xE9'), {}},
        {std::string(278, '\xE9'), {}},
        {std::string(279, '\xE9'), {}},
        {std::string(1556, '\xE9'), {}},
        {"@110AB@121", {}},
        {"10AB", {SquareGs1}},
        {"10AB", {RectangularGs1}},
        {"@5AB", {}},
        {"@6AB", {}},
        {"@@1", {}},
        {"@AB", {}},
        {"@", {}},
        {"@110AB", {.series = {1, 2}}},
        {"@110AB", {.series = {2, 2}}},
        {"10AB", {.model = SquareGs1, .series = {1, 2}}},
        {"A", {.series = {1, 2}, .parity = 0x00FF}},
        {"A", {.series = {16, 16}, .parity = 0xFF00}},
        {"A", {Rectangular, 6}},
        {"010491234512345910AB12\03517270331", {SquareGs1}},
        // A 16x36 that libdmtx misses at three and six pixels a module.
        {"10+\x01\0\0N+++++++++\t\0\0\0\0\0\0\0\xB5"s + "CGB", {RectangularGs1}},
        // A 12x36 that it misses at three and four.
        {"05AB\0\0\x80\x80\x80\0;\0\xF7\0\0\0\0\0"s, {Rectangular}},
    };
    std::vector<std::string> seeds;
    for (const auto& [data, options] : kCases) {
        SeedInput seed;
        seed.Option(1, 4, int(options.model)).Bool(options.sizeIndex != 0);
        if (options.sizeIndex != 0) seed.Option(1, 24, options.sizeIndex);
        seed.Option(1, 16, options.series.index).Option(1, 16, options.series.total).InRange(0, 0xFFFF, options.parity);
        seeds.push_back(seed.Bytes(data));
    }
    WriteSeeds(*argc, *argv, seeds);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t count) {
    FuzzedDataProvider input(bytes, count);
    const DataMatrixOptions options = {
        .model = DataMatrixModel(Option(input, 1, 4)),
        .sizeIndex = input.ConsumeBool() ? Option(input, 1, 24) : 0,
        .series = {Option(input, 1, 16), Option(input, 1, 16)},
        .parity = input.ConsumeIntegral<uint16_t>(),
    };
    const std::string data = input.ConsumeRemainingBytesAsString();

    std::array<uint8_t, PackedModuleMatrix::ByteCount(144, 144)> block;
    SymbolSizeWord size;
    const Status status = EncodeDataMatrix(data, options, block, size);
    if ((status == Status::Ok) != bool(size)) std::abort();

    // No mode spends four codewords on a byte, so only an encoder that goes round in circles can run out of room.
    const bool largestAllowed = options.model == DataMatrixModel::Square && options.sizeIndex == 0;
    if (largestAllowed && data.size() < 380 && status == Status::TooLong) std::abort();

    if (status == Status::Ok) ReadBack(data, options, {block, size.high, size.low});
    return 0;
}
