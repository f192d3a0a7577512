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

EnhMetaFile RecordEnhMetaFile(HDC reference, Extent picture, int cellUnit, const Drawing& draw) {
    return RecordDescribedEnhMetaFile(reference, picture, cellUnit, nullptr, draw);
}

EnhMetaFile RecordDescribedEnhMetaFile(HDC reference, Extent picture, int cellUnit, const wchar_t* description,
                                       const Drawing& draw) {
    if (!picture.IsWithin(kGdiReach)) return nullptr;
    const SIZE himetric = picture.InHimetric(cellUnit);
    const RECT frame{0, 0, himetric.cx, himetric.cy};
    CEnhMetaFileDC recorder(reference, description == nullptr ? &frame : nullptr, description);
    MapPicture(recorder, picture, PixelsInFrame(reference, himetric));
    CDC dc(recorder, reference);
    draw(dc);
    return recorder.Close();
}

}  // namespace glyphor
