#include "framework/com.h"
#include "output/file_writer.h"
#include "output/raster_formats.h"

// After the COM headers, which it relies on.
#include <gdiplus.h>

namespace glyphor {
namespace {

// GDI+ may not be shut down while a module unloads, so it runs for one file at a time.
class GdiplusSession {
public:
    GdiplusSession() {
        const Gdiplus::GdiplusStartupInput input;
        if (Gdiplus::GdiplusStartup(&token_, &input, nullptr) != Gdiplus::Ok) throw COleException{E_FAIL};
    }
    GdiplusSession(const GdiplusSession&) = delete;
    ~GdiplusSession() { Gdiplus::GdiplusShutdown(token_); }

private:
    ULONG_PTR token_ = 0;
};

CLSID EncoderOf(const GUID& format) {
    UINT count = 0, bytes = 0;
    Gdiplus::GetImageEncodersSize(&count, &bytes);
    std::vector<Gdiplus::ImageCodecInfo> encoders(bytes / sizeof(Gdiplus::ImageCodecInfo) + 1);  // their texts follow
    Gdiplus::GetImageEncoders(count, bytes, encoders.data());
    const auto encoder =
        std::ranges::find(encoders.begin(), encoders.begin() + count, format, &Gdiplus::ImageCodecInfo::FormatID);
    if (encoder == encoders.begin() + count) throw COleException{E_FAIL};
    return encoder->Clsid;
}

// Not every GIF encoder takes a bitmap of one bit a pixel; all take one of eight.
std::vector<BYTE> BytePerPixel(const MonochromeBitmap& bitmap, size_t stride) {
    std::vector<BYTE> pixels(stride * bitmap.Height());
    for (int y = 0; y < bitmap.Height(); ++y) {
        const auto row = bitmap.Row(y);
        for (int x = 0; x < bitmap.Width(); ++x) pixels[y * stride + x] = row[x / 8] >> (7 - x % 8) & 1;
    }
    return pixels;
}

ComPtr<IStream> Encoded(const MonochromeBitmap& bitmap, const GUID& format) {
    const GdiplusSession session;
    const int stride = (bitmap.Width() + 3) / 4 * 4;
    std::vector<BYTE> pixels = BytePerPixel(bitmap, stride);
    Gdiplus::Bitmap image(bitmap.Width(), bitmap.Height(), stride, PixelFormat8bppIndexed, pixels.data());
    const struct {
        Gdiplus::ColorPalette withBlack;
        Gdiplus::ARGB white;
    } palette{{0, 2, {0xFF00'0000}}, 0xFFFF'FFFF};

    ComPtr<IStream> stream;
    Check(CreateStreamOnHGlobal(nullptr, TRUE, stream.GetAddressOf()));
    const CLSID encoder = EncoderOf(format);
    if (image.SetPalette(&palette.withBlack) != Gdiplus::Ok ||
        image.Save(stream.Get(), &encoder, nullptr) != Gdiplus::Ok) {
        throw COleException{E_FAIL};
    }
    return stream;
}

// The file is written here, because an encoder does not report every failure to write one.
bool Save(const std::wstring& path, const MonochromeBitmap& bitmap, const GUID& format) {
    return SUCCEEDED(Guarded([&] {
        const ComPtr<IStream> stream = Encoded(bitmap, format);
        STATSTG state{};
        Check(stream->Stat(&state, STATFLAG_NONAME));
        std::vector<uint8_t> bytes(state.cbSize.QuadPart);
        Check(stream->Seek({}, STREAM_SEEK_SET, nullptr));
        Check(stream->Read(bytes.data(), bytes.size(), nullptr));
        return WriteWholeFile(path, bytes) ? S_OK : E_FAIL;
    }));
}

}  // namespace

bool SaveBitmapAsGif(const std::wstring& path, const MonochromeBitmap& bitmap) {
    return Save(path, bitmap, Gdiplus::ImageFormatGIF);
}

bool SaveBitmapAsJpeg(const std::wstring& path, const MonochromeBitmap& bitmap) {
    return Save(path, bitmap, Gdiplus::ImageFormatJPEG);
}

}  // namespace glyphor
