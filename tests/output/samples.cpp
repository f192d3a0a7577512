/*
 * Builds a list of symbols to encode, each with the settings that make it and the text its picture
 * must give back, and reads such pictures again. A Sample makes its control through OnScreen, and
 * its Scan goes to ScanPicture, which chooses by format between the classifier of bars and spaces,
 * the Tezra reader and the outside reader. AllSamples joins two fixed tables with samples worked
 * out from DataBar and composite model numbers. Pictures for the Tezra and component readers must
 * be drawn at kScale, because both sample on that grid.
 */
#include "output/samples.h"

#include <numeric>

#include "support/composite_reader.h"
#include "support/databar_image.h"
#include "support/reader.h"

namespace glyphor::test {
namespace {

constexpr char kLabel[] = "Parcel 4711 to Oslo";

// Calls an element wide if it is longer than the mean of the row's elements. Runs of 4, 10 and 4
// pixels add up to 18: 4 * 3 is not above 18 but 10 * 3 is, so they read as "NwN". A row whose
// elements are alike reads as narrow throughout.
std::string BarsAndSpacesIn(const Image& image) {
    if (image.pixels.empty()) return "";
    const std::vector<int> row = RunsInRow(image, image.height / 4);
    // The first and last runs are the margins, not elements. With a single run, end - 1 lies
    // before begin + 1, and std::max turns that reversed range into an empty one.
    const std::vector<int> runs(row.begin() + 1, std::max(row.begin() + 1, row.end() - 1));
    const int total = std::reduce(runs.begin(), runs.end());
    std::string letters;
    // The product compares with the mean without rounding it. Letters at even positions are bars
    // and take the capital, as the first run after the margin is a bar.
    for (const int run : runs) letters += (run * std::ssize(runs) > total ? "Ww" : "Nn")[letters.size() % 2];
    return letters;
}

// The 2D component stands at the top of the picture. Only its true number of rows passes the error check.
std::string ComponentIn(const Image& image) {
    // The areas sampled below begin at the ink's left edge, so the scale has no quiet zone.
    const ImageScale scale{kScale.module, kRowHeight, 0};
    const int rowPixels = kRowHeight * kScale.module;
    // Left edge and width come from the upper 8 of the first row's 16 pixels, so a linear
    // component that is wider or set off to one side cannot change them.
    const Area firstRow = InkOf(Cropped(image, {0, 0, image.width, rowPixels / 2}));
    // Tries 3 rows (48 pixels), then 4 (64) and so on, short of the whole picture. A kind of '?'
    // marks a height that did not read.
    for (int height = 3 * rowPixels; height < image.height; height += rowPixels) {
        const SampledMatrix component(image, {firstRow.left, 0, firstRow.width, height}, scale);
        const ComponentReading reading = ReadCompositeComponent(component.Modules());
        if (reading.kind != '?') return reading.data;
    }
    return "(no component found)";
}

// Where the data of Micro QR M1 or M3 reach their last, four-bit codeword, the reader sees an error that is none.
std::vector<Sample> TwoDimensionalSamples() {
    // A row without a sixth value expects its data back unchanged, since Sample::scanned defaults
    // to data. An octal escape takes at most three digits, so "\03521X" is byte 29 followed by
    // "21X"; in the GS1 rows "@1" comes back as that byte, and in MaxiCode 2 and 3 the commas do.
    return {
        {"QR Code", kQrCode, {}, kLabel, "QRCode"},
        {"QR Code Model 1", kQrCode, {{"ModelNo", 1}}, kLabel, "QRCode"},
        {"Micro QR", kQrCode, {{"ModelNo", 3}, {"QRversion", 4}}, "PARCEL 4711", "MicroQRCode"},
        {"Micro QR M1", kQrCode, {{"ModelNo", 3}, {"QRversion", 1}, {"EccLevel", 0}}, "123", "MicroQRCode"},
        {"Micro QR M3", kQrCode, {{"ModelNo", 3}, {"QRversion", 3}}, "1234567890", "MicroQRCode"},
        {"GS1 QR", kQrCode, {{"ModelNo", 4}}, "10AB%CD@121X", "QRCode", "10AB%CD\03521X"},
        {"MaxiCode 2", kMaxiCode, {}, "123456789,840,001,Parcel", "MaxiCode", "123456789\035840\035001\035Parcel"},
        {"MaxiCode 3", kMaxiCode, {{"MaxiCodeMode", 2}}, "K1A0B1,124,001,X", "MaxiCode", "K1A0B1\035124\035001\035X"},
        {"MaxiCode 4", kMaxiCode, {{"MaxiCodeMode", 3}}, kLabel, "MaxiCode"},
        {"MaxiCode 5", kMaxiCode, {{"MaxiCodeMode", 4}}, kLabel, "MaxiCode"},
        {"PDF417", kPdf417, {}, kLabel, "PDF417"},
        {"Truncated PDF417", kPdf417, {{"PDF417Model", 2}}, kLabel, "PDF417"},
        {"MicroPDF417", kPdf417, {{"PDF417Model", 3}}, kLabel, "MicroPDF417"},
        {"Data Matrix", kDataMatrix, {}, kLabel, "DataMatrix"},
        {"rectangular GS1 Data Matrix", kDataMatrix, {{"DmxModel", 4}}, "1727033110AB12", "DataMatrix"},
        {"compressed Tezra", kTezra, {{"TezraCompress", 1}}, std::string(90, '~'), kTezraFormat},
        {"rectangular GS1 Tezra", kTezra, {{"TezraModel", 4}, {"AtMark", 1}}, "10A@121X", kTezraFormat, "10A\03521X"},
    };
}

std::vector<Sample> LinearSamples() {
    const Settings checked = {{"ChkDigit", 1}};
    // The scan may differ from the data by more than a check digit: UPC-A 03600029145 comes back
    // as thirteen digits, with a zero in front and the check digit 2 behind. Strings of N, W, n
    // and w start with a bar and alternate.
    return {
        {"EAN-13", kEan13, {}, "490123456789", "EAN13", "4901234567894"},
        {"EAN-13 with an add-on", kEan13, {{"OptEANUPC", 1}}, "49012345678954495", "EAN13", "490123456789454495"},
        {"EAN-8", kEan8, {}, "9638507", "EAN8", "96385074"},
        {"UPC-A", kUpcA, {}, "03600029145", "UPCA", "0036000291452"},
        {"UPC-E", kUpcE, {}, "123456", "UPCE", "0012345000065"},
        {"Codabar", kCodabar, {{"BarChrGap", 2}}, "b12-34", "Codabar", "B12-34B"},
        {"ITF", kItf, checked, "1234567", "ITF", "12345670"},
        {"ITF with bearer bars", kItf, {{"OptITF", 1}, {"QuietZone", 10}}, "123456", "ITF"},
        {"STF", kStf, checked, "1", kBarsAndSpaces, "WnWnNnWnNnNnNnWnNnNnNnWnWnWnNnW"},
        {"short STF", kStf, {{"OptSTF", 1}}, "4", kBarsAndSpaces, "NnNnNnNnWnNnWnWnN"},
        {"Code 39", kCode39, checked, "code-39", "Code39Std", "CODE-39P"},
        {"Code 93", kCode93, {}, "CODE 93@+B", "Code93", "CODE 93b"},
        {"Code 128", kCode128, {{"OptCODE128", 3}}, "No. 123456@@", "Code128", "No. 123456@"},
        {"EAN-128", kEan128, {{"OptCODE128", 2}}, "10AB@117270331", "Code128", "10AB\03517270331"},
        {"MSI", kMsi, checked, "1", kBarsAndSpaces, "WnNwNwNwWnWnNwNwNwNwN"},
        {"Code 11", kCode11, checked, "1", kBarsAndSpaces, "NnWwNnWnNnWnWnNnWnNnWwN"},
        {"Plessey", kPlessey, {}, "8", kBarsAndSpaces, "WnWnNwWnNwNwNwWnWnWnWnNwWnNwNwWnWwNwNnWnW"},
        {"Anker", kPlessey, {{"OptPLESSEY", 2}}, "8", kBarsAndSpaces, "WnWnNwWnNwNwNwWnNwNwNwWnNwWnWnNwNwNwWnWnW"},
    };
}

// Models 1 to 14 share a DataBar model in pairs: 1 and 2 give 1, 13 and 14 give 7. From 15 on,
// pairs index the table, so 19 and 20 both give (19 - 15) / 2 = (20 - 15) / 2 = 2, UPC-A.
Sample LinearComponentSample(int model) {
    if (model <= 14) return DataBarSample((model + 1) / 2);
    const Sample samples[] = {
        {"", kEan13, {}, "490123456789", "EAN13", "4901234567894"}, {"", kEan8, {}, "4912345", "EAN8", "49123456"},
        {"", kUpcA, {}, "03600029145", "UPCA", "0036000291452"},    {"", kUpcE, {}, "123456", "UPCE", "0012345000065"},
        {"", kEan128, {}, "0104912345123459", "Code128"},
    };
    // Model 25 shares EAN-128 with 23 and 24. Without the limit its index would be 5, one past the
    // end.
    return samples[(std::min(model, 24) - 15) / 2];
}

}  // namespace

Control OnScreen(int codeType, const Settings& settings) {
    // MaxiCode's hexagons need more pixels than a square does.
    const int pitch = codeType == kMaxiCode ? 2 * kScale.module : kScale.module;
    const Control control({{"CellUnit", 96}, {"CellPitch", pitch}, {"CodeType", codeType}});
    // Applied last, so a caller's CellUnit or CellPitch replaces the one above.
    control.Set(settings);
    return control;
}

// Samples the picture from corner to corner, so it must hold a single symbol with its quiet zone
// of kScale. The pieces of a series have to be cut apart first.
TezraReading ReadTezraIn(const Image& image) {
    return ReadTezra(SampledMatrix(image, {0, 0, image.width, image.height}, kScale).Modules());
}

std::string ScanPicture(const Image& image, int codeType, std::string_view format) {
    if (format == kBarsAndSpaces) return BarsAndSpacesIn(image);
    if (format == kTezraFormat) return JoinTezra({ReadTezraIn(image)});
    // The format names the linear component only; the 2D component is found from the same picture
    // by ComponentIn.
    return codeType == kComposite ? Scan(image, format) + '|' + ComponentIn(image) : Scan(image, format);
}

Control Sample::Make() const {
    const Control control = OnScreen(codeType, settings);
    control.Set("InputData", data);
    return control;
}

// The Expanded data leave the last row of a stacked symbol short.
Sample DataBarSample(int model) {
    // Only models 6 and 7 can carry more than the GTIN. The data leave out the check digit 9,
    // which the expected text has between the GTIN and the lot.
    const std::string lot = model >= 6 ? "10ABC12" : "";
    return {"DataBar " + std::to_string(model),
            kDataBar,
            {{"RssModel", model}},
            "010491234512345" + lot,
            kDataBarFormats,
            "0104912345123459" + lot};
}

Sample CompositeSample(int model) {
    const std::string above = "1727033110ab12";
    // Only the data, format and expected text of this sample are used. Its settings, such as
    // RssModel, are dropped because CompositeModel already picks the linear component.
    const Sample linear = LinearComponentSample(model);
    return {"composite " + std::to_string(model), kComposite,    {{"CompositeModel", model}},
            linear.data + "\r\n" + above,         linear.format, linear.scanned + '|' + above};
}

const std::vector<Sample>& AllSamples() {
    // Built on the first call and kept until the program ends, so references to the samples stay
    // valid.
    static const std::vector<Sample> kSamples = [] {
        std::vector<Sample> samples = TwoDimensionalSamples();
        for (const Sample& sample : LinearSamples()) samples.push_back(sample);
        for (int model = 1; model <= 7; ++model) samples.push_back(DataBarSample(model));
        for (int model = 1; model <= 25; ++model) samples.push_back(CompositeSample(model));
        return samples;
    }();
    return kSamples;
}

}  // namespace glyphor::test
