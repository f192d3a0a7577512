#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>

#include "options.h"
#include "read_back.h"
#include "seeds.h"
#include "symbology/maxicode/maxicode_encoder.h"

using namespace glyphor;
using namespace glyphor::fuzz;

namespace {

constexpr int kPixels = 2;  // a module, so that an offset row moves by one pixel
constexpr int kQuietZone = 1;

// The rings around the centre of row 16's position 14, in modules across: a row is drawn as high as a module is
// wide, so they are taller than they are wide, as the grid is.
void DrawBullseye(GreyImage& image) {
    constexpr double kRadii[] = {4.02, 2.50, 0.98}, kHalfPen = 0.38, kStretch = 4.66 / 4.02;
    const double centreX = (kQuietZone + 14.5) * kPixels, centreY = (kQuietZone + 16.5) * kPixels;
    for (int y = 0; y < image.Height(); ++y) {
        for (int x = 0; x < image.Width(); ++x) {
            const double across = (x + 0.5 - centreX) / kPixels, down = (y + 0.5 - centreY) / kPixels / kStretch;
            const double radius = std::hypot(across, down);
            for (const double ring : kRadii) {
                if (std::abs(radius - ring) < kHalfPen) image.Fill(x, y, 1, 1);
            }
        }
    }
}

// Squares for hexagons: the reader samples the middle of each module. It finds the grid from the ink's bounding
// box, so nothing else may be drawn.
GreyImage DrawMaxiCode(const PackedModuleMatrix& grid) {
    GreyImage image((grid.columns + 2 * kQuietZone) * kPixels, (grid.rows + 2 * kQuietZone) * kPixels);
    for (int row = 0; row < grid.rows; ++row) {
        for (int position = 0; position < grid.columns; ++position) {
            if (!grid.IsDark(row, position)) continue;
            const int x = (kQuietZone + position) * kPixels + row % 2 * kPixels / 2;
            image.Fill(x, (kQuietZone + row) * kPixels, kPixels, kPixels);
        }
    }
    DrawBullseye(image);
    return image;
}

constexpr char kGroupSeparator = '\x1D';

bool IsDigits(std::string_view text) {
    return text.find_first_not_of("0123456789") == std::string_view::npos;
}

// What a mode 3 postal code may hold: code set A without the carriage return.
bool IsPostalText(std::string_view text) {
    return text.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789 \"#$%&'()*+-./:\x1C\x1D\x1E") ==
           std::string_view::npos;
}

struct Field {
    std::string_view text;
    bool full = false;
    bool comma = false;  // behind it, and skipped
};

// A field ends at a comma or when it is full.
Field TakeField(std::string_view& rest, size_t width) {
    Field field{.text = rest.substr(0, std::min(rest.find(','), width))};
    field.full = field.text.size() == width;
    rest.remove_prefix(field.text.size());
    field.comma = rest.starts_with(',');
    if (field.comma) rest.remove_prefix(1);
    return field;
}

// A short country or class of service is filled with zeros at its end.
std::string ThreeDigits(std::string_view digits) {
    return std::string(digits).append(3 - digits.size(), '0');
}

constexpr bool HasFields(int mode) {
    return mode == 2 || mode == 3;
}

// What a symbol says: in modes 2 and 3 the postal code, country and class of service, each followed by GS, and
// then the message.
struct Meaning {
    std::string fields;
    std::string_view message;
};

// Nothing where no symbol may be made of the data.
std::optional<Meaning> MeaningOf(std::string_view data, int mode) {
    if (!HasFields(mode)) return Meaning{.message = data};
    std::string_view rest = data;
    const Field fields[] = {TakeField(rest, 9), TakeField(rest, 3), TakeField(rest, 3)};
    // The fields come either each with its comma or full without: a full field without one that is followed by a
    // field that a comma ends early means that the fields ran into each other.
    for (int i = 0; i < 2; ++i) {
        if (fields[i].full && !fields[i].comma && !fields[i + 1].full && fields[i + 1].comma) return std::nullopt;
    }
    const std::string_view postalCode = fields[0].text, country = fields[1].text, serviceClass = fields[2].text;
    if (!IsDigits(country) || !IsDigits(serviceClass)) return std::nullopt;
    Meaning meaning{.message = rest};
    if (mode == 2) {
        if (!IsDigits(postalCode)) return std::nullopt;
        meaning.fields = postalCode;
    } else {  // carriers expect only six characters
        meaning.fields = postalCode.substr(0, 6);
        if (!IsPostalText(meaning.fields)) return std::nullopt;
        meaning.fields.resize(6, ' ');
    }
    for (const std::string_view number : {country, serviceClass}) {
        meaning.fields.append(1, kGroupSeparator) += ThreeDigits(number);
    }
    meaning.fields += kGroupSeparator;
    return meaning;
}

// A carrier's message may begin as ISO/IEC 15434 has it, with "[)>" RS "01" GS and the two digits of the year.
constexpr std::string_view kCarrierHeader = "[)>\03601\035";
constexpr size_t kCarrierHeaderLength = kCarrierHeader.size() + 2;

// A reader passes the fields on behind such a header.
std::string AsTransmitted(const Meaning& meaning) {
    const size_t split = meaning.message.starts_with(kCarrierHeader) && meaning.message.size() >= kCarrierHeaderLength
                             ? kCarrierHeaderLength
                             : 0;
    return std::string(meaning.message.substr(0, split)) + meaning.fields + std::string(meaning.message.substr(split));
}

std::string Describe(int modeSetting, SeriesPosition series) {
    return "MaxiCode mode " + std::to_string(modeSetting + 1) + ", symbol " + std::to_string(series.index) + " of " +
           std::to_string(series.total);
}

// The reader takes the ink's bounding box for the grid's, whose top right module is always dark. A symbol whose
// bottom row or left edge happens to be light is sound, but the reader samples it in the wrong places.
bool FillsItsBox(const PackedModuleMatrix& grid) {
    bool bottom = false, left = false;
    for (int position = 0; position < grid.columns; ++position) bottom |= grid.IsDark(grid.rows - 1, position);
    for (int row = 0; row < grid.rows; row += 2) left |= grid.IsDark(row, 0);
    return bottom && left;
}

void ReadBack(std::string_view data, int modeSetting, SeriesPosition series, Meaning meaning,
              const PackedModuleMatrix& grid) {
    const std::string what = Describe(modeSetting, series) + " (zxing-cpp)";
    // zxing-cpp 1.4 writes a numeric postal code of no digits as the number 0, and takes the carriage return of
    // code set A for a line feed.
    if (modeSetting + 1 == 2 && meaning.fields.starts_with(kGroupSeparator)) meaning.fields.insert(0, "0");
    std::string expected = AsTransmitted(meaning);
    std::ranges::replace(expected, '\r', '\n');
    const Reading reading = ReadWithZXing(DrawMaxiCode(grid), ZXing::BarcodeFormat::MaxiCode, true);
    ExpectBytes(what, data, reading, expected);
    if (reading.ecLevel != std::to_string(modeSetting + 1)) {
        ReportMismatch(what + ", mode", data, std::to_string(modeSetting + 1), reading.ecLevel);
    }
    const SeriesPosition place = series.IsSeries() ? series : SeriesPosition{0, -1};
    if (reading.sequenceIndex != place.index - 1 || reading.sequenceSize != place.total) {
        ReportMismatch(what + ", place in the series", data,
                       std::to_string(place.index) + " of " + std::to_string(place.total),
                       std::to_string(reading.sequenceIndex + 1) + " of " + std::to_string(reading.sequenceSize));
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    const struct {
        std::string data;
        int mode;
        SeriesPosition series = {};
    } kCases[] = {
        {"123456789,840,001,", 2},
        {"AB12,840,001,", 3},
        {"123456789", 4},
        {"01234567", 4},
        {"Aa.Aab", 4},
        {"abAaAB", 4},
        {"abABCD.", 4},
        {"\xC0\xC1\xC2 \xC3.", 4},
        {"\1\2\3\4\r", 4},
        {"123456789,840,001,,X", 2},
        {"123456789840001X", 2},
        {"152382802,840,001,X", 2},
        {"152382802840,001,X", 2},
        {"1234567890", 2},
        {"B1050,056,999,X", 3},
        {"1234567890,840,001,X", 2},
        {"12345678984000,X", 2},
        {"ABCDEFGHI1,840,001,X", 3},
        {"1234567890,840,001,X", 2, {1, 2}},
        {"01234,12,,X", 2},
        {"12345", 2},
        {"B-1,056,999,X", 3},
        {"AB12CDxyz,826,001,X", 3},
        {"1,2,3,X", 4},
        {"123456789840001ABCD", 2, {1, 2}},
        {"AB12CD,826,001,,A,", 3, {3, 3}},
        {"152382802,840,001,PARCEL 4711", 2},
        {"[)>\03601\035961Z00004951\035UPSN", 3},
        {"\xE0\xE1\xE2\xE3", 5},
        {"ZZ", 6, {8, 8}},
    };
    std::vector<std::string> seeds;
    for (const auto& [data, mode, series] : kCases) {
        SeedInput seed;
        seed.Option(1, 5, mode - 1).Option(1, 8, series.index).Option(1, 8, series.total);
        seeds.push_back(seed.Bytes(data));
    }
    WriteSeeds(*argc, *argv, seeds);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t count) {
    FuzzedDataProvider input(bytes, count);
    const int modeSetting = Option(input, 1, 5);
    const SeriesPosition series = {Option(input, 1, 8), Option(input, 1, 8)};
    const std::string data = input.ConsumeRemainingBytesAsString();

    const MaxiCodeMessage message = SplitMaxiCodeMessage(data, modeSetting);
    if (std::string(message.primary).append(message.secondary) != data) std::abort();
    std::array<uint8_t, PackedModuleMatrix::ByteCount(MaxiCodeGrid::kRows, MaxiCodeGrid::kColumns)> block;
    const Status status = EncodeMaxiCode(message, modeSetting, series, block);

    const std::optional<Meaning> meaning = MeaningOf(data, modeSetting + 1);
    if (status == Status::BadData && meaning) {
        ReportMismatch(Describe(modeSetting, series) + " refused", data, AsTransmitted(*meaning), "status -2");
    }
    if (status != Status::Ok) return 0;
    if (!meaning) ReportMismatch(Describe(modeSetting, series) + " made", data, "status -2", "a symbol");
    // zxing-cpp 1.4 reads beyond its buffer where a carrier's header ends before the year.
    const bool cutHeader =
        meaning->message.starts_with(kCarrierHeader) && meaning->message.size() < kCarrierHeaderLength;
    if (FillsItsBox(MaxiCodeGrid::In(block)) && !(HasFields(modeSetting + 1) && cutHeader)) {
        ReadBack(data, modeSetting, series, *meaning, MaxiCodeGrid::In(block));
    }
    return 0;
}
