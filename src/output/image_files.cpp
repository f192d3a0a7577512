/*
 * Saves the picture of the current symbol as a plain metafile, an enhanced metafile or a raster
 * image. The entry method makes sure of a symbol, chooses a writer by the switch and turns the
 * writer's Status into the return value. Metafiles are recorded with the printer's DC as reference
 * and in the control's own colours, while raster images start from black on white at one pixel a
 * dot.
 */
#include <numeric>

#include "control/glyphor_ctrl.h"
#include "output/file_writer.h"
#include "output/raster_formats.h"

namespace glyphor {
namespace {

// These are the values a caller passes, and their order counts: kBmp to kJpeg is the raster range,
// and the pixel limit applies from kGif on.
enum FileFormats : int16_t { kWmf, kEmf, kBmp, kPng, kTiff, kGif, kJpeg };

// The TIFF directory stores width and height as 16-bit values, so a longer side would not fit.
constexpr Dots kMaxRasterSide = UINT16_MAX;
// The system's encoders take a byte or more for each pixel. This still holds every symbol at the default pitch.
constexpr Dots kMaxGifOrJpegPixels = Dots{1} << 29;
constexpr Colors kBlackOnWhite{RGB(0, 0, 0), RGB(255, 255, 255)};

// What tells a reader a metafile's size, up to the checksum: a key, a handle, a box, its units per inch, a reserve.
using PlaceableMetaFileHeader = std::array<WORD, 10>;

// The exclusive or of the ten words, written right after them.
WORD PlaceableHeaderChecksum(const PlaceableMetaFileHeader& header) {
    return std::accumulate(header.begin(), header.end(), WORD{0}, std::bit_xor<WORD>());
}

bool WritePlaceableMetaFile(HMETAFILE metafile, const std::wstring& path, SIZE himetric) {
    constexpr uint32_t kKey = 0x9AC6'CDD7;
    // The key goes in with its low word first. The three zeros are the handle and the left and top
    // of the box, which makes cx and cy its right and bottom. The two words not listed are the
    // reserve, and initialisation sets them to 0.
    const PlaceableMetaFileHeader header = {LOWORD(kKey),      HIWORD(kKey),    0, 0, 0, WORD(himetric.cx),
                                            WORD(himetric.cy), kHimetricPerInch};
    // The first call only asks for the size. The records are fetched before the file is opened, so
    // a failure here does not replace an existing file.
    std::vector<uint8_t> records(GetMetaFileBitsEx(metafile, 0, nullptr));
    if (GetMetaFileBitsEx(metafile, records.size(), records.data()) == 0) return false;

    FileWriter file(path);
    file.PutValue(header);
    file.PutValue(PlaceableHeaderChecksum(header));
    file.Put(records);
    return file.Close();
}

bool SaveBitmap(const std::wstring& path, const MonochromeBitmap& bitmap, int16_t format, int dotsPerInch) {
    switch (format) {
        case kBmp: return SaveBitmapAsBmp(path, bitmap);
        case kPng: return SaveBitmapAsPng(path, bitmap);
        case kTiff: return SaveBitmapAsTiff(path, bitmap, dotsPerInch);
        case kGif: return SaveBitmapAsGif(path, bitmap);
        default: return SaveBitmapAsJpeg(path, bitmap);
    }
}

}  // namespace

int16_t CGlyphorCtrl::CreateQrMetaFile(const Variant& fileName, int16_t enhancedSw) {
    const std::wstring path(Variant::Converted(fileName, VT_BSTR).Text());
    if (!EnsureSymbol()) return 0;
    if (enhancedSw == kWmf) return ResultOfOutput(WriteMetaFile(path));
    if (enhancedSw == kEmf) return ResultOfOutput(WriteEnhMetaFile(path));
    return ResultOfOutput(InRange(enhancedSw, kBmp, kJpeg) ? WriteRasterFile(path, enhancedSw) : Status::BadSwitch);
}

Status CGlyphorCtrl::WriteMetaFile(const std::wstring& path) {
    const Extent size = GetPictureSize();
    const SIZE box = size.InHimetric(CellUnit);
    // The limit is tested on the himetric box, because the header has to hold its sides in 16-bit
    // words. The recording itself counts in dots.
    if (!Extent{box.cx, box.cy}.IsWithin(kMetaFileReach)) return Status::OutputFailed;
    const MetaFile metafile = RecordMetaFile(InitPrinterDC(), size, [&](CDC& dc) { DrawSymbol(dc, OwnColors()); });
    return metafile && WritePlaceableMetaFile(metafile.get(), path, box) ? Status::Ok : Status::OutputFailed;
}

Status CGlyphorCtrl::WriteEnhMetaFile(const std::wstring& path) {
    const HDC printer = InitPrinterDC();
    // PrinterState is read after InitPrinterDC, which does the lookup. Unlike the plain metafile,
    // this one is refused without a printer.
    if (PrinterState != PrinterLookup::Held) return Status::NoPrinter;
    const Drawing draw = [&](CDC& dc) { DrawSymbol(dc, OwnColors()); };
    const EnhMetaFile metafile =
        RecordEnhMetaFile(printer, GetPictureSize(), CellUnit, draw, L"CGlyphor.ocx\0QRCODE image\0");
    if (!metafile) return Status::OutputFailed;
    std::vector<uint8_t> bytes(GetEnhMetaFileBits(metafile.get(), 0, nullptr));
    const bool written =
        GetEnhMetaFileBits(metafile.get(), bytes.size(), bytes.data()) != 0 && WriteWholeFile(path, bytes);
    return written ? Status::Ok : Status::OutputFailed;
}

// Drawn directly and not through a metafile, so that every dot is exactly one pixel.
Status CGlyphorCtrl::WriteRasterFile(const std::wstring& path, int16_t format) {
    const Extent size = GetPictureSize();
    // GetLook turns a negative pitch into 1 but keeps 0, and cells without width give no usable
    // raster.
    if (!size.IsWithin(kMaxRasterSide) || GetLook().CellPitch == 0) return Status::FileFailed;
    // The limit is 536,870,912 pixels: a square of 23,170 dots a side passes, one of 23,171 does
    // not.
    if (format >= kGif && size.width * size.height > kMaxGifOrJpegPixels) return Status::FileFailed;
    // The paper comes from GetLook and not straight from the white above, so that ColorMode is
    // taken into account as it is in the drawing.
    const MonochromeBitmap bitmap(size, GetLook(kBlackOnWhite).Background(), GetDrawing(kBlackOnWhite));
    // Lack of memory has a status of its own for BMP and TIFF; the other formats report a file
    // failure.
    if (!bitmap) return format == kBmp || format == kTiff ? Status::NoMemory : Status::FileFailed;
    const HRESULT saved = Guarded([&] { return SaveBitmap(path, bitmap, format, CellUnit) ? S_OK : E_FAIL; });
    return SUCCEEDED(saved) ? Status::Ok : Status::FileFailed;
}

}  // namespace glyphor
