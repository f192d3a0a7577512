/*
 * Writes the control's symbol in several file formats and checks the bytes that come out.
 * FileBytes gives the raw contents, from which NumberAt reads fields at known offsets, and
 * FileImage gives the pixels, with the bitmap as the reference for the other formats. Calls to
 * CreateQrMetaFile are judged by their result, the control's status and whether a file appeared. A
 * const Control still keeps settings and status between calls, so the order of calls matters.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "host/pictures.h"
#include "host/printer.h"
#include "host/stores.h"
#include "support/reader.h"

namespace glyphor::test {
namespace {

using namespace std::string_literals;

// A picture of 116 x 116 dots.
const Settings kSmall = {{"CellPitch", 4}, {"QuietZone", 4}};

template <class Number>
Number NumberAt(const std::string& bytes, size_t offset) {
    // Copying lets a field lie at an unaligned offset, such as the bitmap's size at 2. The bytes
    // are taken in the machine's order, so the caller has to swap a big-endian field.
    Number number{};
    std::memcpy(&number, bytes.substr(offset, sizeof number).data(), sizeof number);
    return number;
}

TEST(Files, AllRasterFormatsHoldTheSamePixels) {
    const Control control({{"CellPitch", 3}, {"ForeBColor", 0x0000FF}});
    const Image bmp = FileImage(control, kBmp);
    // That is 31 modules of 3 dots: 21 of symbol and 5 of quiet zone on either side. The dot at 5
    // * 3 = 15 is therefore the corner of a finder pattern.
    EXPECT_EQ(bmp.width, 93);
    EXPECT_EQ(bmp.pixels[15 * 93 + 15], Image::kBlack) << "whatever the control's colours";
    for (const FileFormat format : {kPng, kTiff, kGif}) EXPECT_EQ(FileImage(control, format), bmp) << format;
    // JPEG is lossy, so it has to scan but is not compared dot by dot.
    for (const FileFormat format : {kBmp, kPng, kGif, kJpeg}) {
        EXPECT_EQ(ReadAllInFile(FileBytes(control, format), "QRCode").at(0).bytes, "QRCODE") << format;
    }
}

TEST(Files, HaveTheirHeaders) {
    const Control control(kSmall);
    EXPECT_EQ(FileBytes(control, kWmf).substr(0, 22),
              "\xD7\xCD\xC6\x9A\0\0\0\0\0\0\x74\0\x74\0\xEC\x09\0\0\0\0\xFD\x5E"s);
    const std::string bmp = FileBytes(control, kBmp);
    // A row of 116 bits is padded to 16 bytes, so 62 bytes of headers and palette and 116 * 16 of
    // pixels make 1918.
    EXPECT_EQ(bmp.size(), 1918u);
    EXPECT_EQ(NumberAt<uint32_t>(bmp, 2), 1918u);

    const std::string png = FileBytes(control, kPng);
    std::string chunks;
    // A chunk has a big-endian length, a type, its data and a checksum, so the next one starts 12
    // bytes plus that length further on.
    for (size_t at = 8; at < png.size(); at += 12 + __builtin_bswap32(NumberAt<uint32_t>(png, at)))
        chunks += png.substr(at + 4, 4);
    EXPECT_EQ(chunks, "IHDRPLTEIDATIEND");
    EXPECT_EQ(png.substr(24, 2), "\1\3") << "one bit, with a palette";

    control.Set({{"CellUnit", 600}, {"CellPitch", 4}});
    // 116 dots at 600 to the inch are 491.07 hundredths of a millimetre.
    EXPECT_EQ(NumberAt<int16_t>(FileBytes(control, kWmf), 10), 491);
    const std::string tiff = FileBytes(control, kTiff);
    const auto directory = NumberAt<uint32_t>(tiff, 4);
    EXPECT_EQ(NumberAt<uint16_t>(tiff, directory), 16);
    EXPECT_EQ(tiff.size(), directory + 2 + 16 * 12 + 4);
    EXPECT_EQ(NumberAt<uint32_t>(tiff, 16 + 15 * 116), 600u);
    if (HasPrinter()) {
        const std::wstring description = L"CGlyphor.ocx\0QRCODE image\0\0"s;
        EXPECT_NE(FileBytes(control, kEmf).find(Variant(description).Bytes()), std::string::npos);
    }
}

// Strict readers want the directory, and every value that lies outside it, on a word boundary.
TEST(Files, TiffKeepsItsOffsetsEven) {
    constexpr uint32_t kTypeSizes[] = {0, 1, 1, 2, 4, 8};  // by type: BYTE, ASCII, SHORT, LONG, RATIONAL
    // Pitch 3 gives 87 rows of 11 bytes, 957 in all, and pitch 5 gives 145 rows of 19, so both
    // have pixel data of odd length.
    for (const int pitch : {1, 2, 3, 4, 5}) {
        const Control control({{"CellPitch", pitch}, {"QuietZone", 4}});
        const std::string tiff = FileBytes(control, kTiff);
        const auto directory = NumberAt<uint32_t>(tiff, 4);
        EXPECT_EQ(directory % 2, 0u) << "pitch " << pitch;
        ASSERT_EQ(NumberAt<uint16_t>(tiff, directory), 16);
        for (uint32_t entry = directory + 2; entry < directory + 2 + 16 * 12; entry += 12) {
            const auto tag = NumberAt<uint16_t>(tiff, entry), type = NumberAt<uint16_t>(tiff, entry + 2);
            const auto count = NumberAt<uint32_t>(tiff, entry + 4), value = NumberAt<uint32_t>(tiff, entry + 8);
            ASSERT_LT(type, std::size(kTypeSizes));
            // A value of up to four bytes stands in the entry itself and is no offset.
            if (count * kTypeSizes[type] <= 4) continue;
            EXPECT_EQ(value % 2, 0u) << "pitch " << pitch << ", tag " << tag;
            EXPECT_LE(value + count * kTypeSizes[type], directory) << "pitch " << pitch << ", tag " << tag;
        }
        const auto resolution = NumberAt<uint32_t>(tiff, directory + 2 + 12 * 12 + 8);
        EXPECT_EQ(NumberAt<uint32_t>(tiff, resolution), 2540u) << "pitch " << pitch;
        EXPECT_EQ(FileImage(control, kTiff), FileImage(control, kBmp)) << "pitch " << pitch;
    }
}

TEST(Files, AFailureGivesAStatusAndNoFile) {
    // The sizes lie just past a limit. With 31 modules a side, 1058 dots make 32798, over 32767,
    // while 1057 would fit; 2115 make 65565, over 65535. Settings apply in order: a pitch of 1 is
    // set first, and the change from 2540 to 600 dots an inch then scales it to 0.24.
    const struct {
        const char* name;
        Settings settings;
        int format;
        int status;
    } kCases[] = {
        {"an unknown format", {}, 7, -7},
        {"a negative format", {}, -1, -7},
        {"no data", {{"InputData", ""}}, kPng, 0},
        {"too much data", {{"InputData", std::string(3000, 'x')}}, kPng, -1},
        {"too many dots for a metafile", {{"CellPitch", 1058}}, kWmf, -5},
        {"too many millimetres for its box", {{"CellUnit", 96}, {"CellPitch", 40}}, kWmf, -5},
        {"too many pixels", {{"CellPitch", 2115}}, kBmp, 5},
        {"a size beyond 32 bits", {{"CellPitch", 32767}, {"QuietZone", 32767}}, kPng, 5},
        {"the same, enhanced", {{"CellPitch", 32767}, {"QuietZone", 32767}}, kEmf, HasPrinter() ? -5 : -9},
        {"a pitch rescaled to nothing", {{"CellPitch", 1}, {"CellUnit", 600}}, kPng, 5},
    };
    for (const auto& [name, settings, format, status] : kCases) {
        const Control control(settings);
        const TemporaryFile file;
        EXPECT_EQ(control.Call("CreateQrMetaFile", {0, file.Path(), format}), 0) << name;
        EXPECT_EQ(control.Status(), status) << name;
        EXPECT_FALSE(file.Exists()) << name;
    }
}

TEST(Files, TheNameIsOpenedAsGiven) {
    const Control control(kSmall);
    const TemporaryFile file(L"\u65E5\u0151.png");
    // The name goes on after a zero character. Cutting it there would create the file that the
    // next line rules out.
    EXPECT_EQ(control.Call("CreateQrMetaFile", {0, file.Path() + L"\0.bak"s, kPng}), 0);
    EXPECT_FALSE(file.Exists());
    EXPECT_EQ(control.Call("CreateQrMetaFile", {0, file.Path(), kPng}), 21);
    EXPECT_TRUE(file.Exists());
    // The 5 was left by the failed first call, so the two calls cannot change places.
    EXPECT_EQ(control.Status(), 5) << "success leaves the status alone";
}

TEST(Files, EveryPixelIsDefinedInEveryColourMode) {
    const auto inMode = [](int mode) {
        Variant stored;
        stored.vt = VT_BOOL;
        // The raw number goes in, though a proper VARIANT_BOOL is 0 or -1. Odd values give the
        // negative and even ones the normal picture.
        stored.boolVal = VARIANT_BOOL(mode);
        const Control control;
        LoadKeys(control, {{"Color", std::move(stored)}, {"CellPitch", 4}});
        return FileImage(control);
    };
    Image inverted = inMode(0);
    for (uint8_t& pixel : inverted.pixels) pixel = ~pixel;
    EXPECT_EQ(inMode(1), inverted);
    EXPECT_EQ(inMode(2), inMode(0));
    EXPECT_EQ(inMode(3), inverted);
    EXPECT_EQ(inMode(4), inMode(0));
}

}  // namespace
}  // namespace glyphor::test
