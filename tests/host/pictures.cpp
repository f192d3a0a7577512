/*
 * Turns each output of the control, whether file, clipboard, picture object, device context or
 * data object, into a grey Image that tests can compare or read. Vector output and direct drawing
 * go through the first Render, which supplies a white bitmap with the current margin; raster files
 * are decoded by GDI+ instead. PixelsOf sets the size from the control's own measurements. Most
 * functions return an empty Image when the control produces nothing, so that a failure is not
 * mistaken for a blank picture.
 */
#include "host/pictures.h"

#include <gdiplus.h>
#include <shlwapi.h>

#include <atomic>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <utility>

namespace glyphor::test {
namespace {

constexpr int kScreenDpi = 96;

// Shared by the whole process and read by each Render, so drawing on several threads at once would
// share one margin.
int surroundingMargin = 0;

Image GreyOf(SIZE size, const RGBQUAD* pixels) {
    Image image(size.cx, size.cy);
    for (uint8_t& grey : image.pixels) {
        // Green counts double and the sum is divided by 4: white stays 255, while pure green gives
        // 2 * 255 / 4 = 127. The pixels are read in one run, so rows must lie top to bottom
        // without gaps.
        grey = uint8_t((pixels->rgbRed + 2 * pixels->rgbGreen + pixels->rgbBlue) / 4);
        ++pixels;
    }
    return image;
}

void StartGdiplus() {
    // A static initialiser runs once, even when several threads arrive together, so callers may
    // call this as often as they like.
    [[maybe_unused]] static const ULONG_PTR kToken = [] {
        ULONG_PTR token = 0;
        const Gdiplus::GdiplusStartupInput input;
        Gdiplus::GdiplusStartup(&token, &input, nullptr);
        return token;
    }();
}

const BYTE* AsBytes(std::string_view bytes) {
    return reinterpret_cast<const BYTE*>(bytes.data());
}

}  // namespace

TemporaryFile::TemporaryFile(std::wstring_view ending) {
    static std::atomic<int> count = 0;
    // The process id keeps parallel test runs apart and the counter keeps files within one run
    // apart, as in 1234-1.tmp and 1234-2.tmp. Nothing is created on disk here.
    const std::wstring name = std::to_wstring(GetCurrentProcessId()) + L'-' + std::to_wstring(++count);
    path_ = (std::filesystem::temp_directory_path() / name).wstring().append(ending);
}

std::string TemporaryFile::Bytes() const {
    // A file that was never written reads as an empty string, since file_size would throw for it.
    std::string bytes(Exists() ? std::filesystem::file_size(path_) : 0, 0);
    std::ifstream(std::filesystem::path(path_), std::ios::binary).read(bytes.data(), std::ssize(bytes));
    return bytes;
}

// Keeps the earlier margin so that nested ones restore it. They must end in the reverse order of
// their making, as scopes do.
SurroundingMargin::SurroundingMargin(int pixels) : before_(std::exchange(surroundingMargin, pixels)) {}

SurroundingMargin::~SurroundingMargin() {
    surroundingMargin = before_;
}

Image Render(SIZE pixels, const std::function<void(HDC)>& draw) {
    const int margin = surroundingMargin;
    // The margin counts on both sides: 100 by 50 pixels with a margin of 4 make a canvas of 108 by
    // 58.
    const SIZE canvas{pixels.cx + 2 * margin, pixels.cy + 2 * margin};
    // The negative height puts the top row first, and 32 bits a pixel leave no padding between
    // rows; GreyOf relies on both.
    const BITMAPINFO format{{sizeof(BITMAPINFOHEADER), canvas.cx, -canvas.cy, 1, 32}};
    void* bits = nullptr;
    const CBitmap bitmap(CreateDIBSection(nullptr, &format, DIB_RGB_COLORS, &bits, nullptr, 0));
    if (!bitmap) return {};
    const OwnedDC dc = ScreenCompatibleDC();
    const Selection selected(dc.get(), bitmap.get());
    // A new bitmap is all zeros, which is black, so it has to be painted white first.
    PatBlt(dc.get(), 0, 0, canvas.cx, canvas.cy, WHITENESS);
    // `draw` still sees its picture begin at 0,0, while anything drawn at negative coordinates
    // lands in the margin and remains visible.
    SetViewportOrgEx(dc.get(), margin, margin, nullptr);
    draw(dc.get());
    // GDI may hold drawing back in a batch. It must be finished before the bits are read directly.
    GdiFlush();
    return GreyOf(canvas, static_cast<const RGBQUAD*>(bits));
}

Image Render(SIZE pixels, HMETAFILE metafile) {
    return Render(pixels, [&](HDC dc) {
        // The mode must come first, because the viewport extent is ignored in fixed mapping modes.
        // The metafile's own window extent is then stretched over the given pixels.
        SetMapMode(dc, MM_ANISOTROPIC);
        SetViewportExtEx(dc, pixels.cx, pixels.cy, nullptr);
        PlayMetaFile(dc, metafile);
    });
}

Image Render(SIZE pixels, HENHMETAFILE metafile) {
    const RECT area{0, 0, pixels.cx, pixels.cy};
    return Render(pixels, [&](HDC dc) { PlayEnhMetaFile(dc, metafile, &area); });
}

Image Render(SIZE pixels, IPicture& picture) {
    short type = 0;
    OLE_HANDLE handle = 0;
    picture.get_Type(&type);
    picture.get_Handle(&handle);
    // Wine's picture object does not know the size of an enhanced metafile.
    if (type == PICTYPE_ENHMETAFILE) return Render(pixels, HENHMETAFILE(LongToHandle(handle)));

    OLE_XSIZE_HIMETRIC width = 0, height = 0;
    picture.get_Width(&width);
    picture.get_Height(&height);
    if (width == 0) return {};
    // For a metafile the system takes the place in pixels, for a bitmap in logical units; here they are the same.
    return Render(pixels, [&](HDC dc) {
        POINT origin{};
        // Takes the margin out of the origin and passes it as the position instead. With a margin
        // of 4 the origin becomes 0,0 and the picture is placed at 4,4, so the margin is applied
        // exactly once.
        SetViewportOrgEx(dc, 0, 0, &origin);
        // A picture's HIMETRIC coordinates run upwards, so the source begins at `height` and
        // extends by -height to come out upright.
        picture.Render(dc, origin.x, origin.y, pixels.cx, pixels.cy, 0, height, width, -height, nullptr);
    });
}

Image RenderMetaFilePict(SIZE pixels, HGLOBAL block) {
    // The lock is needed only to read the handle. The metafile still belongs to the block and must
    // not be deleted here.
    const HMETAFILE metafile = static_cast<const METAFILEPICT*>(GlobalLock(block))->hMF;
    GlobalUnlock(block);
    return Render(pixels, metafile);
}

Image DecodeRaster(std::string_view fileBytes) {
    StartGdiplus();
    const ComPtr<IStream> stream = Adopt(SHCreateMemStream(AsBytes(fileBytes), fileBytes.size()));
    Gdiplus::Bitmap bitmap(stream.Get());
    Gdiplus::BitmapData pixels{};
    const Gdiplus::Rect all(0, 0, bitmap.GetWidth(), bitmap.GetHeight());
    // Asking for 32 bits makes GDI+ convert whatever format the file has into the layout that
    // GreyOf reads. Bytes that cannot be decoded end here with an empty image.
    if (bitmap.LockBits(&all, Gdiplus::ImageLockModeRead, PixelFormat32bppRGB, &pixels) != Gdiplus::Ok) return {};
    Image image = GreyOf({all.Width, all.Height}, static_cast<const RGBQUAD*>(pixels.Scan0));
    bitmap.UnlockBits(&pixels);
    return image;
}

SIZE PixelsOf(const Control& control, int perInch) {
    // Sizes are in millimetres, so 20 mm at 300 to the inch give 20 * 300 / 25.4 = 236.2, rounded
    // to 236. With perInch at 0 the control's CellUnit supplies the resolution.
    const double perMillimetre = (perInch != 0 ? perInch : control.Number("CellUnit")) / 25.4;
    return {std::lround(control.Real("ImageWidth") * perMillimetre),
            std::lround(control.Real("ImageHeight") * perMillimetre)};
}

std::string FileBytes(const Control& control, FileFormat format) {
    const TemporaryFile file;
    // The bytes are read before `file` goes out of scope and deletes the file.
    return control.Call("CreateQrMetaFile", {0, file.Path(), format}) != 0 ? file.Bytes() : "";
}

Image FileImage(const Control& control, FileFormat format) {
    constexpr size_t kPlaceableHeaderSize = 22;
    const std::string bytes = FileBytes(control, format);
    if (bytes.empty()) return {};
    if (format == kEmf)
        return Render(PixelsOf(control), EnhMetaFile(SetEnhMetaFileBits(bytes.size(), AsBytes(bytes))).get());
    if (format != kWmf) return DecodeRaster(bytes);
    // SetMetaFileBitsEx expects bare metafile records, so the placeable header in front of them
    // has to be cut off.
    const std::string records = bytes.substr(kPlaceableHeaderSize);
    return Render(PixelsOf(control), MetaFile(SetMetaFileBitsEx(records.size(), AsBytes(records))).get());
}

Image ClipboardImage(const Control& control, UINT clipboardFormat) {
    const SIZE pixels = PixelsOf(control);
    if (!OpenClipboard(nullptr)) return {};
    Image image;
    // The handle stays the clipboard's property: it is drawn before CloseClipboard and never
    // deleted here.
    if (const HANDLE data = GetClipboardData(clipboardFormat)) {
        image =
            clipboardFormat == CF_ENHMETAFILE ? Render(pixels, HENHMETAFILE(data)) : RenderMetaFilePict(pixels, data);
    }
    CloseClipboard();
    return image;
}

Image PictureImage(const Control& control) {
    return Render(PixelsOf(control), *ObjectIn<IPicture>(control.Get("Picture")).Get());
}

Image HostDrawnImage(const Control& control) {
    int result = 0;
    const Image image = Render(PixelsOf(control, kScreenDpi), [&](HDC dc) {
        // The result is carried out of the callback because Render would return a white image even
        // if the control drew nothing.
        result = control.Call("DrawQrImage", {Value::Handle(dc), 0, 0});
    });
    return result != 0 ? image : Image();
}

Image ViewImage(const Control& control) {
    const SIZE pixels = PixelsOf(control, kScreenDpi);
    const RECTL bounds{0, 0, pixels.cx, pixels.cy};
    return Render(pixels, [&](HDC dc) {
        // Unlike the functions that return an empty image, this one throws if drawing fails.
        Require(control.As<IViewObject>()->Draw(DVASPECT_CONTENT, -1, nullptr, nullptr, nullptr, dc, &bounds, nullptr,
                                                nullptr, 0),
                "Draw");
    });
}

Image DataObjectImage(const Control& control, CLIPFORMAT format) {
    // Here the "pixels" are HIMETRIC units, hundredths of a millimetre, so a picture 20 mm wide
    // has an extent of 2000.
    SIZEL extent = PixelsOf(control, kHimetricPerInch);
    control.As<IOleObject>()->SetExtent(DVASPECT_CONTENT, &extent);
    // Offers both kinds of metafile; the medium that comes back tells which one was supplied.
    FORMATETC wanted{format, nullptr, DVASPECT_CONTENT, -1, TYMED_MFPICT | TYMED_ENHMF};
    STGMEDIUM medium{};
    if (FAILED(control.As<IDataObject>()->GetData(&wanted, &medium))) return {};
    const SIZE pixels = PixelsOf(control);
    Image image = medium.tymed == TYMED_ENHMF ? Render(pixels, medium.hEnhMetaFile)
                                              : RenderMetaFilePict(pixels, medium.hMetaFilePict);
    // This frees the metafile, so it has to wait until the drawing is done.
    ReleaseStgMedium(&medium);
    return image;
}

}  // namespace glyphor::test
