/*
 * Answers a container's embedding calls on the control: it attaches a site, runs verbs, keeps the
 * extent, offers property pages and closes. DoVerb hands the verb to RunVerb, which activates or
 * hides the control or opens its property pages, and those run inside ShowModal. Here failures
 * travel as exceptions up to Guarded, whose HRESULT goes back to the container.
 */
#include <algorithm>

#include "framework/module.h"
#include "framework/ole_control.h"
#include "framework/text.h"

namespace glyphor {

STDMETHODIMP COleControl::SetClientSite(IOleClientSite* site) {
    return Guarded([&] {
        // Deactivation comes before the assignment, so it still runs against the old site. Setting
        // the same site again leaves an active control active.
        if (site != site_.Get()) InPlaceDeactivate();
        site_ = site;
        if (site != nullptr) AdoptAmbientProperties();
    });
}

STDMETHODIMP COleControl::GetClientSite(IOleClientSite** site) {
    return Produce(site, [&] { return ComPtr<IOleClientSite>(site_).Detach(); });
}

STDMETHODIMP COleControl::Close(DWORD saveOption) {
    // The container's callbacks may drop its last reference, so this one keeps the object alive
    // until the method returns.
    const ComPtr<IOleObject> keptAlive(this);
    InPlaceDeactivate();
    // Any option but OLECLOSE_NOSAVE saves a modified control without asking, so
    // OLECLOSE_PROMPTIFDIRTY shows no prompt here.
    if (saveOption != OLECLOSE_NOSAVE && modified_ && site_) site_->SaveObject();
    if (dataAdvises_) dataAdvises_->SendOnDataChange(this, 0, ADVF_DATAONSTOP);
    objectAdvises_->SendOnClose();
    return S_OK;
}

STDMETHODIMP COleControl::GetMoniker(DWORD, DWORD, IMoniker** moniker) {
    Give(moniker, nullptr);
    return E_NOTIMPL;
}

STDMETHODIMP COleControl::GetClipboardData(DWORD, IDataObject** data) {
    Give(data, nullptr);
    return E_NOTIMPL;
}

STDMETHODIMP COleControl::DoVerb(LONG verb, MSG*, IOleClientSite*, LONG, HWND parent, const RECT*) {
    const ComPtr<IOleObject> keptAlive(this);
    return Guarded([&] {
        // A number above kPropertiesVerb is no verb of this control, so the primary one runs
        // instead and a success code reports the substitution. If the primary verb fails, Check
        // passes on that failure.
        if (verb <= kPropertiesVerb) return RunVerb(verb, parent);
        Check(RunVerb(OLEIVERB_PRIMARY, parent));
        return OLEOBJ_S_INVALIDVERB;
    });
}

HRESULT COleControl::RunVerb(LONG verb, HWND parent) {
    switch (verb) {
        case OLEIVERB_PRIMARY: {
            // Only an explicit FALSE from the container means design mode and opens the
            // properties. A container that gives no user mode gets normal activation.
            const auto userMode = Ambient(DISPID_AMBIENT_USERMODE, VT_BOOL);
            return RunVerb(userMode && !userMode->boolVal ? OLEIVERB_PROPERTIES : OLEIVERB_UIACTIVATE, parent);
        }
        case kPropertiesVerb:
        case OLEIVERB_PROPERTIES: ShowPropertyPages(parent); return S_OK;
        case OLEIVERB_SHOW:
        case OLEIVERB_INPLACEACTIVATE: InPlaceActivate(); return S_OK;
        case OLEIVERB_UIACTIVATE: UIActivate(); return S_OK;
        case OLEIVERB_HIDE:
            UIDeactivate();
            if (window_ != nullptr) ShowWindow(window_, SW_HIDE);
            return S_OK;
        case OLEIVERB_DISCARDUNDOSTATE: return S_OK;
        default: return E_NOTIMPL;
    }
}

void COleControl::ShowPropertyPages(HWND parent) {
    // The container may show a frame of its own. Any answer but S_OK means that it did not, and
    // the control then opens one itself.
    const auto controlSite = Query<IOleControlSite>(site_.Get());
    if (controlSite && controlSite->ShowPropertyFrame() == S_OK) return;

    ShowModal([&](HWND owner) {
        // The pages are given the outer object, so for an aggregated control they edit the
        // aggregate and not just its inner part.
        IUnknown* self = outer_;
        Check(OleCreatePropertyFrame(owner != nullptr ? owner : parent, 0, 0,
                                     LoadModuleString(class_.userTypeNameId).c_str(), 1, &self,
                                     class_.propertyPages.size(), const_cast<CLSID*>(class_.propertyPages.data()),
                                     LOCALE_USER_DEFAULT, 0, nullptr));
    });
}

void COleControl::ShowModal(const std::function<void(HWND)>& show) {
    HWND inner = window_;
    if (const auto site = Query<IOleInPlaceSite>(site_.Get()); site && inner == nullptr) site->GetWindow(&inner);

    // The dialog pumps messages, and frame_ may change meanwhile. The copy ensures that the frame
    // that was disabled is the one enabled again.
    const ComPtr<IOleInPlaceFrame> frame = frame_;
    if (frame) frame->EnableModeless(FALSE);
    // Guarded holds back a failure until the frame is enabled again, and only then does Check
    // throw it.
    const HRESULT status = Guarded([&] { show(inner != nullptr ? GetAncestor(inner, GA_ROOT) : GetActiveWindow()); });
    if (frame) frame->EnableModeless(TRUE);
    Check(status);
}

STDMETHODIMP COleControl::GetUserType(DWORD, LPOLESTR* name) {
    return Produce(name, [&] { return ToTaskMemory(LoadModuleString(class_.userTypeNameId)); });
}

STDMETHODIMP COleControl::SetExtent(DWORD aspect, SIZEL* extent) {
    if (aspect != DVASPECT_CONTENT) return DV_E_DVASPECT;
    if (extent == nullptr) return E_POINTER;
    // An unchanged size must not mark the control as modified or redraw it.
    if (extent->cx == extent_.cx && extent->cy == extent_.cy) return S_OK;
    extent_ = *extent;
    SetModifiedFlag();
    InvalidateControl();
    return S_OK;
}

STDMETHODIMP COleControl::GetExtent(DWORD aspect, SIZEL* extent) {
    return aspect == DVASPECT_CONTENT ? Give(extent, extent_) : DV_E_DVASPECT;
}

STDMETHODIMP COleControl::Advise(IAdviseSink* sink, DWORD* cookie) {
    return sink == nullptr || cookie == nullptr ? E_INVALIDARG : objectAdvises_->Advise(sink, cookie);
}

STDMETHODIMP COleControl::OnAmbientPropertyChange(DISPID) {
    InvalidateControl();
    return S_OK;
}

STDMETHODIMP COleControl::GetPages(CAUUID* pages) {
    return Produce(pages, [&] {
        // The caller frees the array with CoTaskMemFree, so it has to come from the task
        // allocator. Two pages take 32 bytes, at 16 a CLSID.
        auto* copy = static_cast<CLSID*>(CoTaskMemAlloc(class_.propertyPages.size_bytes()));
        if (copy == nullptr) throw std::bad_alloc();
        std::ranges::copy(class_.propertyPages, copy);
        return CAUUID{ULONG(class_.propertyPages.size()), copy};
    });
}

}  // namespace glyphor
