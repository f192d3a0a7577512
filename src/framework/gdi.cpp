#include "framework/gdi.h"

#include <algorithm>
#include <cmath>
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

// The system maps a frame by the device's size in pixels and in millimetres, as the metafile's header records them.
// Neither a screen's logical inch nor a printer's matches that to the pixel.
SIZE PixelsInFrame(HDC reference, SIZE himetric, int parts) {
    const auto caps = [&](int index) { return std::max(GetDeviceCaps(reference, index), 1); };
    const auto pixels = [&](LONG hundredths, int pixelsAcross, int millimetresAcross) {
        return LONG(std::llround(double(hundredths) * parts * pixelsAcross / (millimetresAcross * 100.0)));
    };
    return {pixels(himetric.cx, caps(HORZRES), caps(HORZSIZE)), pixels(himetric.cy, caps(VERTRES), caps(VERTSIZE))};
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
