#pragma once

#include <windows.h>

#include <string>

namespace glyphor {

// A dialog made from one of the module's templates.
class CDialog {
public:
    explicit CDialog(UINT templateId) : templateId_(templateId) {}
    CDialog(const CDialog&) = delete;
    virtual ~CDialog() { Destroy(); }

    // Returns when the user has closed the dialog.
    void DoModal(HWND owner);

protected:
    // Makes the dialog as a window that stays until Destroy.
    void Create(HWND parent);
    void Destroy();

    virtual void OnInitDialog() {}
    virtual void OnCommand(WORD id, WORD notification);

    HWND Window() const { return window_; }
    std::wstring ItemText(int id) const;
    void SetItemText(int id, const std::wstring& text) const { SetDlgItemTextW(window_, id, text.c_str()); }

private:
    static INT_PTR CALLBACK DialogProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

    UINT templateId_;
    HWND window_ = nullptr;
};

}  // namespace glyphor
