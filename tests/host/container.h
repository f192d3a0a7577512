/*
 * Provides the window and the container that tests put around a control. Container is site, frame,
 * ambient property source and notice sink in one object, so the calls from these roles land in a
 * single string in the order they came. A test embeds a control, sets the public switches and
 * ambients to steer the answers, and compares TakeCalls with what it expects. Some entries depend
 * on whether a child window exists at that moment, so the string also shows whether windows come
 * and go at the right time.
 */
#pragma once

#include <map>
#include <string>
#include <utility>

#include "host/control.h"
#include "support/image.h"

namespace glyphor::test {

// A top-level window, shown.
class TopWindow {
public:
    explicit TopWindow(SIZE size, const wchar_t* windowClass = L"STATIC", const wchar_t* text = L"");
    TopWindow(const TopWindow&) = delete;
    // Windows lets only the thread that created a window destroy it, so this must end on the
    // thread it began on.
    ~TopWindow() { DestroyWindow(window_); }

    operator HWND() const { return window_; }

private:
    HWND window_;
};

void PumpMessages();

// What the screen shows in the window's client area, once it has been painted.
Image Screenshot(HWND window);

// A container that asks for no more than the contracts promise, and writes down every call that it gets.
class Container final : public ComObject<IOleClientSite, IOleInPlaceSite, IOleInPlaceFrame, IOleControlSite, IDispatch,
                                         IAdviseSink, IPropertyNotifySink> {
public:
    // 200 by 200 pixels, wholly inside the 300 by 300 window below.
    static constexpr RECT kPosition{10, 20, 210, 220};

    // Becomes the control's site, and listens to all its notices.
    void Embed(const Control& control);
    void Dismiss(const Control& control);

    // The calls since the last time, with spaces between.
    std::string TakeCalls() { return std::exchange(calls_, ""); }
    HWND Window() const { return window_; }

    // Answers to ambient property requests, by id. An id that is absent here is refused with
    // DISP_E_MEMBERNOTFOUND.
    std::map<DISPID, Value> ambients;
    // When false, CanInPlaceActivate answers S_FALSE. That is a success code, so a control that
    // tests only for failure would activate regardless.
    bool allowsActivation = true;
    // When false, OnRequestEdit answers S_FALSE, which by its contract forbids the change.
    bool allowsEdits = true;
    // When false, ShowPropertyFrame returns E_NOTIMPL and leaves no entry.
    bool showsPropertyFrame = false;

    STDMETHODIMP SaveObject() override { return Note("SaveObject"); }
    STDMETHODIMP GetMoniker(DWORD, DWORD, IMoniker**) override { return E_NOTIMPL; }
    STDMETHODIMP GetContainer(IOleContainer**) override { return E_NOINTERFACE; }
    STDMETHODIMP ShowObject() override { return Note("ShowObject"); }
    STDMETHODIMP OnShowWindow(BOOL) override { return Note("OnShowWindow"); }
    STDMETHODIMP RequestNewObjectLayout() override { return E_NOTIMPL; }

    // The site and the frame both inherit this from IOleWindow, so one override answers for both
    // with the same window.
    STDMETHODIMP GetWindow(HWND* window) override { return Give(window, window_); }
    STDMETHODIMP ContextSensitiveHelp(BOOL) override { return E_NOTIMPL; }
    STDMETHODIMP CanInPlaceActivate() override { return Note("CanInPlaceActivate", allowsActivation); }
    // The control's window may not exist yet at this point. If it does, the entry reads
    // "WindowTooEarly" and a comparison of the calls fails.
    STDMETHODIMP OnInPlaceActivate() override { return Note(HasChild() ? "WindowTooEarly" : "OnInPlaceActivate"); }
    // Here the reverse holds: the window must exist by now.
    STDMETHODIMP OnUIActivate() override { return Note(HasChild() ? "OnUIActivate" : "WindowTooLate"); }
    STDMETHODIMP GetWindowContext(IOleInPlaceFrame** frame, IOleInPlaceUIWindow** document, RECT* position, RECT* clip,
                                  OLEINPLACEFRAMEINFO* info) override;
    STDMETHODIMP Scroll(SIZE) override { return E_NOTIMPL; }
    STDMETHODIMP OnUIDeactivate(BOOL) override { return Note("OnUIDeactivate"); }
    // By now the control must have removed its window again.
    STDMETHODIMP OnInPlaceDeactivate() override { return Note(HasChild() ? "WindowLeft" : "OnInPlaceDeactivate"); }
    STDMETHODIMP DiscardUndoState() override { return S_OK; }
    STDMETHODIMP DeactivateAndUndo() override { return E_NOTIMPL; }
    STDMETHODIMP OnPosRectChange(const RECT*) override { return Note("OnPosRectChange"); }

    // No tool space is offered here or in RequestBorderSpace, so an object has to manage without
    // toolbars of its own.
    STDMETHODIMP GetBorder(RECT*) override { return INPLACE_E_NOTOOLSPACE; }
    STDMETHODIMP RequestBorderSpace(const RECT*) override { return INPLACE_E_NOTOOLSPACE; }
    STDMETHODIMP SetBorderSpace(const RECT*) override { return Note("SetBorderSpace"); }
    // A null object means that the active one withdraws, which gets an entry of its own.
    STDMETHODIMP SetActiveObject(IOleInPlaceActiveObject* object, LPCOLESTR) override {
        return Note(object != nullptr ? "SetActiveObject" : "ClearActiveObject");
    }
    STDMETHODIMP InsertMenus(HMENU, OLEMENUGROUPWIDTHS*) override { return E_NOTIMPL; }
    STDMETHODIMP SetMenu(HMENU, HOLEMENU, HWND) override { return S_OK; }
    STDMETHODIMP RemoveMenus(HMENU) override { return E_NOTIMPL; }
    STDMETHODIMP SetStatusText(LPCOLESTR) override { return S_OK; }
    STDMETHODIMP EnableModeless(BOOL enable) override { return Note(enable ? "EnableModeless" : "DisableModeless"); }
    // This is the frame's overload, told from the site's by its WORD. S_FALSE says that the key
    // was not used.
    STDMETHODIMP TranslateAccelerator(MSG*, WORD) override { return S_FALSE; }

    STDMETHODIMP OnControlInfoChanged() override { return S_OK; }
    STDMETHODIMP LockInPlaceActive(BOOL) override { return E_NOTIMPL; }
    STDMETHODIMP GetExtendedControl(IDispatch**) override { return E_NOTIMPL; }
    STDMETHODIMP TransformCoords(POINTL*, POINTF*, DWORD) override { return E_NOTIMPL; }
    // The site's overload takes a DWORD. It notes the call and, by returning S_OK, claims the key
    // as handled.
    STDMETHODIMP TranslateAccelerator(MSG*, DWORD) override { return Note("TranslateAccelerator"); }
    STDMETHODIMP OnFocus(BOOL) override { return S_OK; }
    STDMETHODIMP ShowPropertyFrame() override { return showsPropertyFrame ? Note("ShowPropertyFrame") : E_NOTIMPL; }

    STDMETHODIMP GetTypeInfoCount(UINT* count) override { return Give(count, 0); }
    STDMETHODIMP GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    // Names are not resolved, so ambients can be reached by their ids alone.
    STDMETHODIMP GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }
    STDMETHODIMP Invoke(DISPID id, REFIID, LCID, WORD, DISPPARAMS*, VARIANT* result, EXCEPINFO*, UINT*) override;

    STDMETHODIMP_(void) OnDataChange(FORMATETC*, STGMEDIUM* medium) override {
        // An empty medium is a bare notice that something changed; any other brings the data with
        // it.
        Note(medium->tymed == TYMED_NULL ? "OnDataChange" : "OnNewData");
    }
    STDMETHODIMP_(void) OnViewChange(DWORD, LONG) override { Note("OnViewChange"); }
    STDMETHODIMP_(void) OnRename(IMoniker*) override {}
    STDMETHODIMP_(void) OnSave() override { Note("OnSave"); }
    STDMETHODIMP_(void) OnClose() override { Note("OnClose"); }

    // The id becomes part of the entry, so a change of property 5 reads "OnChanged(5)".
    STDMETHODIMP OnChanged(DISPID id) override { return Note("OnChanged(" + std::to_string(id) + ')'); }
    STDMETHODIMP OnRequestEdit(DISPID id) override {
        return Note("OnRequestEdit(" + std::to_string(id) + ')', allowsEdits);
    }

private:
    // Appends the call and turns `agrees` into S_OK or S_FALSE. Methods that return nothing ignore
    // the result.
    HRESULT Note(const std::string& call, bool agrees = true);
    // The :: is needed because the GetWindow member above hides the system's function. Any child
    // counts, so the window must hold no other children than the control's.
    bool HasChild() const { return ::GetWindow(window_, GW_CHILD) != nullptr; }

    TopWindow window_{{300, 300}};
    std::string calls_;
    // Set by Embed and needed by Dismiss. There is one of each, so embedding a second control
    // before dismissing the first would lose the first one's cookies.
    DWORD objectCookie_ = 0;
    DWORD propertyCookie_ = 0;
};

}  // namespace glyphor::test
