#include <utility>

#include "framework/module.h"
#include "framework/ole_control.h"

namespace glyphor {
namespace {

constexpr wchar_t kWindowClass[] = L"OleControlWindow";

DWORD PressedModifiers() {
    const auto pressed = [](int key, DWORD flag) { return GetKeyState(key) < 0 ? flag : 0; };
    return pressed(VK_SHIFT, 1) | pressed(VK_CONTROL, 2) | pressed(VK_MENU, 4);
}

}  // namespace

void COleControl::InPlaceActivate() {
    if (!site_) throw COleException{E_UNEXPECTED};
    if (!inPlaceSite_) {
        const auto site = Query<IOleInPlaceSite>(site_.Get());
        if (!site || site->CanInPlaceActivate() != S_OK) throw COleException{OLEOBJ_E_INVALIDVERB};
        Check(site->OnInPlaceActivate());
        inPlaceSite_ = site;
    }
    if (window_ == nullptr) {
        const HRESULT status = Guarded([&] { CreateControlWindow(); });
        if (FAILED(status)) InPlaceDeactivate();
        Check(status);
    }
    ShowWindow(window_, SW_SHOWNA);
    if (site_) site_->ShowObject();
}

void COleControl::UIActivate() {
    InPlaceActivate();
    if (uiActive_ || !inPlaceSite_) return;
    uiActive_ = true;
    if (const HRESULT status = inPlaceSite_->OnUIActivate(); FAILED(status)) {
        uiActive_ = false;
        throw COleException{status};
    }
    if (!uiActive_) return;  // the container has answered by deactivating the control
    SetActiveObject(this);
    SetFocus(window_);
}

void COleControl::SetActiveObject(IOleInPlaceActiveObject* object) {
    for (const auto& window : {ComPtr<IOleInPlaceUIWindow>(frame_.Get()), document_}) {
        if (!window) continue;
        window->SetActiveObject(object, nullptr);
        if (object != nullptr) window->SetBorderSpace(nullptr);  // no tools of its own
    }
}

STDMETHODIMP COleControl::UIDeactivate() {
    if (!std::exchange(uiActive_, false)) return S_OK;
    const ComPtr<IOleInPlaceSite> site = inPlaceSite_;
    SetActiveObject(nullptr);
    if (site) site->OnUIDeactivate(FALSE);
    return S_OK;
}

STDMETHODIMP COleControl::InPlaceDeactivate() {
    const ComPtr<IOleObject> keptAlive(this);
    UIDeactivate();
    const ComPtr<IOleInPlaceSite> site = std::exchange(inPlaceSite_, nullptr);
    if (!site) return S_OK;
    DestroyControlWindow();
    frame_.Reset();
    document_.Reset();
    site->OnInPlaceDeactivate();
    return S_OK;
}

STDMETHODIMP COleControl::GetWindow(HWND* window) {
    const HRESULT status = Give(window, window_);
    return window_ != nullptr ? status : E_FAIL;
}

STDMETHODIMP COleControl::SetObjectRects(const RECT* position, const RECT* clip) {
    if (position == nullptr) return E_INVALIDARG;
    if (window_ == nullptr) return S_OK;

    RECT visible = *position;
    if (clip != nullptr) IntersectRect(&visible, position, clip);
    const bool clipped = !EqualRect(&visible, position);
    OffsetRect(&visible, -position->left, -position->top);
    SetWindowRgn(window_, clipped ? CreateRectRgnIndirect(&visible) : nullptr, TRUE);
    SetWindowPos(window_, nullptr, position->left, position->top, position->right - position->left,
                 position->bottom - position->top, SWP_NOZORDER | SWP_NOACTIVATE);
    return S_OK;
}

// The control has no use for keys, so its site gets every one.
STDMETHODIMP COleControl::TranslateAccelerator(MSG* message) {
    if (message == nullptr || message->message < WM_KEYFIRST || message->message > WM_KEYLAST) return S_FALSE;
    const auto site = Query<IOleControlSite>(site_.Get());
    return site && site->TranslateAccelerator(message, PressedModifiers()) == S_OK ? S_OK : S_FALSE;
}

void COleControl::CreateControlWindow() {
    const ComPtr<IOleInPlaceSite> site = inPlaceSite_;
    HWND parent = nullptr;
    RECT position{}, clip{};
    OLEINPLACEFRAMEINFO frameInfo{sizeof frameInfo};
    Check(site->GetWindow(&parent));
    Check(site->GetWindowContext(frame_.ReleaseAndGetAddressOf(), document_.ReleaseAndGetAddressOf(), &position, &clip,
                                 &frameInfo));

    const WNDCLASSW windowClass{.style = CS_DBLCLKS,
                                .lpfnWndProc = WindowProcedure,
                                .hInstance = ModuleInstance(),
                                .hCursor = LoadCursorW(nullptr, IDC_ARROW),
                                .lpszClassName = kWindowClass};
    RegisterClassW(&windowClass);  // refused, harmlessly, for every control but the first
    window_ = CreateWindowExW(0, kWindowClass, L"", WS_CHILD | WS_CLIPSIBLINGS, 0, 0, 0, 0, parent, nullptr,
                              ModuleInstance(), nullptr);
    if (window_ == nullptr) throw COleException{E_FAIL};
    SetWindowLongPtrW(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    SetObjectRects(&position, &clip);
}

void COleControl::DestroyControlWindow() {
    const HWND window = std::exchange(window_, nullptr);
    if (window == nullptr) return;
    SetWindowLongPtrW(window, GWLP_USERDATA, 0);
    DestroyWindow(window);
}

void COleControl::UnregisterWindowClass() {
    UnregisterClassW(kWindowClass, ModuleInstance());
}

LRESULT CALLBACK COleControl::WindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    bool handled = false;
    if (auto* control = reinterpret_cast<COleControl*>(GetWindowLongPtrW(window, GWLP_USERDATA))) {
        const ComPtr<IOleObject> keptAlive(control);
        Guarded([&] { handled = control->OnMessage(message, wParam); });
    }
    return handled ? 0 : DefWindowProcW(window, message, wParam, lParam);
}

bool COleControl::OnMessage(UINT message, WPARAM wParam) {
    switch (message) {
        case WM_PAINT:  // a form that prints itself may send its device context with this one too
        case WM_PRINTCLIENT: wParam != 0 ? PaintOn(reinterpret_cast<HDC>(wParam)) : Paint(); return true;
        case WM_LBUTTONDOWN: UIActivate(); return true;
        case OCM_COMMAND: OnOcmCommand(HIWORD(wParam)); return true;
        case WM_SETFOCUS:
        case WM_KILLFOCUS:
            if (const auto site = Query<IOleControlSite>(site_.Get())) site->OnFocus(message == WM_SETFOCUS);
            return true;
        case WM_NCDESTROY:  // the container has destroyed its own window, and this one with it
            window_ = nullptr;
            return false;
        default: return false;
    }
}

}  // namespace glyphor
