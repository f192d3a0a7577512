/*
 * Saves, loads and resets the control through the one routine DoPropExchange, while the exchange
 * object passed in decides the direction and the store. Streams and storages hold the same sealed
 * archive, and property bags hold named values. Loads pass through LoadFrom, which falls back to
 * the defaults on failure. A save to a storage leaves modified_ set until SaveCompleted, with
 * lastSave_ carrying the state between the two calls.
 */
#include <utility>

#include "framework/ole_control.h"

namespace glyphor {
namespace {

constexpr wchar_t kContentsStream[] = L"Contents";
constexpr int32_t kDefaultExtent = kHimetricPerInch;

}  // namespace

void COleControl::DoPropExchange(CPropExchange& exchange) {
    // SIZEL holds LONGs, which are a different type from int32_t in C++, so the values pass
    // through locals that Exchange can take by reference.
    int32_t width = extent_.cx, height = extent_.cy;
    // A container may size the control before it initialises it.
    exchange.Exchange(L"_ExtentX", width, width != 0 ? width : kDefaultExtent);
    // When the key is missing, a height of 5000 stays 5000 and a height of 0 becomes the default.
    // The archive has no keys, so changing the order of these exchanges would misread archives
    // already saved.
    exchange.Exchange(L"_ExtentY", height, height != 0 ? height : kDefaultExtent);
    extent_ = {width, height};
    ExchangeStockProperties(exchange);
}

void COleControl::OnResetState() {
    CPropExchange defaults(true);
    DoPropExchange(defaults);
    SetModifiedFlag();
    InvalidateControl();
}

void COleControl::LoadFrom(CPropExchange&& exchange) {
    try {
        DoPropExchange(exchange);
    } catch (...) {
        // This also marks the control as modified, since it no longer matches what is stored.
        OnResetState();  // half a set of properties is worse than none
        throw;
    }
    modified_ = false;
    InvalidateControl();
    // DISPID_UNKNOWN tells the property sinks that more than one property may have changed.
    BoundPropertyChanged(DISPID_UNKNOWN);
}

std::string COleControl::Archived() {
    CArchivePropExchange archive;
    DoPropExchange(archive);
    return archive.Sealed();
}

STDMETHODIMP COleControl::InitNew() {
    return Guarded([&] { OnResetState(); });
}

STDMETHODIMP COleControl::Load(IStream* stream) {
    if (stream == nullptr) return E_POINTER;
    return Guarded([&] { LoadFrom(CArchivePropExchange(*stream)); });
}

STDMETHODIMP COleControl::Save(IStream* stream, BOOL clearDirty) {
    if (stream == nullptr) return E_POINTER;
    return Guarded([&] {
        // The archive is complete before the first byte is written, so an exchange that throws
        // leaves the stream untouched.
        const std::string archive = Archived();
        ULONG written = 0;
        Check(stream->Write(archive.data(), archive.size(), &written));
        // A stream may report success and yet take fewer bytes, which counts as a full medium and
        // leaves modified_ set.
        if (written != archive.size()) throw COleException{STG_E_MEDIUMFULL};
        if (clearDirty) modified_ = false;
    });
}

STDMETHODIMP COleControl::GetSizeMax(ULARGE_INTEGER* size) {
    return Produce(size, [&] { return ULARGE_INTEGER{.QuadPart = Archived().size()}; });
}

STDMETHODIMP COleControl::Load(IStorage* storage) {
    if (storage == nullptr) return E_POINTER;
    ComPtr<IStream> stream;
    const HRESULT status =
        storage->OpenStream(kContentsStream, nullptr, STGM_READ | STGM_SHARE_EXCLUSIVE, 0, stream.GetAddressOf());
    return FAILED(status) ? status : Load(stream.Get());
}

STDMETHODIMP COleControl::Save(IStorage* storage, BOOL sameAsLoad) {
    if (storage == nullptr) return E_POINTER;
    return Guarded([&] {
        ComPtr<IStream> stream;
        Check(storage->CreateStream(kContentsStream, STGM_CREATE | STGM_WRITE | STGM_SHARE_EXCLUSIVE, 0, 0,
                                    stream.GetAddressOf()));
        // FALSE keeps the control modified, because the container has still to finish its own save
        // and report it through SaveCompleted.
        Check(Save(stream.Get(), FALSE));
        lastSave_ = sameAsLoad ? StorageSave::InPlace : StorageSave::Elsewhere;
    });
}

// A save elsewhere was only a copy, unless the container now names that storage as the control's own.
STDMETHODIMP COleControl::SaveCompleted(IStorage* newStorage) {
    // The exchange resets the state, so a second call without a new save does nothing. After a
    // save elsewhere, a null newStorage leaves the control modified.
    const StorageSave save = std::exchange(lastSave_, StorageSave::None);
    if (save == StorageSave::InPlace || (save == StorageSave::Elsewhere && newStorage != nullptr)) {
        modified_ = false;
        objectAdvises_->SendOnSave();
    }
    return S_OK;
}

STDMETHODIMP COleControl::Load(IPropertyBag* bag, IErrorLog* errors) {
    if (bag == nullptr) return E_POINTER;
    return Guarded([&] { LoadFrom(CPropbagPropExchange(*bag, true, errors)); });
}

STDMETHODIMP COleControl::Save(IPropertyBag* bag, BOOL clearDirty, BOOL) {
    if (bag == nullptr) return E_POINTER;
    return Guarded([&] {
        CPropbagPropExchange exchange(*bag, false);
        DoPropExchange(exchange);
        if (clearDirty) modified_ = false;
    });
}

}  // namespace glyphor
