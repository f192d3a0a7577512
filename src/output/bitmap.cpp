/*
 * Turns a drawing callback into pixels, either in a one-bit DIB section whose rows can be read
 * from memory or in a bitmap of the screen's format. Both routes create the bitmap first and then
 * share one helper, which fills the paper, maps the picture to the pixels and runs the callback.
 */
#include "output/bitmap.h"

namespace glyphor {
namespace {

void DrawOnBitmap(HBITMAP bitmap, Extent picture, SIZE pixels, COLORREF paper, const Drawing& draw) {
    const OwnedDC memory = ScreenCompatibleDC();
    CDC dc(memory.get());
    const Selection selected(dc, bitmap);
    FillSolid(dc, {0, 0, pixels.cx, pixels.cy}, paper);
    MapPicture(dc, picture, pixels);
    draw(dc);
    // GDI may still hold calls in a batch, and the memory of a DIB section may be read only after
    // they are flushed.
    GdiFlush();
}

}  // namespace

MonochromeBitmap::MonochromeBitmap(Extent picture, COLORREF paper, const Drawing& draw)
    : size_{ToGdi(picture.width), ToGdi(picture.height)} {
    // The negative height stores the top row first, as PaddedRow expects.
    const struct {
        BITMAPINFOHEADER header;
        RGBQUAD palette[2];
    } format{{sizeof(BITMAPINFOHEADER), Width(), -Height(), 1, 1}, {{0, 0, 0}, {255, 255, 255}}};
    void* pixels = nullptr;
    bitmap_.reset(
        CreateDIBSection(nullptr, reinterpret_cast<const BITMAPINFO*>(&format), DIB_RGB_COLORS, &pixels, nullptr, 0));
    // The row span stays empty here, so test the object before asking for a row.
    if (!bitmap_) return;
    pixels_ = {static_cast<const uint8_t*>(pixels), Stride() * Height()};
    DrawOnBitmap(bitmap_.get(), picture, size_, paper, draw);
}

CBitmap DrawingToBitmap(Extent picture, SIZE pixels, COLORREF paper, const Drawing& draw) {
    const HDC screen = GetDC(nullptr);
    CBitmap bitmap(CreateCompatibleBitmap(screen, pixels.cx, pixels.cy));
    ReleaseDC(nullptr, screen);
    if (bitmap) DrawOnBitmap(bitmap.get(), picture, pixels, paper, draw);
    return bitmap;
}

CBitmap MetaFileToBitmap(HMETAFILE metafile, SIZE pixels, COLORREF paper) {
    // The metafile sets a window of its own.
    return DrawingToBitmap({1, 1}, pixels, paper, [&](CDC& dc) { PlayMetaFile(dc, metafile); });
}

}  // namespace glyphor
