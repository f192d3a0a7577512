#include "framework/dialog.h"

#include "framework/module.h"

namespace glyphor {

void CDialog::DoModal(HWND owner) {
    DialogBoxParamW(ModuleInstance(), MAKEINTRESOURCEW(templateId_), owner, DialogProcedure,
                    reinterpret_cast<LPARAM>(this));
}

void CDialog::Create(HWND parent) {
    CreateDialogParamW(ModuleInstance(), MAKEINTRESOURCEW(templateId_), parent, DialogProcedure,
                       reinterpret_cast<LPARAM>(this));
    if (window_ == nullptr) throw COleException{E_FAIL};
}

void CDialog::Destroy() {
    if (window_ == nullptr) return;
    SetWindowLongPtrW(window_, DWLP_USER, 0);
    DestroyWindow(window_);
    window_ = nullptr;
}

void CDialog::OnCommand(WORD id, WORD) {
    if (id == IDOK || id == IDCANCEL) EndDialog(window_, id);
}

std::wstring CDialog::ItemText(int id) const {
    const HWND item = GetDlgItem(window_, id);
    std::wstring text(GetWindowTextLengthW(item) + 1, 0);
    text.resize(GetWindowTextW(item, text.data(), int(text.size())));
    return text;
}

INT_PTR CALLBACK CDialog::DialogProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_INITDIALOG) SetWindowLongPtrW(window, DWLP_USER, lParam);
    auto* dialog = reinterpret_cast<CDialog*>(GetWindowLongPtrW(window, DWLP_USER));
    if (dialog == nullptr) return FALSE;
    switch (message) {
        case WM_INITDIALOG:
            dialog->window_ = window;
            Guarded([&] { dialog->OnInitDialog(); });
            return TRUE;
        case WM_COMMAND: Guarded([&] { dialog->OnCommand(LOWORD(wParam), HIWORD(wParam)); }); return TRUE;
        case WM_NCDESTROY: dialog->window_ = nullptr; return FALSE;
        default: return FALSE;
    }
}

}  // namespace glyphor
