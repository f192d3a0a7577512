/*
 * Turns the fuzzer's bytes into options and data, encodes them as PDF417 and aborts where the
 * encoder's status, size and output disagree. Symbols of the Standard and Truncated models are
 * then drawn, read with zxing-cpp and compared with the data, the place in the series and the file
 * id. The initializer writes chosen cases as seeds; it must give the options in the same order and
 * ranges as the fuzz target draws them, or a seed turns into another case.
 */
#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "pdf417_options.h"
#include "read_back.h"
#include "seeds.h"

using namespace glyphor;
using namespace glyphor::fuzz;

namespace {

constexpr int kPixels = 2;     // a module wide
constexpr int kRowHeight = 3;  // modules, the least that ISO/IEC 15438 allows
constexpr int kQuietZone = 2;

// Each row of the matrix is a row of the symbol.
GreyImage DrawRows(const PackedModuleMatrix& matrix) {
    const int rowPixels = kRowHeight * kPixels;
    // A row is 6 pixels high, but the quiet zone counts in modules both ways: 3 rows of 69 modules
    // make a picture of 146 by 26 pixels.
    GreyImage image((matrix.columns + 2 * kQuietZone) * kPixels, matrix.rows * rowPixels + 2 * kQuietZone * kPixels);
    for (int row = 0; row < matrix.rows; ++row) {
        for (int column = 0; column < matrix.columns; ++column) {
            if (!matrix.IsDark(row, column)) continue;
            image.Fill((kQuietZone + column) * kPixels, kQuietZone * kPixels + row * rowPixels, kPixels, rowPixels);
        }
    }
    return image;
}

std::string Describe(const Pdf417Options& options, SymbolSizeWord size) {
    return "PDF417 of model " + std::to_string(int(options.model)) + ", " + std::to_string(size.high) + " rows of " +
           std::to_string(size.low) + " modules, level setting " + std::to_string(options.eccSetting) + ", symbol " +
           std::to_string(options.series.index) + " of " + std::to_string(options.series.total) + ", file " +
           std::to_string(options.fileId);
}

// The data come back as they were given. A Macro PDF417 symbol names its segment and file, and only the last
// segment tells that it is the last.
void ReadBack(std::string_view data, const Pdf417Options& options, const PackedModuleMatrix& matrix) {
    const std::string what = Describe(options, {matrix.rows, matrix.columns}) + " (zxing-cpp)";
    const Reading reading = ReadWithZXing(DrawRows(matrix), ZXing::BarcodeFormat::PDF417);
    // Aborts if nothing was found, so the checks below see only the fields of a real reading.
    ExpectBytes(what, data, reading, data);

    const SeriesPosition series = options.series;
    // The reader counts from 0 and gives -1 outside a series: symbol 1 of 3 must read as index 0
    // and size 0 (not known yet), symbol 3 of 3 as 2 and 3.
    const int index = series.IsSeries() ? series.index - 1 : -1;
    const int size = !series.IsSeries() ? -1 : series.index == series.total ? series.total : 0;
    if (reading.sequenceIndex != index || reading.sequenceSize != size) {
        ReportMismatch(what + ", segment index and count", data, std::to_string(index) + ", " + std::to_string(size),
                       std::to_string(reading.sequenceIndex) + ", " + std::to_string(reading.sequenceSize));
    }
    // Room for three digits and the terminator. The id is compared as text, so the zeros in front
    // matter: 7 must read as "007".
    char fileId[4];
    std::snprintf(fileId, sizeof fileId, "%03d", options.fileId);
    if (series.IsSeries() && reading.sequenceId != fileId) {
        ReportMismatch(what + ", file id", data, fileId, reading.sequenceId);
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    using enum Pdf417Model;
    // Some literals are split after \x80, because a hex escape takes in every hex digit that
    // follows it.
    const struct {
        std::string data;
        Pdf417Options options;
    } kCases[] = {
        {"ABC", {}},
        {"abc", {}},
        {"aB;", {}},
        {"1;a1;1", {}},
        {"000000000000", {}},
        {"1234567890123AB", {}},
        {"1234567890123ABCDE", {}},
        {"A\x80"
         "BCDEF",
         {}},
        {"A\x80"
         "BCDE",
         {}},
        {"\x80"
         "1234567890123",
         {}},
        {"1;;\x80"
         "ABCDE",
         {}},
        {"\x80\x81\x82\x83\x84\x85\x86", {}},
        {std::string(44, '7') + "1A", {}},
        {"\x80"
         "ABCDE",
         {Micro}},
        {std::string(40, 'A'), {Standard, 3, {.aspect = 128}}},
        {std::string(40, 'A'), {Standard, 0, {.columns = 1}}},
        {"AA", {Truncated, 1, {.columns = 3, .rows = 20}}},
        {"piece\x80", {.series = {3, 3}, .fileId = 899}},
        {"piece\x80", {Truncated, 0, {}, {1, 3}, 7}},
    };
    std::vector<std::string> seeds;
    for (const auto& [data, options] : kCases) {
        const Pdf417OptionWord& layout = options.layout;
        SeedInput seed;
        seed.Option(1, 6, int(options.model)).Option(0, 9, options.eccSetting);
        seed.Option(0, 30, layout.columns).Option(0, 90, layout.rows).Option(0, 128, layout.aspect);
        seed.Option(1, 10, layout.rowHeight).Option(1, 3, options.series.index).Option(1, 3, options.series.total);
        seeds.push_back(seed.Option(0, 899, options.fileId).Bytes(data));
    }
    WriteSeeds(*argc, *argv, seeds);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t count) {
    FuzzedDataProvider input(bytes, count);
    // Braces evaluate their members from left to right, which fixes the order in which the input
    // is used up. Option can also give a value outside its range, so the encoder may be handed a
    // model that is not 1 to 6.
    const Pdf417Options options = {
        .model = Pdf417Model(Option(input, 1, 6)),
        .eccSetting = Option(input, 0, 9),
        .layout = LayoutOption(input),
        .series = {Option(input, 1, 3), Option(input, 1, 3)},
        .fileId = Option(input, 0, 899),
    };
    const std::string data = input.ConsumeRemainingBytesAsString();

    std::array<uint8_t, 8000> block;
    SymbolSizeWord size;
    const bool made = EncodePdf417(data, options, block, size) == Status::Ok;
    if (made != bool(size)) std::abort();
    const auto matrixEnd = block.begin() + PackedModuleMatrix::ByteCount(size.high, size.low);
    // The first zero byte of the block has to lie right behind the matrix: a zero within it, or
    // none directly after it, aborts. The block starts uninitialised, so the encoder itself must
    // write that zero. A matrix that filled all 8000 bytes could hold no zero, as find must then
    // return the end.
    if (made && std::find(block.begin(), block.end(), 0) != matrixEnd) std::abort();

    // zxing-cpp 1.4 reads no MicroPDF417, gives a composite's 2D part at most as its undecoded bits (the tests read
    // those), and finds no symbol that holds no data.
    const bool readable = options.model == Pdf417Model::Standard || options.model == Pdf417Model::Truncated;
    if (data.empty()) return 0;
    if (made && readable) ReadBack(data, options, {block, size.high, size.low});
    return 0;
}
