#pragma once

#include <cstdint>
#include <map>
#include <span>
#include <vector>

#include "framework/dialog.h"
#include "framework/variant.h"

namespace glyphor {

// An edit field of a property page, and the property that it shows.
struct PageField {
    enum class Kind { Text, Integer, Unsigned, Real };

    int id;
    const wchar_t* property;
    Kind kind = Kind::Integer;
    double least = INT32_MIN;
    double most = INT32_MAX;  // of a text, its length
};

// A property page of edit fields. Nothing reaches the objects until every field holds a valid value, and
// then only the fields that the user has changed.
class COlePropertyPage : public ComObject<IPropertyPage>, private CDialog {
public:
    STDMETHODIMP SetPageSite(IPropertyPageSite* site) override;
    STDMETHODIMP Activate(HWND parent, const RECT* area, BOOL) override;
    STDMETHODIMP Deactivate() override;
    STDMETHODIMP GetPageInfo(PROPPAGEINFO* info) override;
    STDMETHODIMP SetObjects(ULONG count, IUnknown** objects) override;
    STDMETHODIMP Show(UINT command) override;
    STDMETHODIMP Move(const RECT* area) override;
    STDMETHODIMP IsPageDirty() override { return edits_.empty() ? S_FALSE : S_OK; }
    STDMETHODIMP Apply() override;
    STDMETHODIMP Help(LPCOLESTR) override { return E_NOTIMPL; }
    STDMETHODIMP TranslateAccelerator(MSG* message) override;

protected:
    COlePropertyPage(UINT templateId, UINT captionId, std::span<const PageField> fields)
        : CDialog(templateId), templateId_(templateId), captionId_(captionId), fields_(fields) {}

private:
    void OnCommand(WORD id, WORD notification) override;

    // Returns false, after telling the user, when a value is refused.
    bool DoDataExchange();
    std::wstring TextOf(const PageField& field) const;
    void ShowValues();
    void Warn(const PageField& field, const std::wstring& message) const;
    void NotifySite(DWORD status) const;
    bool TabsOutOfPage(const MSG& message) const;

    UINT templateId_;
    UINT captionId_;
    std::span<const PageField> fields_;
    ComPtr<IPropertyPageSite> site_;
    std::vector<ComPtr<IDispatch>> objects_;
    std::map<int, std::wstring> edits_;  // by field; they outlive the window, which a frame may close between tabs
    bool showingValues_ = false;
};

}  // namespace glyphor
