/*
 * Implements the window helpers and the larger parts of the test container. Embed connects a
 * control to the container by four routes, its site, object advice, view advice and property
 * notices, and Dismiss takes them apart again using the cookies that Embed stored. Calls arriving
 * in between go through Note, which appends them to one string for the tests to compare.
 */
#include "host/container.h"

#include "host/pictures.h"

namespace glyphor::test {
namespace {

ComPtr<IConnectionPoint> PropertyNotices(const Control& control) {
    ComPtr<IConnectionPoint> point;
    Require(control.As<IConnectionPointContainer>()->FindConnectionPoint(IID_IPropertyNotifySink, point.GetAddressOf()),
            "FindConnectionPoint");
    return point;
}

}  // namespace

// A popup without a border has a client area of exactly `size`. WS_CLIPCHILDREN keeps its own
// painting off a control's window inside it.
TopWindow::TopWindow(SIZE size, const wchar_t* windowClass, const wchar_t* text)
    : window_(CreateWindowW(windowClass, text, WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN, 0, 0, size.cx, size.cy, nullptr,
                            nullptr, nullptr, nullptr)) {}

void PumpMessages() {
    // Stops as soon as the queue is empty instead of waiting. Keys are not translated, so a key
    // press yields no WM_CHAR.
    for (MSG message; PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE);) DispatchMessageW(&message);
}

Image Screenshot(HWND window) {
    PumpMessages();
    RECT client;
    GetClientRect(window, &client);
    // Without DCX_CLIPCHILDREN the copy includes child windows, which the window's own style would
    // otherwise leave out.
    const HDC screen = GetDCEx(window, nullptr, DCX_CACHE);
    Image image = Render({client.right, client.bottom},
                         [&](HDC dc) { BitBlt(dc, 0, 0, client.right, client.bottom, screen, 0, 0, SRCCOPY); });
    ReleaseDC(window, screen);
    return image;
}

void Container::Embed(const Control& control) {
    Require(control.As<IOleObject>()->SetClientSite(this), "SetClientSite");
    Require(control.As<IOleObject>()->Advise(this, &objectCookie_), "Advise");
    Require(control.As<IViewObject2>()->SetAdvise(DVASPECT_CONTENT, 0, this), "SetAdvise");
    Require(PropertyNotices(control)->Advise(static_cast<IPropertyNotifySink*>(this), &propertyCookie_), "Advise");
}

void Container::Dismiss(const Control& control) {
    // Closing comes first, while the sinks are still connected, so that the container can still
    // note what the control reports on its way out.
    Require(control.As<IOleObject>()->Close(OLECLOSE_NOSAVE), "Close");
    Require(PropertyNotices(control)->Unadvise(propertyCookie_), "Unadvise");
    Require(control.As<IViewObject2>()->SetAdvise(DVASPECT_CONTENT, 0, nullptr), "SetAdvise");
    Require(control.As<IOleObject>()->Unadvise(objectCookie_), "Unadvise");
    Require(control.As<IOleObject>()->SetClientSite(nullptr), "SetClientSite");
}

STDMETHODIMP Container::GetWindowContext(IOleInPlaceFrame** frame, IOleInPlaceUIWindow** document, RECT* position,
                                         RECT* clip, OLEINPLACEFRAMEINFO* info) {
    if (info->cb != sizeof *info) return E_INVALIDARG;
    *frame = ComPtr<IOleInPlaceFrame>(this).Detach();
    *document = nullptr;
    *position = kPosition;
    GetClientRect(window_, clip);
    info->hwndFrame = window_;
    return Note("GetWindowContext");
}

STDMETHODIMP Container::Invoke(DISPID id, REFIID, LCID, WORD, DISPPARAMS*, VARIANT* result, EXCEPINFO*, UINT*) {
    const auto ambient = ambients.find(id);
    if (ambient == ambients.end()) return DISP_E_MEMBERNOTFOUND;
    // VariantCopy clears its destination first, so the caller must pass an initialised result.
    return VariantCopy(result, const_cast<Variant*>(&ambient->second.Get()));
}

HRESULT Container::Note(const std::string& call, bool agrees) {
    // Two calls in a row read "ShowObject OnShowWindow", without a space at either end.
    calls_ += (calls_.empty() ? "" : " ") + call;
    return agrees ? S_OK : S_FALSE;
}

}  // namespace glyphor::test
