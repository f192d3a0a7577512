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

// What is wrong with a picture, if anything: how many pixels differ, and the first of them.
std::string Differences(const Image& seen, const Image& wanted) {
    if (std::pair(seen.width, seen.height) != std::pair(wanted.width, wanted.height)) {
        return "a picture of " + std::to_string(seen.width) + " x " + std::to_string(seen.height);
    }
    std::string first;
    int count = 0;
    for (int y = 0; y < wanted.height; ++y) {
        for (int x = 0; x < wanted.width; ++x) {
            const size_t at = size_t(y) * wanted.width + x;
            if (seen.pixels[at] == wanted.pixels[at] || count++ > 0) continue;
            first = " at (" + std::to_string(x) + ", " + std::to_string(y) + "): " + std::to_string(seen.pixels[at]) +
                    " for " + std::to_string(wanted.pixels[at]);
        }
    }
    return count == 0 ? "" : std::to_string(count) + " pixels differ, the first" + first;
}

// Black wherever anything is painted.
Image PaintedPart(Image image) {
    for (uint8_t& pixel : image.pixels) pixel = pixel == Image::kWhite ? Image::kWhite : Image::kBlack;
    return image;
}

// A black and white picture with its light parts in that grey, on a white margin.
Image InColour(const Image& picture, uint8_t light, int margin) {
    Image framed(picture.width + 2 * margin, picture.height + 2 * margin);
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            framed.pixels[size_t(y + margin) * framed.width + x + margin] =
                picture.IsDark(x, y) ? Image::kBlack : light;
        }
    }
    return framed;
}

// Pictures are drawn in this grey on a white margin that shows whatever strays beyond them.
constexpr int kMargin = 6;
constexpr uint8_t kLight = 160;

// How far what is painted may stray from the frame.
struct Slack {
    int inside = 0;   // a window shows the picture in whole hundredths of a millimetre, which may take a pixel off
    int outside = 0;  // the glyphs of a text may be rounded a pixel over the edge
};

// What a picture painted, with `margin` pixels around its frame: the whole frame, and nothing beyond it.
void ExpectPaintedFrame(const Image& seen, SIZE frame, int margin, Slack slack = {}) {
    const Area painted = InkOf(PaintedPart(seen));
    const int farthest = margin - slack.outside;
    EXPECT_GE(std::min(painted.left, painted.top), farthest) << painted;
    EXPECT_LE(painted.Right(), margin + frame.cx + slack.outside) << painted;
    EXPECT_LE(painted.Bottom(), margin + frame.cy + slack.outside) << painted;

    const Area surely{margin, margin, frame.cx - slack.inside, frame.cy - slack.inside};
    Image solid(surely.width, surely.height);
    std::ranges::fill(solid.pixels, Image::kBlack);
    EXPECT_EQ(Differences(PaintedPart(Cropped(seen, surely)), solid), "");
}

// Labels are laid out by ImageWidth and ImageHeight, so the light colour must fill that frame, however wide the bars
// are made, and nothing beyond it. The raster files, which are black on white, show where the bars belong.
TEST(EveryOutput, PaintsExactlyTheFrameOfAStackedSymbol) {
    constexpr std::string_view kRasterFiles[] = {"BMP", "PNG", "TIFF", "GIF", "JPEG"};
    std::vector<Output> outputs = AllOutputs();
    std::erase_if(outputs, [&](const Output& output) { return std::ranges::count(kRasterFiles, output.name) > 0; });
    for (const int rotate : {0, 1}) {
        for (const int adjust : {-2, 0, 2}) {
            const Control control = OnScreen(kPdf417, {{"ForeWColor", int(RGB(kLight, kLight, kLight))},
                                                       {"Rotate", rotate},
                                                       {"CellAdjust", adjust},
                                                       {"InputData", "Hello World"}});
            const Image bars = FileImage(control, kBmp);
            const SIZE frame = PixelsOf(control);
            ASSERT_EQ((std::pair<LONG, LONG>(bars.width, bars.height)), std::pair(frame.cx, frame.cy));
            const Image wanted = InColour(bars, kLight, kMargin);
            const SurroundingMargin margin(kMargin);
            for (const auto& [name, imageOf] : outputs) {
                SCOPED_TRACE(testing::Message() << name << ", Rotate " << rotate << ", CellAdjust " << adjust);
                const Image seen = imageOf(control);
                if (name == std::string_view("IViewObject")) {
                    ExpectPaintedFrame(seen, frame, kMargin, {.inside = 1});
                } else {
                    EXPECT_EQ(Differences(seen, wanted), "");
                }
            }
        }
    }
}

struct FrameLook {
    int pitch;
    int quietZone;
    int adjust;
    int rotate;
    int mirror;
    int chrDisplay;
    const char* text = "";  // in the user's font
    int dsp2dStr = 0;

    Settings Of() const {
        return {{"CellPitch", pitch}, {"QuietZone", quietZone}, {"CellAdjust", adjust},
                {"Rotate", rotate},   {"Mirror", mirror},       {"ChrDisplay", chrDisplay},
                {"DspStrSrc", 0},     {"DspPString", text},     {"Dsp2dStr", dsp2dStr},
                {"FontSize", 30}};
    }
};

// No quiet zone or a small one, cell adjustments as wide and as narrow as the pitch allows, every rotation and every
// kind of text, which is taller than the modules around it. At a pitch of 3 or 5 the bars are no multiple of four high.
const FrameLook kFrameLooks[] = {
    {4, 0, 3, 0, 0, 0},
    {4, 0, -3, 1, 1, 2},
    {3, 0, 2, 2, 1, 1},
    {5, 0, -4, 3, 0, 3, "Hello"},
    {3, 2, 2, 1, 0, 1},
    {5, 1, -1, 2, 0, 3, "Hello\r\nWorld", 1},
    {4, 0, 2, 3, 1, 3, "Hello", 1},
    {5, 2, 4, 0, 1, 3, "Hello\r\nWorld"},
};

bool HasText(int codeType) {
    return !std::ranges::count(std::array{kQrCode, kMaxiCode, kPdf417, kDataMatrix, kTezra}, codeType);
}

// Draws the picture through each output, grey on a white margin, and expects it to paint its frame and nothing else.
void ExpectToPaintItsFrame(const Control& control, std::span<const Output> outputs) {
    control.Set("ForeWColor", int(RGB(kLight, kLight, kLight)));
    ASSERT_EQ(control.Status(), 0);
    const SIZE frame = PixelsOf(control);
    const bool hasText = InRange(control.Number("ChrDisplay"), 1, 3) && HasText(control.Number("CodeType"));
    const SurroundingMargin margin(kMargin);
    for (const auto& [name, imageOf] : outputs) {
        SCOPED_TRACE(name);
        const bool inWindow = name == std::string_view("IViewObject");
        ExpectPaintedFrame(imageOf(control), frame, kMargin, {.inside = inWindow ? 1 : 0, .outside = hasText ? 1 : 0});
    }
}

// Whatever the symbol and its look, the light colour covers the frame that ImageWidth and ImageHeight give, and
// nothing lies beyond it. The metafiles, the picture drawn on a host's device context and the window stand for all
// outputs here; raster files are cut to the frame and cannot show what strays.
TEST(EveryOutput, PaintsExactlyItsFrame) {
    const Output kOutputs[] = {File("WMF", kWmf),
                               Clipboard("clipboard enhanced metafile", 1, CF_ENHMETAFILE),
                               {"DrawQrImage", HostDrawnImage},
                               {"IViewObject", ViewImage}};
    for (const Sample& sample : AllSamples()) {
        for (const FrameLook& look : kFrameLooks) {
            SCOPED_TRACE(testing::Message() << sample.name << ", look " << &look - kFrameLooks);
            const Control control = sample.Make();
            control.Set(look.Of());
            ExpectToPaintItsFrame(control, kOutputs);
        }
    }
}

struct PrinterLook {
    int codeType = kComposite;
    int model = 1;  // of a composite
    std::string_view data;
    int unit = 254;
    int pitch = 3;
    int quietZone = 2;
    int adjust = 0;
    int chrDisplay = 0;
    int bearers = 0;  // of ITF
    int barHeight = 15;
    std::string_view text;  // in the user's font

    Settings Of() const {
        return {{"CodeType", codeType},
                {"CompositeModel", model},
                {"OptITF", bearers},
                {"BarHeight", barHeight},
                {"InputData", data},
                {"CellUnit", unit},
                {"CellPitch", pitch},
                {"QuietZone", quietZone},
                {"CellAdjust", adjust},
                {"PDF417XYratio", 3},
                {"ChrDisplay", chrDisplay},
                {"DspStrSrc", 0},
                {"DspPString", text},
                {"FontName", "Liberation Sans"},
                {"FontSize", 40}};
    }
};

// Pictures that have strayed beyond their frame or left part of it bare, in every rotation and through every output
// that shows them a pixel to the dot. A container's enhanced metafile is not among them: it is drawn in whole pixels of
// the screen, which at these pitches are coarser than the dots.
TEST(EveryOutput, PaintsExactlyItsFrameAtThePitchesOfPrinters) {
    const std::string_view kEan13AndLot = "490123456789\r10ABCDEFGH", kGtinAndLot = "010950110153000\r10ABCDEFGH";
    const PrinterLook kCases[] = {
        // a composite's own text without a line break
        {.model = 15, .data = kEan13AndLot, .pitch = 2, .chrDisplay = 3, .text = "Hello"},
        // bars that their adjustment narrows, or widens, at the edge of the frame
        {.codeType = kPdf417, .data = "Hello PDF417", .unit = 600, .pitch = 8, .quietZone = 0, .adjust = -4},
        {.model = 5, .data = kGtinAndLot, .unit = 600, .pitch = 12, .quietZone = 0, .adjust = 5, .chrDisplay = 2},
        {.model = 15, .data = kEan13AndLot, .unit = 600, .pitch = 8, .quietZone = 0, .adjust = 2, .chrDisplay = 2},
        // bars whose height is no multiple of four above the text
        {.model = 1, .data = kGtinAndLot, .chrDisplay = 1},
        {.model = 9, .data = kGtinAndLot, .chrDisplay = 1},
        {.model = 15, .data = kEan13AndLot, .chrDisplay = 1},
        // bars with little room between their bearers
        {.codeType = kItf, .data = "1234567", .quietZone = 1, .chrDisplay = 2, .bearers = 1, .barHeight = 4},
    };
    std::vector<Output> outputs = AllOutputs();
    std::erase_if(outputs, [](const Output& output) {
        constexpr std::array kElsewhere = {"BMP",  "PNG",         "TIFF",        "GIF",
                                           "JPEG", "DrawQrImage", "IViewObject", "IDataObject enhanced metafile"};
        return std::ranges::count(kElsewhere, std::string_view(output.name)) > 0;
    });
    for (const PrinterLook& look : kCases) {
        for (int rotate = 0; rotate < 4; ++rotate) {
            SCOPED_TRACE(testing::Message() << "case " << &look - kCases << ", Rotate " << rotate);
            const Control control({{"Rotate", rotate}});
            control.Set(look.Of());
            ExpectToPaintItsFrame(control, outputs);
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
