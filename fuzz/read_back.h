#pragma once

// What a fuzzer needs to judge the meaning of a symbol it made: a grey picture of the symbol, the outside
// readers that decode it, and a report that stops the run where the bytes read are not those expected.

#include <ZXing/BarcodeFormat.h>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "symbology/common/symbol.h"

namespace glyphor::fuzz {

// 8-bit grey pixels, 0 black and 255 white, row after row with no padding. A new picture is all white.
class GreyImage {
public:
    GreyImage(int width, int height) : width_(width), height_(height), pixels_(size_t(width) * height, kWhite) {}

    int Width() const { return width_; }
    int Height() const { return height_; }
    const uint8_t* Pixels() const { return pixels_.data(); }
    uint8_t* Pixels() { return pixels_.data(); }

    // Blackens the rectangle, as much of it as lies in the picture.
    void Fill(int x, int y, int width, int height);

    static constexpr uint8_t kWhite = 255;

private:
    int width_, height_;
    std::vector<uint8_t> pixels_;
};

// A 2D symbol at `scale` pixels a module, with a quiet zone of `quiet` modules on every side.
GreyImage DrawMatrix(const PackedModuleMatrix& matrix, int scale, int quiet);

// What a reader found. `found` is false when it found nothing of the format it was asked for.
struct Reading {
    bool found = false;
    std::string bytes;
    std::string symbologyIdentifier;  // "]Q1", "]d2" and so on, where the reader gives one
    int sequenceIndex = -1;           // from 0; -1 outside a series
    int sequenceSize = -1;
    std::string sequenceId;
    std::string ecLevel;  // the reader's own words: "L" for QR Code, the mode for MaxiCode
};

// zxing-cpp, the first judge of nearly every symbology. It reports no corrected errors.
Reading ReadWithZXing(const GreyImage& image, ZXing::BarcodeFormat format, bool isPure = false);

// libdmtx, asked for a symbol of the shape of `rows` and `columns`: left to find the shape itself (0), it sometimes
// takes a rectangle for a square and reads that, and asked for the exact size it sometimes finds nothing. It is
// asked to correct no codeword, but 0.7.7 ignores the limit and corrects what it can without a word. FNC1 reads
// as GS (29), also in first position.
Reading ReadWithDmtx(const GreyImage& image, int rows = 0, int columns = 0);

// zbar, asked for one of its symbol types only (zbar_symbol_type_t), and for any others that it needs to find it:
// an EAN with an add-on is a ZBAR_COMPOSITE of the EAN and ZBAR_EAN2 or ZBAR_EAN5. QR Code bytes come unconverted.
Reading ReadWithZbar(const GreyImage& image, int symbolType, std::initializer_list<int> alsoEnabled = {});

// Bytes as text that a person can compare: printable ASCII as it is, the rest as \xHH.
std::string Printable(std::string_view bytes);

// Says what was made of which input, what a reader should have found and what it found, and aborts, so that
// libFuzzer keeps the input.
[[noreturn]] void ReportMismatch(std::string_view what, std::string_view input, std::string_view expected,
                                 std::string_view read);

// Reports a mismatch unless the reading holds exactly the expected bytes.
void ExpectBytes(std::string_view what, std::string_view input, const Reading& reading, std::string_view expected);

}  // namespace glyphor::fuzz
