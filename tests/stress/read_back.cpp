/*
 * Reads the symbol out of the control's ImageData and returns the text found. ReadBack decodes the
 * hexadecimal block and branches by code type: some types become an image for Scan or Read, while
 * Tezra, some QR Codes and the component of a composite go to other decoders. Series are read
 * symbol by symbol and joined. Code types and models are mapped as in meaning.cpp, so the two must
 * change together.
 */
#include "stress/read_back.h"

#include <charconv>
#include <map>

#include "control/properties.h"
#include "support/composite_reader.h"
#include "support/databar_image.h"
#include "support/linear_symbols.h"
#include "support/qr_decoder.h"
#include "support/reader.h"
#include "support/tezra_layout.h"
#include "support/tezra_reader.h"
#include "symbology/common/double_byte.h"
#include "symbology/databar/composite_block.h"
#include "symbology/databar/composite_model.h"

namespace glyphor::test {
namespace {

std::vector<uint8_t> BlockOf(const Control& control) {
    const std::string text = control.Text("ImageData");
    // Two digits make a byte: "1AFF" gives 0x1A and 0xFF. An odd digit at the end is left out.
    std::vector<uint8_t> block(text.size() / 2);
    for (size_t i = 0; i < block.size(); ++i) std::from_chars(&text[2 * i], &text[2 * i + 2], block[i], 16);
    return block;
}

std::string ReadQr(const Control& control, const PackedModuleMatrix& matrix) {
    if (MayHavePrivateModes(control)) return DecodeQr(matrix).bytes;
    // The reader reports corrections in sound M1 and M3 symbols.
    if (control.Number("ModelNo") == kMicroQr) return Read(ImageOf(matrix), "MicroQRCode").bytes;
    // Once in a long while it misplaces its grid at one scale. A wrong module would show at both.
    const Reading reading = Read(ImageOf(matrix), "QRCode");
    return reading.corrected ? Scan(ImageOf(matrix, {.module = 4}), "QRCode") : reading.bytes;
}

std::string ReadQrSeries(const Control& control, ConstSymbolBlock block) {
    // A series makes the picture longer one way only, so the smaller count is the side of a single
    // symbol.
    const int side = std::min(control.Number("NumCell"), control.Number("NumRow"));
    std::string data;
    for (int index = 0; index < SymbolCount(control); ++index) {
        data += ReadQr(control, PackedModuleMatrix{block, side, side}.InSeries(index));
    }
    return data;
}

// NumCell and NumRow are those of the whole turned picture, so the version is found by its bytes.
std::string ReadTezraSeries(int count, ConstSymbolBlock block) {
    for (const TezraVersion& version : TezraVersions()) {
        const PackedModuleMatrix first{block, version.rows, version.columns};
        // A matching byte count alone does not settle the version, so the first symbol must also
        // read without error. The size is tested first, which keeps ReadTezra off a block of the
        // wrong size.
        if (count * first.ByteCount() != block.size() || !ReadTezra(first).error.empty()) continue;
        std::vector<TezraReading> series;
        for (int index = 0; index < count; ++index) series.push_back(ReadTezra(first.InSeries(index)));
        return count == 1 ? series.front().data : JoinTezra(series);
    }
    // The failure comes back as text, so it shows as a difference in a comparison.
    return "(no sound symbol)";
}

std::string ReadLinear(int codeType, ConstSymbolBlock elements) {
    static const std::map<int, std::string> kFormats = {
        {kEan13, "EAN13"}, {kEan8, "EAN8"},        {kUpcA, "UPCA"},     {kUpcE, "UPCE"},       {kCodabar, "Codabar"},
        {kItf, "ITF"},     {kCode39, "Code39Std"}, {kCode93, "Code93"}, {kCode128, "Code128"}, {kEan128, "Code128"}};
    // Relies on the codes with just narrow and wide elements lying together from kCodabar to
    // kCode39.
    const bool twoWidths = InRange(codeType, kCodabar, kCode39);
    // For a type that is not in the map, at throws; LinearMeaning gives nothing for those.
    return Scan(ImageOfElements(elements, twoWidths ? 3 : 2), kFormats.at(codeType));
}

std::string ReadDataBar(DataBarModel model, DataBarBlock block) {
    return Scan(ImageOf(model, block), kDataBarFormats);
}

std::string ReadComposite(int model, const CompositeSymbolBlock& block) {
    // For models up to 14 this value means nothing and stays unused. Above that, 15 and 16 give
    // kEan13, 17 and 18 the next type.
    const int codeType = model <= 22 ? kEan13 + (model - 15) / 2 : kEan128;
    return (model <= 14 ? ReadDataBar(GetCompositeDataBarType(model), block.Linear())
                        : ReadLinear(codeType, block.Linear().Runs().Bytes())) +
           '\r' + ReadCompositeComponent(block.Component()).data;
}

}  // namespace

int SymbolCount(const Control& control) {
    const int codeType = control.Number("CodeType");
    // A single symbol out of a divided series counts as 1; Shown relies on that to know that just
    // a piece is on display.
    const bool whole = (codeType == kQrCode || codeType == kTezra) && InRange(control.Number("DivDraw"), 1, 2);
    return whole ? control.Number("Divide2") : 1;
}

bool MayHavePrivateModes(const Control& control) {
    const int codePage = control.Number("MbcsID");
    return control.Number("ModelNo") != kMicroQr &&
           (codePage == kCodePageThai || codePage == kCodePageKorean || codePage == kCodePageTraditionalChinese);
}

std::string ReadBack(const Control& control) {
    std::vector<uint8_t> block = BlockOf(control);
    const PackedModuleMatrix matrix{block, control.Number("NumRow"), control.Number("NumCell")};
    switch (const int codeType = control.Number("CodeType")) {
        case kQrCode: return ReadQrSeries(control, block);
        case kTezra: return ReadTezraSeries(SymbolCount(control), block);
        case kMaxiCode: return Scan(ImageOfMaxiCode(matrix), "MaxiCode");
        case kPdf417:
            return Scan(ImageOf(matrix, {.rowHeight = 3}),
                        control.Number("PDF417Model") == 3 ? "MicroPDF417" : "PDF417");
        case kDataMatrix: return Scan(ImageOf(matrix), "DataMatrix");
        case kDataBar:
            // matrix was made from block before this push_back, which can move the bytes, so
            // matrix is not to be used from here on.
            block.push_back(0);
            return ReadDataBar(DataBarModel(control.Number("RssModel")), DataBarBlock(block));
        case kComposite:
            block.push_back(0);
            return ReadComposite(control.Number("CompositeModel"), CompositeSymbolBlock(block));
        default: return ReadLinear(codeType, block);
    }
}

}  // namespace glyphor::test
