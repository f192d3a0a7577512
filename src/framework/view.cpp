#include <algorithm>

#include "framework/ole_control.h"

namespace glyphor {
namespace {

// Within GDI's reach, where no width or height overflows.
RECT AsRect(const RECTL& rect) {
    return {ToGdi(rect.left), ToGdi(rect.top), ToGdi(rect.right), ToGdi(rect.bottom)};
}

void ClipTo(HDC dc, const RECT& area) {
    IntersectClipRect(dc, area.left, area.top, area.right, area.bottom);
}

// Drops whatever mapping the container uses, and returns `logical` in pixels.
RECT SwitchToPixels(HDC dc, const RECT& logical) {
    POINT corners[] = {{logical.left, logical.top}, {logical.right, logical.bottom}};
    LPtoDP(dc, corners, 2);
    if (GetGraphicsMode(dc) == GM_ADVANCED) {
        ModifyWorldTransform(dc, nullptr, MWT_IDENTITY);
        SetGraphicsMode(dc, GM_COMPATIBLE);
    }
    SetMapMode(dc, MM_TEXT);
    SetWindowOrgEx(dc, 0, 0, nullptr);
    SetViewportOrgEx(dc, 0, 0, nullptr);
    const auto [left, right] = std::minmax(corners[0].x, corners[1].x);
    const auto [top, bottom] = std::minmax(corners[0].y, corners[1].y);
    return AsRect({left, top, right, bottom});
}

}  // namespace

STDMETHODIMP COleControl::Draw(DWORD aspect, LONG, void*, DVTARGETDEVICE*, HDC target, HDC dc, const RECTL* bounds,
                               const RECTL* window, BOOL(CALLBACK*)(ULONG_PTR), ULONG_PTR) {
    if (aspect != DVASPECT_CONTENT && aspect != DVASPECT_DOCPRINT) return DV_E_DVASPECT;
    if (dc == nullptr || bounds == nullptr) return E_INVALIDARG;
    return Guarded([&] {
        const RECT area = AsRect(*bounds);
        switch (GetObjectType(dc)) {
            case OBJ_METADC: return DrawOnWindowsMetafile(dc, target, {area, window ? AsRect(*window) : area});
            case OBJ_ENHMETADC: return DrawOnEnhancedMetafile(dc, area);
            default: return DrawOnDevice(dc, area);
        }
    });
}

void COleControl::Paint() {
    const HWND window = window_;
    PAINTSTRUCT paint;
    BeginPaint(window, &paint);
    Guarded([&] { PaintOn(paint.hdc); });
    EndPaint(window, &paint);
}

void COleControl::PaintOn(HDC dc) {
    RECT client;
    GetClientRect(window_, &client);
    DrawOnDevice(dc, client);
}

void COleControl::DrawOnDevice(HDC dc, const RECT& bounds) {
    const SavedState saved(dc);
    const RECT pixels = SwitchToPixels(dc, bounds);
    ClipTo(dc, pixels);
    CDC device(dc);
    OnDraw(device, pixels);
}

void COleControl::DrawOnWindowsMetafile(HDC dc, HDC target, const MetafileView& view) {
    const SavedState saved(dc);
    ClipTo(dc, view.bounds);
    const OwnedDC screen = ScreenCompatibleDC();
    CDC metafile(dc, target != nullptr ? target : screen.get());
    OnDrawMetafile(metafile, view);
}

// An enhanced metafile has a viewport of its own. With that laid over the bounds, it is drawn on like the other kind.
void COleControl::DrawOnEnhancedMetafile(HDC dc, const RECT& bounds) {
    const SavedState saved(dc);
    const RECT pixels = SwitchToPixels(dc, bounds);
    const RECT logical{0, 0, pixels.right - pixels.left, pixels.bottom - pixels.top};
    SetMapMode(dc, MM_ANISOTROPIC);
    SetWindowExtEx(dc, logical.right, logical.bottom, nullptr);
    SetViewportExtEx(dc, logical.right, logical.bottom, nullptr);
    SetViewportOrgEx(dc, pixels.left, pixels.top, nullptr);
    DrawOnWindowsMetafile(dc, dc, {logical, logical});
}

STDMETHODIMP COleControl::GetColorSet(DWORD, LONG, void*, DVTARGETDEVICE*, HDC, LOGPALETTE** colors) {
    return FAILED(Give(colors, nullptr)) ? E_POINTER : S_FALSE;
}

STDMETHODIMP COleControl::SetAdvise(DWORD aspects, DWORD flags, IAdviseSink* sink) {
    viewAspects_ = aspects;
    viewFlags_ = flags;
    viewSink_ = sink;
    if (flags & ADVF_PRIMEFIRST) SendOnViewChange();
    return S_OK;
}

STDMETHODIMP COleControl::GetAdvise(DWORD* aspects, DWORD* flags, IAdviseSink** sink) {
    // Each is optional.
    Give(aspects, viewAspects_);
    Give(flags, viewFlags_);
    Produce(sink, [&] { return ComPtr<IAdviseSink>(viewSink_).Detach(); });
    return S_OK;
}

void COleControl::SendOnViewChange() {
    const ComPtr<IAdviseSink> sink = viewSink_;
    if (viewFlags_ & ADVF_ONLYONCE) viewSink_.Reset();
    if (sink) sink->OnViewChange(DVASPECT_CONTENT, -1);
}

void COleControl::InvalidateControl() {
    if (window_ != nullptr) InvalidateRect(window_, nullptr, TRUE);
    SendOnViewChange();
    if (dataAdvises_) dataAdvises_->SendOnDataChange(this, 0, 0);
}

}  // namespace glyphor
