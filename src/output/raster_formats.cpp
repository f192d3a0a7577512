/*
 * Writes a one-bit bitmap as a BMP, PNG or TIFF file, using zlib to pack the rows of a PNG. Each
 * saver first works out its sizes or packed data, then puts the parts in file order through a
 * FileWriter, whose Close gives the result. The bitmap has its top row first and 1 for white: PNG
 * takes the rows like that, BMP needs them from the bottom up, and TIFF gets the bits inverted.
 */
#include "output/raster_formats.h"

#include <zlib.h>

#include <array>

#include "output/file_writer.h"

namespace glyphor {
namespace {

using namespace std::string_view_literals;

// Written to the file straight from memory, so the fields must keep this order and add up to 12
// bytes without padding. A 16-bit value sits in the low half of `value`, which comes first in a
// file with the low byte first.
struct TiffEntry {
    enum Type : uint16_t { kAscii = 2, kShort = 3, kLong = 4, kRational = 5 };

    uint16_t tag;
    Type type;
    uint32_t count;
    uint32_t value;  // or where it is in the file
};

// TIFF wants the directory, and every value that lies outside it, to begin on a word boundary.
constexpr auto kWordPadding = "\0"sv;

// Rounds up to the next even offset: 71 becomes 72, and 72 stays.
constexpr uint32_t Even(uint32_t offset) {
    return offset + offset % 2;
}

// PNG stores numbers with the high byte first, the opposite of PutValue: 300 becomes the bytes 0,
// 0, 1, 44.
std::string BigEndian(uint32_t value) {
    return {char(value >> 24), char(value >> 16), char(value >> 8), char(value)};
}

// The checksum covers the name and the content but not the length, which is why the two are joined
// before it is taken.
void PutPngChunk(FileWriter& file, std::string_view name, std::string_view content) {
    const std::string named = std::string(name).append(content);
    file.Put(BigEndian(content.size()));
    file.Put(named);
    file.Put(BigEndian(crc32(0, reinterpret_cast<const Bytef*>(named.data()), named.size())));
}

// Feeds bytes to zlib, and appends what comes out.
void Deflate(z_stream& stream, std::span<const uint8_t> bytes, int flush, std::string& out) {
    // The cast is for zlib's declaration; deflate only reads its input.
    stream.next_in = const_cast<Bytef*>(bytes.data());
    stream.avail_in = bytes.size();
    // A full buffer may mean that more output is waiting, so the loop goes on until a round leaves
    // room to spare. By then zlib has also taken in all the input.
    do {
        std::array<Bytef, 4096> buffer;
        stream.next_out = buffer.data();
        stream.avail_out = buffer.size();
        deflate(&stream, flush);
        out.append(buffer.begin(), buffer.end() - stream.avail_out);
    } while (stream.avail_out == 0);
}

// The rows as a zlib stream, each after the byte that names its filter. Empty on failure.
std::string DeflatedRows(const MonochromeBitmap& bitmap) {
    constexpr int kLevel = 7;
    constexpr uint8_t kNoFilter[] = {0};
    z_stream stream{};
    if (deflateInit(&stream, kLevel) != Z_OK) return {};
    // Created only after deflateInit has succeeded, so that deflateEnd gets a stream that was set
    // up.
    const Owned<z_streamp, deflateEnd> ended(&stream);
    std::string deflated;
    for (int y = 0; y < bitmap.Height(); ++y) {
        Deflate(stream, kNoFilter, Z_NO_FLUSH, deflated);
        // Takes the row without its padding, because PNG rows end on a byte: 21 pixels give 3
        // bytes, and 4 with the filter.
        Deflate(stream, bitmap.Row(y), Z_NO_FLUSH, deflated);
    }
    // Without new input, this makes zlib write what it still holds and end the stream.
    Deflate(stream, {}, Z_FINISH, deflated);
    return deflated;
}

}  // namespace

bool SaveBitmapAsBmp(const std::wstring& path, const MonochromeBitmap& bitmap) {
    constexpr std::array<RGBQUAD, 2> kPalette = {{{0, 0, 0}, {255, 255, 255}}};
    // 14 bytes of file header, 40 of bitmap header and 8 of palette put the pixels at 62.
    constexpr DWORD kPixelsAt = sizeof(BITMAPFILEHEADER) + sizeof(BITMAPINFOHEADER) + sizeof kPalette;
    // BMP rows keep their padding to 32 bits: 21 x 21 pixels take 21 rows of 4 bytes, so the file
    // has 62 + 84 = 146 bytes.
    const DWORD fileSize = kPixelsAt + bitmap.PaddedRow(0).size() * bitmap.Height();

    FileWriter file(path);
    file.PutValue(BITMAPFILEHEADER{MAKEWORD('B', 'M'), fileSize, 0, 0, kPixelsAt});
    file.PutValue(BITMAPINFOHEADER{sizeof(BITMAPINFOHEADER), bitmap.Width(), bitmap.Height(), 1, 1, BI_RGB});
    file.PutValue(kPalette);
    // The positive height in the header announces the bottom row first, so the rows go out in
    // reverse.
    for (int y = bitmap.Height() - 1; y >= 0; --y) file.Put(bitmap.PaddedRow(y));
    return file.Close();
}

bool SaveBitmapAsPng(const std::wstring& path, const MonochromeBitmap& bitmap) {
    constexpr auto kOneBitPalette = "\1\3\0\0\0"sv;  // depth and colour type; standard methods, no interlace
    const std::string pixels = DeflatedRows(bitmap);
    // Tested before the file is opened, so failed compression leaves an existing file alone.
    if (pixels.empty()) return false;

    FileWriter file(path);
    file.Put("\x89PNG\r\n\x1A\n"sv);
    PutPngChunk(file, "IHDR", (BigEndian(bitmap.Width()) + BigEndian(bitmap.Height())).append(kOneBitPalette));
    // Entry 0 is black and entry 1 white, which matches the bitmap's bits.
    PutPngChunk(file, "PLTE", "\0\0\0\xFF\xFF\xFF"sv);
    PutPngChunk(file, "IDAT", pixels);
    PutPngChunk(file, "IEND", "");
    return file.Close();
}

bool SaveBitmapAsTiff(const std::wstring& path, const MonochromeBitmap& bitmap, int dotsPerInch) {
    // The text has 15 characters and two zeros. The directory counts 16, the text with one
    // terminator.
    constexpr auto kSoftware = "Glyphor Control\0\0"sv;
    constexpr uint32_t kPixelsAt = 8;
    const uint32_t width = bitmap.Width(), height = bitmap.Height(), perInch = dotsPerInch;
    const uint32_t pixelBytes = bitmap.Row(0).size() * height;
    // The 8 skips two zero words that are written ahead of the resolutions. For 21 x 21 pixels
    // there are 63 bytes of pixels, ending at 71; the resolutions then lie at 72 + 8 = 80, the
    // software text at 96 and the directory at 114. These offsets must agree with the order of the
    // Put calls below.
    const uint32_t resolutionsAt = Even(kPixelsAt + pixelBytes) + 8;
    const uint32_t softwareAt = resolutionsAt + 16;
    const uint32_t directoryAt = Even(softwareAt + kSoftware.size());
    // TIFF requires the entries in ascending order of their tags, so a new one has to go in its
    // place.
    const TiffEntry entries[] = {
        {254, TiffEntry::kLong, 1, 0},                               // NewSubfileType
        {256, TiffEntry::kShort, 1, width},                          // ImageWidth
        {257, TiffEntry::kShort, 1, height},                         // ImageLength
        {258, TiffEntry::kShort, 1, 1},                              // BitsPerSample
        {259, TiffEntry::kShort, 1, 1},                              // Compression: none
        {262, TiffEntry::kShort, 1, 0},                              // PhotometricInterpretation: WhiteIsZero
        {266, TiffEntry::kShort, 1, 1},                              // FillOrder
        {273, TiffEntry::kLong, 1, kPixelsAt},                       // StripOffsets
        {274, TiffEntry::kShort, 1, 1},                              // Orientation
        {277, TiffEntry::kShort, 1, 1},                              // SamplesPerPixel
        {278, TiffEntry::kShort, 1, height},                         // RowsPerStrip
        {279, TiffEntry::kLong, 1, pixelBytes},                      // StripByteCounts
        {282, TiffEntry::kRational, 1, resolutionsAt},               // XResolution
        {283, TiffEntry::kRational, 1, resolutionsAt + 8},           // YResolution
        {296, TiffEntry::kShort, 1, 2},                              // ResolutionUnit: inch
        {305, TiffEntry::kAscii, kSoftware.size() - 1, softwareAt},  // Software
    };

    FileWriter file(path);
    // The mark for low byte first and the number 42; with the directory's offset after it, that
    // fills the 8 bytes before the pixels.
    file.Put("II\x2A\0"sv);
    file.PutValue(directoryAt);
    std::vector<uint8_t> inverted(bitmap.Row(0).size());
    for (int y = 0; y < bitmap.Height(); ++y) {
        // The directory declares 0 as white while the bitmap has 1 for white.
        std::ranges::transform(bitmap.Row(y), inverted.begin(), std::bit_not<uint8_t>());
        file.Put(inverted);
    }
    // The pixels start at an even offset, so an odd number of bytes needs one byte of padding,
    // just as Even assumed.
    file.Put(kWordPadding.substr(0, pixelBytes % 2));
    // The two zero words counted above, then each resolution as a fraction over 1.
    file.PutValue(std::array<uint32_t, 6>{0, 0, perInch, 1, perInch, 1});
    file.Put(kSoftware);
    file.Put(kWordPadding.substr(0, kSoftware.size() % 2));
    // The directory begins with its number of entries in 16 bits, and the entries follow at once.
    file.PutValue(uint16_t(std::size(entries)));
    file.PutValue(entries);
    file.PutValue(uint32_t{0});  // no further directory
    return file.Close();
}

}  // namespace glyphor
