#pragma once

#include <optional>

#include "framework/connection_point.h"
#include "framework/control_class.h"
#include "framework/dispatch.h"
#include "framework/font_holder.h"
#include "framework/gdi.h"
#include "framework/prop_exchange.h"

namespace glyphor {

// An ActiveX control with a window of its own and the stock properties BackColor, Font and hWnd. A control
// derives from it and fills in the protected virtual functions. Each group of members names the file it is in.
class COleControl : public IDispatch,
                    public IProvideClassInfo2,
                    public IConnectionPointContainer,
                    public IOleObject,
                    public IOleControl,
                    public ISpecifyPropertyPages,
                    public IOleInPlaceObject,
                    public IOleInPlaceActiveObject,
                    public IViewObject2,
                    public IDataObject,
                    public IPersistStreamInit,
                    public IPersistStorage,
                    public IPersistPropertyBag {
public:
    // Gives a newly constructed control its defaults, which a script never asks for, and returns the IUnknown
    // that owns it. `outer` is the object that aggregates it, if any.
    static ComPtr<IUnknown> Launch(std::unique_ptr<COleControl> control, IUnknown* outer);
    static void UnregisterWindowClass();

    COleControl(const COleControl&) = delete;
    virtual ~COleControl();

    // ole_control.cpp
    STDMETHODIMP QueryInterface(REFIID wanted, void** out) override { return outer_->QueryInterface(wanted, out); }
    STDMETHODIMP_(ULONG) AddRef() override { return outer_->AddRef(); }
    STDMETHODIMP_(ULONG) Release() override { return outer_->Release(); }

    // dispatch.cpp
    STDMETHODIMP GetTypeInfoCount(UINT* count) override;
    STDMETHODIMP GetTypeInfo(UINT index, LCID, ITypeInfo** info) override;
    STDMETHODIMP GetIDsOfNames(REFIID reserved, LPOLESTR* names, UINT count, LCID, DISPID* ids) override;
    STDMETHODIMP Invoke(DISPID id, REFIID reserved, LCID, WORD kind, DISPPARAMS* parameters, VARIANT* result,
                        EXCEPINFO* exception, UINT* badArgument) override;
    STDMETHODIMP GetClassInfo(ITypeInfo** info) override;
    STDMETHODIMP GetGUID(DWORD kind, GUID* guid) override;

    // connection_point.cpp
    STDMETHODIMP EnumConnectionPoints(IEnumConnectionPoints** points) override;
    STDMETHODIMP FindConnectionPoint(REFIID outgoing, IConnectionPoint** point) override;

    // ole_object.cpp
    STDMETHODIMP SetClientSite(IOleClientSite* site) override;
    STDMETHODIMP GetClientSite(IOleClientSite** site) override;
    STDMETHODIMP SetHostNames(LPCOLESTR, LPCOLESTR) override { return S_OK; }
    STDMETHODIMP Close(DWORD saveOption) override;
    STDMETHODIMP SetMoniker(DWORD, IMoniker*) override { return E_NOTIMPL; }
    STDMETHODIMP GetMoniker(DWORD, DWORD, IMoniker** moniker) override;
    STDMETHODIMP InitFromData(IDataObject*, BOOL, DWORD) override { return E_NOTIMPL; }
    STDMETHODIMP GetClipboardData(DWORD, IDataObject** data) override;
    STDMETHODIMP DoVerb(LONG verb, MSG*, IOleClientSite*, LONG, HWND parent, const RECT*) override;
    STDMETHODIMP EnumVerbs(IEnumOLEVERB** verbs) override { return OleRegEnumVerbs(class_.classId, verbs); }
    STDMETHODIMP Update() override { return S_OK; }
    STDMETHODIMP IsUpToDate() override { return S_OK; }
    STDMETHODIMP GetUserClassID(CLSID* classId) override { return GetClassID(classId); }
    STDMETHODIMP GetUserType(DWORD, LPOLESTR* name) override;
    STDMETHODIMP SetExtent(DWORD aspect, SIZEL* extent) override;
    STDMETHODIMP GetExtent(DWORD aspect, SIZEL* extent) override;
    STDMETHODIMP Advise(IAdviseSink* sink, DWORD* cookie) override;
    STDMETHODIMP Unadvise(DWORD cookie) override { return objectAdvises_->Unadvise(cookie); }
    STDMETHODIMP EnumAdvise(IEnumSTATDATA** advises) override { return objectAdvises_->EnumAdvise(advises); }
    STDMETHODIMP GetMiscStatus(DWORD, DWORD* status) override { return Give(status, class_.miscStatus); }
    STDMETHODIMP SetColorScheme(LOGPALETTE*) override { return E_NOTIMPL; }
    STDMETHODIMP GetControlInfo(CONTROLINFO* info) override { return Give(info, {sizeof(CONTROLINFO)}); }
    STDMETHODIMP OnMnemonic(MSG*) override { return S_OK; }
    STDMETHODIMP OnAmbientPropertyChange(DISPID) override;
    STDMETHODIMP FreezeEvents(BOOL) override { return S_OK; }
    STDMETHODIMP GetPages(CAUUID* pages) override;

    // in_place.cpp
    STDMETHODIMP GetWindow(HWND* window) override;
    STDMETHODIMP ContextSensitiveHelp(BOOL) override { return E_NOTIMPL; }
    STDMETHODIMP InPlaceDeactivate() override;
    STDMETHODIMP UIDeactivate() override;
    STDMETHODIMP SetObjectRects(const RECT* position, const RECT* clip) override;
    STDMETHODIMP ReactivateAndUndo() override { return INPLACE_E_NOTUNDOABLE; }
    STDMETHODIMP TranslateAccelerator(MSG* message) override;
    STDMETHODIMP OnFrameWindowActivate(BOOL) override { return S_OK; }
    STDMETHODIMP OnDocWindowActivate(BOOL) override { return S_OK; }
    STDMETHODIMP ResizeBorder(const RECT*, IOleInPlaceUIWindow*, BOOL) override { return S_OK; }
    STDMETHODIMP EnableModeless(BOOL) override { return S_OK; }

    // view.cpp
    STDMETHODIMP Draw(DWORD aspect, LONG, void*, DVTARGETDEVICE*, HDC target, HDC dc, const RECTL* bounds,
                      const RECTL* window, BOOL(CALLBACK*)(ULONG_PTR), ULONG_PTR) override;
    STDMETHODIMP GetColorSet(DWORD, LONG, void*, DVTARGETDEVICE*, HDC, LOGPALETTE** colors) override;
    STDMETHODIMP Freeze(DWORD, LONG, void*, DWORD*) override { return E_NOTIMPL; }
    STDMETHODIMP Unfreeze(DWORD) override { return E_NOTIMPL; }
    STDMETHODIMP SetAdvise(DWORD aspects, DWORD flags, IAdviseSink* sink) override;
    STDMETHODIMP GetAdvise(DWORD* aspects, DWORD* flags, IAdviseSink** sink) override;
    STDMETHODIMP GetExtent(DWORD aspect, LONG, DVTARGETDEVICE*, SIZEL* extent) override {
        return GetExtent(aspect, extent);
    }

    // data_object.cpp
    STDMETHODIMP GetData(FORMATETC* format, STGMEDIUM* medium) override;
    STDMETHODIMP GetDataHere(FORMATETC*, STGMEDIUM*) override { return DV_E_TYMED; }
    STDMETHODIMP QueryGetData(FORMATETC* format) override;
    STDMETHODIMP GetCanonicalFormatEtc(FORMATETC* format, FORMATETC* canonical) override;
    STDMETHODIMP SetData(FORMATETC*, STGMEDIUM*, BOOL) override { return E_NOTIMPL; }
    STDMETHODIMP EnumFormatEtc(DWORD direction, IEnumFORMATETC** formats) override;
    STDMETHODIMP DAdvise(FORMATETC* format, DWORD flags, IAdviseSink* sink, DWORD* cookie) override;
    STDMETHODIMP DUnadvise(DWORD cookie) override;
    STDMETHODIMP EnumDAdvise(IEnumSTATDATA** advises) override;

    // persistence.cpp
    STDMETHODIMP GetClassID(CLSID* classId) override { return Give(classId, class_.classId); }
    STDMETHODIMP IsDirty() override { return modified_ ? S_OK : S_FALSE; }
    STDMETHODIMP InitNew() override;
    STDMETHODIMP Load(IStream* stream) override;
    STDMETHODIMP Save(IStream* stream, BOOL clearDirty) override;
    STDMETHODIMP GetSizeMax(ULARGE_INTEGER* size) override;
    STDMETHODIMP InitNew(IStorage*) override { return InitNew(); }
    STDMETHODIMP Load(IStorage* storage) override;
    STDMETHODIMP Save(IStorage* storage, BOOL sameAsLoad) override;
    STDMETHODIMP SaveCompleted(IStorage* newStorage) override;
    STDMETHODIMP HandsOffStorage() override { return S_OK; }
    STDMETHODIMP Load(IPropertyBag* bag, IErrorLog* errors) override;
    STDMETHODIMP Save(IPropertyBag* bag, BOOL clearDirty, BOOL) override;

protected:
    // A metafile shows the control in `bounds`, which stand for its whole extent. `window` is the part of the
    // logical plane that the metafile shows. Whoever plays it chooses the viewport, so only the window may change.
    struct MetafileView {
        RECT bounds;
        RECT window;
    };

    explicit COleControl(const ControlClass& controlClass);

    virtual const DispatchMap& GetDispatchMap() const = 0;

    // Exchanges the extent and the stock properties. An override calls it before it exchanges its own.
    virtual void DoPropExchange(CPropExchange& exchange);

    // `dc` counts in pixels. In both, it is clipped to the bounds, and its state is restored afterwards.
    virtual void OnDraw(CDC& dc, const RECT& bounds) = 0;
    virtual void OnDrawMetafile(CDC& dc, const MetafileView& view) = 0;

    // A command notification that the container has reflected back to the control's window.
    virtual void OnOcmCommand(WORD notification) = 0;

    void InvalidateControl();
    void SetModifiedFlag() { modified_ = true; }

    // Throws when the container refuses the change.
    void BoundPropertyRequestEdit(DISPID id);
    void BoundPropertyChanged(DISPID id);

    // Runs `show` with the window that should own a modal dialog, and tells the container before and after.
    void ShowModal(const std::function<void(HWND owner)>& show);

    // System colours are resolved; an invalid colour gives black.
    static COLORREF TranslateColor(OLE_COLOR color);

    COLORREF BackColor() const { return TranslateColor(backColor_); }
    IFont& StockFont() const { return font_.Font(); }
    HWND Window() const { return window_; }
    SIZEL ExtentHimetric() const { return extent_; }

private:
    class InnerUnknown;
    enum class StorageSave { None, InPlace, Elsewhere };

    // dispatch.cpp
    ComPtr<ITypeInfo> TypeInfoOf(const GUID& type);

    // stock_properties.cpp
    static const DispatchMap& StockDispatchMap();
    std::optional<Variant> Ambient(DISPID id, VARTYPE type) const;
    void AdoptAmbientProperties();
    void ExchangeStockProperties(CPropExchange& exchange);
    void SetBackColor(const Variant& value);
    void SetFont(const Variant& value);
    void OnFontChanged();
    void OnStockPropertyChanged(DISPID id);

    // ole_object.cpp
    HRESULT RunVerb(LONG verb, HWND parent);
    void ShowPropertyPages(HWND parent);

    // in_place.cpp
    void InPlaceActivate();
    void UIActivate();
    void SetActiveObject(IOleInPlaceActiveObject* object);
    void CreateControlWindow();
    void DestroyControlWindow();
    static LRESULT CALLBACK WindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    bool OnMessage(UINT message, WPARAM wParam);

    // view.cpp
    void Paint();
    void PaintOn(HDC dc);
    void DrawOnDevice(HDC dc, const RECT& bounds);
    void DrawOnWindowsMetafile(HDC dc, HDC target, const MetafileView& view);
    void DrawOnEnhancedMetafile(HDC dc, const RECT& bounds);
    void SendOnViewChange();

    // data_object.cpp
    STGMEDIUM RenderMetaFilePict();
    STGMEDIUM RenderEnhMetaFile();

    // persistence.cpp
    void OnResetState();
    void LoadFrom(CPropExchange&& exchange);
    std::string Archived();

    const ControlClass& class_;
    IUnknown* outer_ = nullptr;
    ComPtr<ITypeLib> typeLib_;
    ConnectionPoint eventPoint_;
    ConnectionPoint propertyPoint_;

    ComPtr<IOleClientSite> site_;
    ComPtr<IOleAdviseHolder> objectAdvises_;
    ComPtr<IDataAdviseHolder> dataAdvises_;  // made on demand, since most hosts never ask
    ComPtr<IAdviseSink> viewSink_;
    DWORD viewAspects_ = 0;
    DWORD viewFlags_ = 0;

    ComPtr<IOleInPlaceSite> inPlaceSite_;  // set while the control is active in place
    ComPtr<IOleInPlaceFrame> frame_;
    ComPtr<IOleInPlaceUIWindow> document_;
    HWND window_ = nullptr;
    bool uiActive_ = false;

    SIZEL extent_{};
    OLE_COLOR backColor_ = 0;
    CFontHolder font_;
    // Until a stock property is loaded or set, each new site lends it its ambient value.
    bool backColorChosen_ = false;
    bool fontChosen_ = false;

    bool modified_ = true;
    StorageSave lastSave_ = StorageSave::None;  // awaiting SaveCompleted
};

}  // namespace glyphor
