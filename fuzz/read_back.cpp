/*
 * Draws symbols as grey pictures, has zxing-cpp, libdmtx or zbar decode them, and stops the run
 * where the bytes differ from those expected. Each wrapper brings its library's answer into the
 * same Reading, and a picture in which nothing was read gives a default one with `found` false.
 * ExpectBytes takes that as a mismatch too, and since ReportMismatch aborts, code after a check
 * can rely on it.
 */
#include "read_back.h"

#include <dmtx.h>
#include <zbar.h>  // before zxing-cpp, whose macros would break zbar's C++ classes

// Has to stand before the include, as zxing-cpp's headers test it while they are read; a Result
// then gives its text as UTF-8.
#define ZX_USE_UTF8 1
#include <ZXing/ReadBarcode.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace glyphor::fuzz {

void GreyImage::Fill(int x, int y, int width, int height) {
    // Cuts off what sticks out at the sides: x = -1 with a width of 3 fills columns 0 and 1.
    const int left = std::max(x, 0), right = std::min(x + width, width_);
    const int top = std::max(y, 0), bottom = std::min(y + height, height_);
    for (int row = top; row < bottom; ++row) {
        std::fill(pixels_.begin() + row * width_ + left, pixels_.begin() + row * width_ + right, 0);
    }
}

GreyImage DrawMatrix(const PackedModuleMatrix& matrix, int scale, int quiet) {
    // The quiet zone counts on both sides: 21 modules at scale 2 with a quiet zone of 1 make 46
    // pixels. Only dark modules are drawn, as the picture starts white.
    GreyImage image((matrix.columns + 2 * quiet) * scale, (matrix.rows + 2 * quiet) * scale);
    for (int row = 0; row < matrix.rows; ++row) {
        for (int column = 0; column < matrix.columns; ++column) {
            if (matrix.IsDark(row, column)) image.Fill((quiet + column) * scale, (quiet + row) * scale, scale, scale);
        }
    }
    return image;
}

Reading ReadWithZXing(const GreyImage& image, ZXing::BarcodeFormat format, bool isPure) {
    ZXing::DecodeHints hints;
    hints.setFormats(format).setTryDownscale(false).setIsPure(isPure);
    // Takes an add-on where there is one, but does not demand it, so a plain EAN still reads.
    hints.setEanAddOnSymbol(ZXing::EanAddOnSymbol::Read);
    ZXing::Result result;
    try {
        result = ZXing::ReadBarcode({image.Pixels(), image.Width(), image.Height(), ZXing::ImageFormat::Lum}, hints);
    } catch (...) {
        return {};  // zxing-cpp 1.4 throws at bits of DataBar Expanded that it cannot take apart
    }
    if (!result.isValid()) return {};
    // The bytes rather than the text, which would have gone through a character set conversion and
    // could not be compared byte for byte.
    const ZXing::ByteArray& bytes = result.bytes();
    return {
        .found = true,
        .bytes = std::string(bytes.begin(), bytes.end()),
        .symbologyIdentifier = result.symbologyIdentifier(),
        .sequenceIndex = result.sequenceIndex(),
        .sequenceSize = result.sequenceSize(),
        .sequenceId = result.sequenceId(),
        .ecLevel = result.ecLevel(),
    };
}

Reading ReadWithDmtx(const GreyImage& image, int rows, int columns) {
    // libdmtx takes the pixels as writable, though decoding only reads them.
    auto* pixels = const_cast<uint8_t*>(image.Pixels());
    // libdmtx's destroy functions take the address of a pointer, which a unique_ptr does not pass,
    // so the lambdas hand over the address of their own parameter.
    const std::unique_ptr<DmtxImage, void (*)(DmtxImage*)> picture(
        dmtxImageCreate(pixels, image.Width(), image.Height(), DmtxPack8bppK),
        [](DmtxImage* p) { dmtxImageDestroy(&p); });
    if (!picture) return {};
    dmtxImageSetProp(picture.get(), DmtxPropImageFlip, DmtxFlipNone);
    // Declared after the picture and so destroyed before it, since the decoder works on that
    // picture.
    const std::unique_ptr<DmtxDecode, void (*)(DmtxDecode*)> decoder(dmtxDecodeCreate(picture.get(), 1),
                                                                     [](DmtxDecode* p) { dmtxDecodeDestroy(&p); });
    if (!decoder) return {};
    dmtxDecodeSetProp(decoder.get(), DmtxPropFnc1, 29);
    // Only the kind of shape is passed on: 10 by 10 asks for any square, 8 by 18 for any
    // rectangle.
    const int shape = rows == 0 ? DmtxSymbolShapeAuto : rows == columns ? DmtxSymbolSquareAuto : DmtxSymbolRectAuto;
    dmtxDecodeSetProp(decoder.get(), DmtxPropSymbolSize, shape);

    Reading reading;
    // With no timeout the search goes on until the picture is exhausted. A region that does not
    // decode gives no message, and the next one is tried. The region is freed before the loop is
    // left, and the message's bytes are copied before it is freed.
    while (DmtxRegion* region = dmtxRegionFindNext(decoder.get(), nullptr)) {
        DmtxMessage* message = dmtxDecodeMatrixRegion(decoder.get(), region, 0);
        if (message) {
            reading = {.found = true, .bytes = std::string(message->output, message->output + message->outputIdx)};
            dmtxMessageDestroy(&message);
        }
        dmtxRegionDestroy(&region);
        if (reading.found) break;
    }
    return reading;
}

Reading ReadWithZbar(const GreyImage& image, int symbolType, std::initializer_list<int> alsoEnabled) {
    using namespace zbar;
    const auto type = zbar_symbol_type_t(symbolType);
    const std::unique_ptr<zbar_image_scanner_t, void (*)(zbar_image_scanner_t*)> scanner(zbar_image_scanner_create(),
                                                                                         zbar_image_scanner_destroy);
    // ZBAR_NONE addresses all types at once, so this has to come first: after the next calls it
    // would switch the wanted types off again.
    zbar_image_scanner_set_config(scanner.get(), ZBAR_NONE, ZBAR_CFG_ENABLE, 0);
    zbar_image_scanner_set_config(scanner.get(), type, ZBAR_CFG_ENABLE, 1);
    zbar_image_scanner_set_config(scanner.get(), type, ZBAR_CFG_BINARY, 1);
    for (const int other : alsoEnabled) {
        zbar_image_scanner_set_config(scanner.get(), zbar_symbol_type_t(other), ZBAR_CFG_ENABLE, 1);
    }

    const std::unique_ptr<zbar_image_t, void (*)(zbar_image_t*)> picture(zbar_image_create(), zbar_image_destroy);
    zbar_image_set_format(picture.get(), zbar_fourcc('Y', '8', '0', '0'));
    zbar_image_set_size(picture.get(), image.Width(), image.Height());
    // zbar keeps the pointer and copies nothing, so the image must outlive the picture; the null
    // cleanup handler leaves the pixels to their owner.
    zbar_image_set_data(picture.get(), image.Pixels(), size_t(image.Width()) * image.Height(), nullptr);
    if (zbar_scan_image(scanner.get(), picture.get()) <= 0) return {};
    for (const zbar_symbol_t* symbol = zbar_image_first_symbol(picture.get()); symbol;
         symbol = zbar_symbol_next(symbol)) {
        // The types in `alsoEnabled` may turn up as symbols of their own, which are not the
        // answer.
        if (zbar_symbol_get_type(symbol) != type) continue;
        return {.found = true, .bytes = std::string(zbar_symbol_get_data(symbol), zbar_symbol_get_data_length(symbol))};
    }
    return {};
}

std::string Printable(std::string_view bytes) {
    std::string text;
    for (const char c : bytes) {
        // Where char is signed, 0x80 would be negative and print as FFFFFF80, too long for the
        // escape. A backslash is escaped as well, as \x5C, so that one in the data cannot pass for
        // the start of an escape.
        const auto byte = uint8_t(c);
        if (byte >= 0x20 && byte < 0x7F && byte != '\\') {
            text += c;
        } else {
            char escape[5];
            std::snprintf(escape, sizeof escape, "\\x%02X", byte);
            text += escape;
        }
    }
    return text;
}

void ReportMismatch(std::string_view what, std::string_view input, std::string_view expected, std::string_view read) {
    // A string_view need not end in a zero, hence the explicit length for `what`. Printable leaves
    // no zero byte in the others, so %s shows them whole.
    std::fprintf(stderr, "\n%.*s reads as other data\n  input:    %s\n  expected: %s\n  read:     %s\n",
                 int(what.size()), what.data(), Printable(input).c_str(), Printable(expected).c_str(),
                 Printable(read).c_str());
    std::abort();
}

void ExpectBytes(std::string_view what, std::string_view input, const Reading& reading, std::string_view expected) {
    // Comes first because a failed reading has empty bytes, which would match if nothing were
    // expected.
    if (!reading.found) ReportMismatch(what, input, expected, "(nothing found)");
    if (reading.bytes != expected) ReportMismatch(what, input, expected, reading.bytes);
}

}  // namespace glyphor::fuzz
