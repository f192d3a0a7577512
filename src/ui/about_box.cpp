/*
 * Fills the about dialog from the version resource of the module's own file. CVerRes loads the
 * resource once, in its constructor, and looks up the fixed information and the first translation.
 * The getters depend on that translation, so a file without one gives empty strings and the dialog
 * still opens.
 */
#include "ui/about_box.h"

#include <array>
#include <cwchar>
#include <vector>

#include "framework/module.h"
#include "module/resources/resource.h"

namespace glyphor {
namespace {

// A file's version resource. What it lacks reads as empty.
class CVerRes {
public:
    // A file without a version resource has size 0. The load then fails and both pointers stay
    // null.
    explicit CVerRes(const std::wstring& file) : block_(GetFileVersionInfoSizeW(file.c_str(), nullptr)) {
        if (!GetFileVersionInfoW(file.c_str(), 0, block_.size(), block_.data())) return;
        fixed_ = Find<VS_FIXEDFILEINFO>(L"\\");
        // Searched only after fixed_ is found, so a translation_ that is not null implies a valid
        // fixed_. GetVersionText relies on this.
        if (fixed_ != nullptr) translation_ = Find<Translation>(L"\\VarFileInfo\\Translation");
    }

    std::wstring GetVersionText() const {
        if (translation_ == nullptr) return {};
        const DWORD major = fixed_->dwProductVersionMS, minor = fixed_->dwProductVersionLS;
        // 0x00020005 and 0x0001000C give "2.5.1 build(12)".
        return Formatted(L"%d.%d.%d build(%d)", HIWORD(major), LOWORD(major), HIWORD(minor), LOWORD(minor));
    }

    std::wstring GetProductName() const { return GetString(L"ProductName"); }
    std::wstring GetLegalCopyright() const { return GetString(L"LegalCopyright"); }

private:
    struct Translation {
        WORD language;
        WORD codePage;
    };

    static std::wstring Formatted(const wchar_t* format, auto... numbers) {
        std::array<wchar_t, 64> text{};
        std::swprintf(text.data(), text.size(), format, numbers...);
        return text.data();
    }

    template <class Value>
    const Value* Find(const std::wstring& path) const {
        void* value = nullptr;
        UINT length = 0;
        const bool found = VerQueryValueW(block_.data(), path.c_str(), &value, &length) && length > 0;
        return found ? static_cast<const Value*>(value) : nullptr;
    }

    std::wstring GetString(const wchar_t* name) const {
        if (translation_ == nullptr) return {};
        // Language 0x0409 with code page 0x04B0 gives the path "\StringFileInfo\040904B0\" before
        // the name.
        const auto* text = Find<wchar_t>(
            Formatted(L"\\StringFileInfo\\%04X%04X\\", translation_->language, translation_->codePage) + name);
        return text != nullptr ? text : L"";
    }

    // The two pointers below point into this block, so it must not be resized or replaced once
    // they are set.
    std::vector<BYTE> block_;
    const VS_FIXEDFILEINFO* fixed_ = nullptr;
    const Translation* translation_ = nullptr;
};

}  // namespace

CAboutBox::CAboutBox() : CDialog(IDD_ABOUT) {}

void CAboutBox::OnInitDialog() {
    const CVerRes version(ModuleFileName());
    SetItemText(IDC_ABOUT_VERSION, version.GetProductName() + L" X64 Version " + version.GetVersionText());
    SetItemText(IDC_ABOUT_COPYRIGHT, version.GetLegalCopyright());
}

}  // namespace glyphor
