#include "framework/gdi.h"

#include <string>
#include <utility>

namespace glyphor {

Selection::Selection(HDC dc, HGDIOBJ object) : dc_(dc), previous_(object ? SelectObject(dc, object) : nullptr) {}

Selection::~Selection() {
    if (previous_ != nullptr) SelectObject(dc_, previous_);
}

MetaFile CMetaFileDC::Close() {
    return MetaFile(dc_ ? CloseMetaFile(std::exchange(dc_, nullptr)) : nullptr);
}

EnhMetaFile CEnhMetaFileDC::Close() {
    return EnhMetaFile(dc_ ? CloseEnhMetaFile(std::exchange(dc_, nullptr)) : nullptr);
}

OwnedDC ScreenCompatibleDC() {
    return OwnedDC(CreateCompatibleDC(nullptr));
}

OwnedDC DefaultPrinterDC() {
    DWORD length = 0;
    GetDefaultPrinterW(nullptr, &length);
    std::wstring name(length, 0);
    if (length == 0 || !GetDefaultPrinterW(name.data(), &length)) return nullptr;
    return OwnedDC(CreateDCW(L"WINSPOOL", name.c_str(), nullptr, nullptr));
}

SIZE PixelsInFrame(HDC reference, SIZE himetric) {
    const auto caps = [&](int index) { return GetDeviceCaps(reference, index); };
    if (caps(TECHNOLOGY) == DT_RASDISPLAY) {
        // A frame is measured against the device's real size, and a screen's logical inch is not a real one.
        return {MulDiv(himetric.cx, caps(HORZRES), caps(HORZSIZE) * 100),
                MulDiv(himetric.cy, caps(VERTRES), caps(VERTSIZE) * 100)};
    }
    return {MulDiv(himetric.cx, caps(LOGPIXELSX), kHimetricPerInch),
            MulDiv(himetric.cy, caps(LOGPIXELSY), kHimetricPerInch)};
}

void FillSolid(HDC dc, const RECT& area, COLORREF color) {
    const CBrush brush(CreateSolidBrush(color));
    const Selection selected(dc, brush.get());
    PatBlt(dc, area.left, area.top, area.right - area.left, area.bottom - area.top, PATCOPY);
}

HGLOBAL MakeMetaFilePict(MetaFile metafile, SIZE himetric) {
    const HGLOBAL block = GlobalAlloc(GHND | GMEM_SHARE, sizeof(METAFILEPICT));
    if (block == nullptr) return nullptr;
    *static_cast<METAFILEPICT*>(GlobalLock(block)) = {MM_ANISOTROPIC, himetric.cx, himetric.cy, metafile.release()};
    GlobalUnlock(block);
    return block;
}

}  // namespace glyphor
