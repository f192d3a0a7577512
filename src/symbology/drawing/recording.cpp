#include "symbology/drawing/recording.h"

namespace glyphor {

void MapPicture(HDC dc, Extent picture) {
    SetMapMode(dc, MM_ANISOTROPIC);
    SetWindowOrgEx(dc, 0, 0, nullptr);
    SetWindowExtEx(dc, ToGdi(picture.width), -ToGdi(picture.height), nullptr);
}

void MapPicture(HDC dc, Extent picture, SIZE viewport) {
    MapPicture(dc, picture);
    // GDI refuses an extent of 0, and would go on with the one before.
    SetViewportExtEx(dc, std::max(viewport.cx, 1L), std::max(viewport.cy, 1L), nullptr);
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
    MapPicture(recorder, picture, PixelsInFrame(reference, himetric));
    CDC dc(recorder, reference);
    draw(dc);
    return recorder.Close();
}

}  // namespace glyphor
