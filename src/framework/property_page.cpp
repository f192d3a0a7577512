/*
 * Shows properties of one or more objects in a dialog of edit fields and writes the user's changes
 * back through IDispatch. SetObjects supplies the objects and Activate the window, and ShowValues
 * does nothing until both are there. OnCommand collects typed text in edits_, which TextOf prefers
 * to the object's value. Apply checks that text, sets it on the objects and then shows what they
 * hold afterwards.
 */
#include "framework/property_page.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

#include "framework/dispatch.h"
#include "framework/gdi.h"
#include "framework/module.h"
#include "framework/text.h"

namespace glyphor {
namespace {

using Kind = PageField::Kind;

// Numbers are shown and read with a decimal point, whatever the user's locale.
template <class Number>
std::wstring NumberText(Number number) {
    char text[64];
    // Without a precision, to_chars writes the fewest digits that read back as the same number, so
    // 0.1f appears as 0.1 and 12.0f as 12.
    return {text, std::to_chars(text, std::end(text), number, std::chars_format::fixed).ptr};
}

std::optional<double> ParseNumber(const std::wstring& typed) {
    std::string text = ToAnsi(typed);
    text.erase(0, text.find_first_not_of(' '));
    // For blank input the first erase has emptied the text. Here npos + 1 wraps round to 0, which
    // is a valid position, and from_chars then reports an error.
    text.erase(text.find_last_not_of(' ') + 1);
    double number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number, std::chars_format::fixed);
    // The end must be the string's terminating zero, so the whole text has to be a number. "12x"
    // stops at the x and "1e5" at the e, and both are refused.
    return error == std::errc() && *end == 0 ? std::optional(number) : std::nullopt;
}

std::wstring Format(const PageField& field, const Variant& value) {
    switch (field.kind) {
        case Kind::Text: return std::wstring(Variant::Converted(value, VT_BSTR).Text());
        case Kind::Integer: return std::to_wstring(NumberIn<int32_t>(value));
        case Kind::Unsigned: return std::to_wstring(BitsIn(value));
        default: return NumberText(NumberIn<float>(value));
    }
}

std::optional<Variant> Parse(const PageField& field, const std::wstring& text) {
    if (field.kind == Kind::Text)
        return double(text.size()) <= field.most ? std::optional(Variant(text)) : std::nullopt;
    const std::optional<double> number = ParseNumber(text);
    // The comparison is negated as a whole so that it refuses NaN too, which from_chars accepts as
    // "nan".
    if (!number || !(field.least <= *number && *number <= field.most)) return std::nullopt;
    if (field.kind == Kind::Real) return Variant(float(*number));
    if (*number != std::trunc(*number)) return std::nullopt;
    // An unsigned 4294967295 does not fit int32_t, and converting the double directly would be
    // undefined. Going through int64_t keeps the low 32 bits, so it is stored as -1, and Format
    // reads the bits back through BitsIn.
    return Variant(int32_t(int64_t(*number)));
}

std::wstring Rule(const PageField& field) {
    if (field.kind == Kind::Text) return L"Enter at most " + NumberText(field.most) + L" characters.";
    const std::wstring what = field.kind == Kind::Real ? L"a number" : L"a whole number";
    return L"Enter " + what + L" from " + NumberText(field.least) + L" to " + NumberText(field.most) + L'.';
}

// A dialog's size in pixels follows from its font, so only making one tells it.
SIZE MeasureDialog(UINT templateId) {
    // A dialog with the child style cannot be made without a parent, so a hidden window serves as
    // one. Destroying it on return, or on a throw, destroys the dialog with it.
    const Owned<HWND, DestroyWindow> parent(
        CreateWindowW(L"STATIC", L"", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr, nullptr, nullptr));
    const HWND dialog = CreateDialogParamW(ModuleInstance(), MAKEINTRESOURCEW(templateId), parent.get(), nullptr, 0);
    if (dialog == nullptr) throw COleException{E_FAIL};
    RECT area{};
    GetClientRect(dialog, &area);
    return {area.right, area.bottom};
}

}  // namespace

STDMETHODIMP COlePropertyPage::SetPageSite(IPropertyPageSite* site) {
    // A page that has a site takes another only after the first has been cleared with null.
    if (site != nullptr && site_) return E_UNEXPECTED;
    site_ = site;
    return S_OK;
}

STDMETHODIMP COlePropertyPage::Activate(HWND parent, const RECT* area, BOOL) {
    if (area == nullptr) return E_POINTER;
    if (Window() != nullptr) return E_UNEXPECTED;
    return Guarded([&] {
        Create(parent);
        for (const PageField& field : fields_) {
            SendDlgItemMessageW(Window(), field.id, EM_SETMARGINS, EC_LEFTMARGIN | EC_RIGHTMARGIN, 0);  // room is short
            // This limits what the user types but not text that the page itself sets. Cutting one
            // character from an overlong value can still leave too many, so Parse checks the
            // length again.
            if (field.kind == Kind::Text) SendDlgItemMessageW(Window(), field.id, EM_LIMITTEXT, WPARAM(field.most), 0);
        }
        ShowValues();
        Move(area);
    });
}

STDMETHODIMP COlePropertyPage::Deactivate() {
    // Only the window goes. Typed text stays in edits_, and the next Activate shows it again.
    Destroy();
    return S_OK;
}

STDMETHODIMP COlePropertyPage::GetPageInfo(PROPPAGEINFO* info) {
    return Produce(info, [&] {
        // Measuring may throw, so it comes before the caption is allocated, which would otherwise
        // leak.
        const SIZE size = MeasureDialog(templateId_);
        return PROPPAGEINFO{sizeof(PROPPAGEINFO), ToTaskMemory(LoadModuleString(captionId_)), size};
    });
}

STDMETHODIMP COlePropertyPage::SetObjects(ULONG count, IUnknown** objects) {
    if (count > 0 && objects == nullptr) return E_POINTER;
    return Guarded([&] {
        objects_.clear();
        // Pending edits were meant for the previous objects and must not be applied to the new
        // ones.
        edits_.clear();
        for (IUnknown* object : std::span(objects, count)) {
            const auto dispatch = Query<IDispatch>(object);
            if (!dispatch) throw COleException{E_NOINTERFACE};
            objects_.push_back(dispatch);
        }
        ShowValues();
    });
}

STDMETHODIMP COlePropertyPage::Show(UINT command) {
    if (Window() == nullptr) return E_UNEXPECTED;
    ShowWindow(Window(), int(command));
    return S_OK;
}

STDMETHODIMP COlePropertyPage::Move(const RECT* area) {
    if (area == nullptr) return E_POINTER;
    if (Window() == nullptr) return E_UNEXPECTED;
    MoveWindow(Window(), area->left, area->top, area->right - area->left, area->bottom - area->top, TRUE);
    return S_OK;
}

STDMETHODIMP COlePropertyPage::Apply() {
    return Guarded([&] {
        if (edits_.empty() || objects_.empty()) return S_OK;
        if (!DoDataExchange()) return E_FAIL;
        // The edits must go before ShowValues, or TextOf would return the typed text instead of
        // the objects' values. When the exchange fails, they stay for the user to correct.
        edits_.clear();
        ShowValues();  // a setter may have corrected its value, or changed another
        NotifySite(PROPPAGESTATUS_CLEAN);
        return S_OK;
    });
}

// A value that the user has not touched is the object's own, and the page has no say over it.
bool COlePropertyPage::DoDataExchange() {
    // This first pass only checks, so one badly typed field stops the whole exchange before any
    // object is changed.
    for (const PageField& field : fields_) {
        if (!edits_.contains(field.id) || Parse(field, TextOf(field))) continue;
        Warn(field, Rule(field));
        return false;
    }
    for (const PageField& field : fields_) {
        if (!edits_.contains(field.id)) continue;
        try {
            // The first pass has parsed this text already, so the optional holds a value.
            const Variant value = *Parse(field, TextOf(field));
            for (const auto& object : objects_) {
                // The id is looked up for each object, since objects of different classes may
                // number the same property differently.
                SetProperty(*object.Get(), FindDispatchId(*object.Get(), field.property), value);
            }
        } catch (const DispatchError& error) {
            Warn(field, error.description.empty() ? L"The control does not take this value." : error.description);
            return false;
        }
    }
    return true;
}

// What the user has typed, or else the first object's value.
std::wstring COlePropertyPage::TextOf(const PageField& field) const {
    if (const auto edit = edits_.find(field.id); edit != edits_.end()) return edit->second;
    // Without an edit there must be at least one object. ShowValues checks for that, and
    // DoDataExchange asks only about edited fields.
    IDispatch& object = *objects_.front().Get();
    return Format(field, GetProperty(object, FindDispatchId(object, field.property)));
}

void COlePropertyPage::ShowValues() {
    if (Window() == nullptr || objects_.empty()) return;
    for (const PageField& field : fields_) {
        const std::wstring text = TextOf(field);
        // Setting the text sends EN_CHANGE at once, and without the flag OnCommand would record it
        // as the user's edit. TextOf runs before the flag is set because it may throw and leave it
        // on.
        showingValues_ = true;
        SetItemText(field.id, text);
        showingValues_ = false;
    }
}

void COlePropertyPage::OnCommand(WORD id, WORD notification) {
    if (notification != EN_CHANGE || showingValues_) return;
    edits_[id] = ItemText(id);
    NotifySite(PROPPAGESTATUS_DIRTY);
}

void COlePropertyPage::Warn(const PageField& field, const std::wstring& message) const {
    MessageBoxW(Window(), message.c_str(), field.property, MB_OK | MB_ICONWARNING);
    // The message box pumps messages, so the page may have been destroyed while it was open.
    if (Window() == nullptr) return;
    SetFocus(GetDlgItem(Window(), field.id));
    SendDlgItemMessageW(Window(), field.id, EM_SETSEL, 0, -1);
}

void COlePropertyPage::NotifySite(DWORD status) const {
    if (site_) site_->OnStatusChange(status);
}

bool COlePropertyPage::TabsOutOfPage(const MSG& message) const {
    if (message.message != WM_KEYDOWN || message.wParam != VK_TAB) return false;
    const HWND first = GetNextDlgTabItem(Window(), nullptr, FALSE);
    // Going back from the first tab stop wraps round to the last. So Tab leaves the page from the
    // last field and Shift+Tab from the first.
    return message.hwnd == (GetKeyState(VK_SHIFT) < 0 ? first : GetNextDlgTabItem(Window(), first, TRUE));
}

// Enter and Escape belong to the frame's buttons, except in a field that takes line breaks.
STDMETHODIMP COlePropertyPage::TranslateAccelerator(MSG* message) {
    if (message == nullptr) return E_POINTER;
    if (Window() == nullptr || message->message < WM_KEYFIRST || message->message > WM_KEYLAST) return S_FALSE;
    const bool takesEnter = GetWindowLongW(message->hwnd, GWL_STYLE) & ES_WANTRETURN;
    const bool forFrame = message->message == WM_KEYDOWN &&
                          (message->wParam == VK_ESCAPE || (message->wParam == VK_RETURN && !takesEnter));
    // The site is asked first. If it declines, Tab goes on to IsDialogMessageW and wraps within
    // the page, while Enter and Escape return S_FALSE so that the dialog code does not swallow
    // them.
    if ((forFrame || TabsOutOfPage(*message)) && site_ && site_->TranslateAccelerator(message) == S_OK) return S_OK;
    return !forFrame && IsDialogMessageW(Window(), message) ? S_OK : S_FALSE;
}

}  // namespace glyphor
