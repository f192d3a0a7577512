/*
 * Offers the control's picture to containers as a Windows metafile or an enhanced metafile, drawn
 * anew for each request at the current extent. The same format check serves queries, rendering and
 * subscriptions. Subscriptions are left to OLE's advise holder, which is created by the first one.
 */
#include <algorithm>
#include <array>

#include "framework/enumerator.h"
#include "framework/ole_control.h"

namespace glyphor {
namespace {

constexpr std::array<FORMATETC, 2> kFormats = {{
    {CF_METAFILEPICT, nullptr, DVASPECT_CONTENT, -1, TYMED_MFPICT},
    {CF_ENHMETAFILE, nullptr, DVASPECT_CONTENT, -1, TYMED_ENHMF},
}};

FORMATETC HandOutFormat(FORMATETC format) {
    return format;
}

}  // namespace

STDMETHODIMP COleControl::QueryGetData(FORMATETC* format) {
    if (format == nullptr) return E_INVALIDARG;
    const auto offered = std::ranges::find(kFormats, format->cfFormat, &FORMATETC::cfFormat);
    if (offered == kFormats.end()) return DV_E_FORMATETC;
    if (format->dwAspect != offered->dwAspect) return DV_E_DVASPECT;
    // tymed is a set of bits, so a caller may offer several media and one match will do.
    return format->tymed & offered->tymed ? S_OK : DV_E_TYMED;
}

STDMETHODIMP COleControl::GetData(FORMATETC* format, STGMEDIUM* medium) {
    return Produce(medium, [&] {
        // Must come first: it also turns away a null `format`, which the next line dereferences.
        Check(QueryGetData(format));
        return format->cfFormat == CF_METAFILEPICT ? RenderMetaFilePict() : RenderEnhMetaFile();
    });
}

STGMEDIUM COleControl::RenderMetaFilePict() {
    constexpr LONG kSide = 1000;  // any window will do: it stands for the extent
    constexpr RECT kWindow{0, 0, kSide, kSide};
    CMetaFileDC dc;
    SetWindowOrgEx(dc, 0, 0, nullptr);
    SetWindowExtEx(dc, kSide, kSide, nullptr);
    DrawOnWindowsMetafile(dc, nullptr, {kWindow, kWindow});
    MetaFile metafile = dc.Close();
    // The square window holds no real size, so the extent goes along with the metafile.
    const HGLOBAL block = metafile ? MakeMetaFilePict(std::move(metafile), extent_) : nullptr;
    if (block == nullptr) throw COleException{STG_E_MEDIUMFULL};
    // pUnkForRelease stays null, so the receiver owns the block and frees it with
    // ReleaseStgMedium.
    return {.tymed = TYMED_MFPICT, .hMetaFilePict = block};
}

STGMEDIUM COleControl::RenderEnhMetaFile() {
    const OwnedDC screen = ScreenCompatibleDC();
    const RECT frame{0, 0, extent_.cx, extent_.cy};
    // The frame and these pixels describe the same area, one in extent units for the file and one
    // in device units for drawing.
    const SIZE pixels = PixelsInFrame(screen.get(), extent_);
    CEnhMetaFileDC dc(screen.get(), frame);
    DrawOnEnhancedMetafile(dc, {0, 0, pixels.cx, pixels.cy});
    EnhMetaFile metafile = dc.Close();
    if (!metafile) throw COleException{STG_E_MEDIUMFULL};
    return {.tymed = TYMED_ENHMF, .hEnhMetaFile = metafile.release()};
}

STDMETHODIMP COleControl::GetCanonicalFormatEtc(FORMATETC* format, FORMATETC* canonical) {
    if (format == nullptr || canonical == nullptr) return E_INVALIDARG;
    *canonical = *format;
    // The same data is rendered for any target device, so the canonical format names none.
    canonical->ptd = nullptr;
    return DATA_S_SAMEFORMATETC;
}

STDMETHODIMP COleControl::EnumFormatEtc(DWORD direction, IEnumFORMATETC** formats) {
    return Produce(formats, [&] {
        if (direction != DATADIR_GET) throw COleException{E_NOTIMPL};
        return new Enumerator<IEnumFORMATETC, FORMATETC, HandOutFormat>({kFormats.begin(), kFormats.end()});
    });
}

STDMETHODIMP COleControl::DAdvise(FORMATETC* format, DWORD flags, IAdviseSink* sink, DWORD* cookie) {
    return Produce(cookie, [&] {
        if (format == nullptr || sink == nullptr) throw COleException{E_INVALIDARG};
        // With ADVF_NODATA the sink gets notices without data, so the format need not be one that
        // can be rendered.
        if (!(flags & ADVF_NODATA)) Check(QueryGetData(format));
        if (!dataAdvises_) Check(CreateDataAdviseHolder(dataAdvises_.GetAddressOf()));
        DWORD connection = 0;
        Check(dataAdvises_->Advise(this, format, flags, sink, &connection));
        return connection;
    });
}

STDMETHODIMP COleControl::DUnadvise(DWORD cookie) {
    return dataAdvises_ ? dataAdvises_->Unadvise(cookie) : OLE_E_NOCONNECTION;
}

STDMETHODIMP COleControl::EnumDAdvise(IEnumSTATDATA** advises) {
    // Without a holder there are no subscriptions: the caller gets S_OK and a null enumerator.
    return dataAdvises_ ? dataAdvises_->EnumAdvise(advises) : Give(advises, nullptr);
}

}  // namespace glyphor
