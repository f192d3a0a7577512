// Every code type through every way out of the control.

#include <gtest/gtest.h>

#include "host/printer.h"
#include "output/samples.h"
#include "support/composite_reader.h"
#include "support/databar_image.h"
#include "support/linear_symbols.h"
#include "support/reader.h"
#include "symbology/databar/composite_block.h"

namespace glyphor::test {
namespace {

using Bytes = std::vector<uint8_t>;

struct Output {
    const char* name;
    std::function<Image(const Control&)> imageOf;
};

Output File(const char* name, FileFormat format) {
    return {name, [=](const Control& control) { return FileImage(control, format); }};
}

Output Clipboard(const char* name, int enhancedSw, UINT format) {
    return {name, [=](const Control& control) {
                return control.Call("QrImageCopy", {enhancedSw}) != 0 ? ClipboardImage(control, format) : Image();
            }};
}

Output Picture(const char* name, int form) {
    return {name, [=](const Control& control) {
                control.Set("MakeStatus", form);
                return PictureImage(control);
            }};
}

Output DataObject(const char* name, CLIPFORMAT format) {
    return {name, [=](const Control& control) { return DataObjectImage(control, format); }};
}

std::vector<Output> AllOutputs() {
    std::vector<Output> outputs = {
        File("WMF", kWmf),
        File("BMP", kBmp),
        File("PNG", kPng),
        File("TIFF", kTiff),
        File("GIF", kGif),
        File("JPEG", kJpeg),
        Clipboard("clipboard metafile", 0, CF_METAFILEPICT),
        Clipboard("clipboard enhanced metafile", 1, CF_ENHMETAFILE),
        Picture("metafile picture", 0),
        Picture("bitmap picture", 1),
        {"DrawQrImage", HostDrawnImage},
        {"IViewObject", ViewImage},
        DataObject("IDataObject metafile", CF_METAFILEPICT),
        DataObject("IDataObject enhanced metafile", CF_ENHMETAFILE),
    };
    if (HasPrinter()) outputs.push_back(File("EMF", kEmf));
    return outputs;
}

TEST(EveryOutput, ScansBackForEveryCodeType) {
    for (const Sample& sample : AllSamples()) {
        const Control control = sample.Make();
        for (const auto& [name, imageOf] : AllOutputs()) {
            EXPECT_EQ(sample.Scan(imageOf(control)), sample.scanned) << sample.name << " through " << name;
        }
    }
}

// Scanning forgives a picture that is stretched or shifted; a label's layout does not.
TEST(EveryOutput, PutsTheInkInTheSamePlace) {
    const Settings kWideText = {{"ChrDisplay", 3}, {"DspWideSel", 1}, {"DspStrWidth", 600}, {"Dsp2dStr", 1}};
    const Settings kLooks[] = {{{"CellAdjust", 1}}, {{"ChrDisplay", 3}, {"Rotate", 1}}, kWideText};
    const Sample kSamples[] = {{"Code 39", kCode39, {}, "AB12"}, DataBarSample(4), CompositeSample(10)};
    for (const Sample& sample : kSamples) {
        for (const Settings& look : kLooks) {
            const Control control = sample.Make();
            control.Set(look);
            const Area expected = InkOf(FileImage(control));
            for (const auto& [name, imageOf] : AllOutputs()) {
                const Area ink = InkOf(imageOf(control));
                EXPECT_LE(DistanceBetween(ink, expected), 3)
                    << sample.name << ", look " << &look - kLooks << ", " << name << ": " << ink << " for " << expected;
            }
        }
    }
}

// A reader of an enhanced metafile stretches its frame to the rectangle it is given, and the drawing must fill it as a
// placeable metafile fills its box. A printer's frame is not mapped by its logical inch.
TEST(EveryOutput, EnhancedMetafilesFillTheirFrame) {
    std::vector<Output> enhanced = {Clipboard("clipboard enhanced metafile", 1, CF_ENHMETAFILE)};
    if (HasPrinter()) enhanced.push_back(File("EMF", kEmf));
    const Sample kSamples[] = {{"QR Code", kQrCode, {}, "QRCODE", "QRCode"},
                               {"Code 128", kCode128, {}, "Parcel 0042", "Code128"}};
    for (const Sample& sample : kSamples) {
        const Control control = sample.Make();
        control.Set({{"CellUnit", 2540}, {"CellPitch", 50}});  // large enough to show a part in a thousand
        const Area expected = InkOf(FileImage(control, kWmf));
        for (const auto& [name, imageOf] : enhanced) {
            const Area ink = InkOf(imageOf(control));
            EXPECT_LE(DistanceBetween(ink, expected), 1)
                << sample.name << ", " << name << ": " << ink << " for " << expected;
        }
    }
}

// At the default pitch this is 41 cm, beyond the 16-bit coordinates of a Windows metafile.
TEST(EveryOutput, HoldsASymbolWiderThanAWindowsMetafileOrSaysThatItCannot) {
    const std::string letters = RandomData().From(kUpperCase, 70);
    const Control control({{"CodeType", kCode128}, {"InputData", letters}, {"BarHeight", 1}});
    ASSERT_EQ(PixelsOf(control).cx, (72 * 11 + 13 + 2 * 5) * 50);

    EXPECT_EQ(Scan(FileImage(control, kPng), "Code128"), letters);
    OLE_HANDLE enhanced = 0;  // Wine's picture objects hold an enhanced metafile, but do not draw it
    ObjectIn<IPicture>(control.Get("Picture"))->get_Handle(&enhanced);
    EXPECT_EQ(Scan(Render(PixelsOf(control), HENHMETAFILE(LongToHandle(enhanced))), "Code128"), letters);
    EXPECT_NE(control.Call("QrImageCopy", {1}), 0);
    EXPECT_EQ(Scan(ClipboardImage(control, CF_ENHMETAFILE), "Code128"), letters);

    control.Set("CellPitch", 80);  // three pixels of the screen
    EXPECT_EQ(Scan(HostDrawnImage(control), "Code128"), letters);
    EXPECT_EQ(Scan(ViewImage(control), "Code128"), letters);

    EXPECT_EQ(FileBytes(control, kWmf), "");
    EXPECT_EQ(control.Status(), -5);
    EXPECT_EQ(control.Call("QrImageCopy", {0}), 0);
}

Bytes ImageDataOf(const Control& control) {
    const std::string text = control.Text("ImageData");
    EXPECT_EQ(text.find_first_not_of("0123456789ABCDEF"), std::string::npos);
    Bytes bytes;
    for (size_t i = 0; i < text.size(); i += 2) bytes.push_back(uint8_t(std::stoi(text.substr(i, 2), nullptr, 16)));
    return bytes;
}

std::string ScanComposite(const Sample& sample, int model, const Bytes& bytes) {
    const CompositeSymbolBlock block(bytes);
    const Image linear = model <= 14 ? ImageOf(DataBarModel((model + 1) / 2), block.Linear())
                                     : ImageOfElements(block.Linear().Runs().Bytes(), 2);
    return Scan(linear, sample.format) + '|' + ReadCompositeComponent(block.Component()).data;
}

// As a host would that prints the modules itself.
std::string ScanImageData(const Sample& sample) {
    const Control control = sample.Make();
    const Bytes bytes = ImageDataOf(control);
    const PackedModuleMatrix matrix{bytes, control.Number("NumRow"), control.Number("NumCell")};
    const bool countsModules = sample.codeType <= kUpcE || InRange(sample.codeType, kCode93, kEan128);
    switch (sample.codeType) {
        case kQrCode:
        case kDataMatrix:
        case kTezra: return sample.Scan(ImageOf(matrix, kScale));
        case kPdf417: return sample.Scan(ImageOf(matrix, {.rowHeight = kRowHeight}));
        case kMaxiCode: return sample.Scan(ImageOfMaxiCode(matrix));
        case kDataBar: return sample.Scan(ImageOf(DataBarModel(control.Number("RssModel")), DataBarBlock(bytes)));
        case kComposite: return ScanComposite(sample, control.Number("CompositeModel"), bytes);
        default: return sample.Scan(ImageOfElements(bytes, countsModules ? 2 : 3));
    }
}

TEST(EveryOutput, ImageDataHoldsTheSymbol) {
    for (const Sample& sample : AllSamples()) EXPECT_EQ(ScanImageData(sample), sample.scanned) << sample.name;
}

}  // namespace
}  // namespace glyphor::test
