#include "symbology/drawing/recording.h"

namespace glyphor {
namespace {

// GDI refuses an extent of 0, and would go on with the one before.
void MapWindowToViewport(HDC dc, Extent window, SIZE viewport) {
    SetMapMode(dc, MM_ANISOTROPIC);
    SetWindowOrgEx(dc, 0, 0, nullptr);
    SetWindowExtEx(dc, ToGdi(window.width), -ToGdi(window.height), nullptr);
    SetViewportExtEx(dc, std::max(viewport.cx, 1L), std::max(viewport.cy, 1L), nullptr);
}

// A viewport has whole pixels of the reference device, and a screen's are coarse. Window and viewport grow together, as
// far as GDI reaches, so that the drawing fills its frame to a small part of a pixel.
void MapOntoFrame(HDC dc, HDC reference, Extent picture, SIZE himetric) {
    constexpr Dots kMostParts = 256;
    const SIZE pixels = PixelsInFrame(reference, himetric);
    const Dots largest = std::max({picture.width, picture.height, Dots{pixels.cx}, Dots{pixels.cy}, Dots{1}});
    const int parts = int(std::clamp(kGdiReach / largest, Dots{1}, kMostParts));
    MapWindowToViewport(dc, {picture.width * parts, picture.height * parts}, PixelsInFrame(reference, himetric, parts));
}

}  // namespace

void MapPicture(HDC dc, Extent picture) {
    SetMapMode(dc, MM_ANISOTROPIC);
    SetWindowOrgEx(dc, 0, 0, nullptr);
    SetWindowExtEx(dc, ToGdi(picture.width), -ToGdi(picture.height), nullptr);
}

void MapPicture(HDC dc, Extent picture, SIZE viewport) {
    MapWindowToViewport(dc, picture, viewport);
}

MetaFile RecordMetaFile(HDC reference, Extent picture, const Drawing& draw) {
    if (!picture.IsWithin(kMetaFileReach)) return nullptr;
    CMetaFileDC recorder;
    MapPicture(recorder, picture);
    CDC dc(recorder, reference);
    draw(dc);
    return recorder.Close();
}

// The frame is never left to the system, whose estimate of what is drawn can be far out where text is turned.
EnhMetaFile RecordEnhMetaFile(HDC reference, Extent picture, int cellUnit, const Drawing& draw,
                              const wchar_t* description) {
    if (!picture.IsWithin(kGdiReach)) return nullptr;
    const SIZE himetric = picture.InHimetric(cellUnit);
    CEnhMetaFileDC recorder(reference, {0, 0, himetric.cx, himetric.cy}, description);
    MapOntoFrame(recorder, reference, picture, himetric);
    CDC dc(recorder, reference);
    draw(dc);
    return recorder.Close();
}

}  // namespace glyphor
