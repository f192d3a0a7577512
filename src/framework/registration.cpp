#include "framework/registration.h"

#include <comcat.h>

#include <array>
#include <string>

#include "framework/module.h"

namespace glyphor {
namespace {

std::wstring GuidText(const GUID& guid) {
    std::array<wchar_t, 39> text;
    StringFromGUID2(guid, text.data(), text.size());
    return text.data();
}

std::wstring ClassKey(const CLSID& classId) {
    return L"CLSID\\" + GuidText(classId);
}

void SetValue(const std::wstring& key, const std::wstring& value, const wchar_t* name = nullptr) {
    const DWORD bytes = (value.size() + 1) * sizeof(wchar_t);
    const LSTATUS status = RegSetKeyValueW(HKEY_CLASSES_ROOT, key.c_str(), name, REG_SZ, value.c_str(), bytes);
    Check(HRESULT_FROM_WIN32(status));
}

void DeleteKey(const std::wstring& key) {
    const LSTATUS status = RegDeleteTreeW(HKEY_CLASSES_ROOT, key.c_str());
    if (status != ERROR_FILE_NOT_FOUND) Check(HRESULT_FROM_WIN32(status));
}

TLIBATTR ModuleTypeLibAttributes() {
    const ComPtr<ITypeLib> library = LoadModuleTypeLib();
    TLIBATTR* borrowed = nullptr;
    Check(library->GetLibAttr(&borrowed));
    const TLIBATTR attributes = *borrowed;
    library->ReleaseTLibAttr(borrowed);
    return attributes;
}

}  // namespace

void RegisterModuleTypeLib() {
    Check(RegisterTypeLib(LoadModuleTypeLib().Get(), ModuleFileName().data(), nullptr));
}

void UnregisterModuleTypeLib() {
    const TLIBATTR library = ModuleTypeLibAttributes();
    BSTR path = nullptr;
    if (FAILED(QueryPathOfRegTypeLib(library.guid, library.wMajorVerNum, library.wMinorVerNum, library.lcid, &path))) {
        return;
    }
    SysFreeString(path);
    Check(UnRegisterTypeLib(library.guid, library.wMajorVerNum, library.wMinorVerNum, library.lcid, library.syskind));
}

void RegisterServerClass(const CLSID& classId, UINT userTypeNameId) {
    const std::wstring key = ClassKey(classId);
    SetValue(key, LoadModuleString(userTypeNameId));
    SetValue(key + L"\\InprocServer32", ModuleFileName());
    SetValue(key + L"\\InprocServer32", L"Apartment", L"ThreadingModel");
}

void UnregisterServerClass(const CLSID& classId) {
    DeleteKey(ClassKey(classId));
}

void RegisterControlClass(const ControlClass& control) {
    using std::to_wstring;
    RegisterServerClass(control.classId, control.userTypeNameId);

    const std::wstring progId = control.progId;
    SetValue(progId, LoadModuleString(control.userTypeNameId));
    SetValue(progId + L"\\CLSID", GuidText(control.classId));

    const TLIBATTR library = ModuleTypeLibAttributes();
    const std::wstring key = ClassKey(control.classId);
    SetValue(key + L"\\ProgID", progId);
    SetValue(key + L"\\Control", L"");
    SetValue(key + L"\\Implemented Categories\\" + GuidText(CATID_Control), L"");
    SetValue(key + L"\\ToolboxBitmap32", ModuleFileName() + L", " + to_wstring(control.toolboxBitmapId));
    SetValue(key + L"\\MiscStatus", L"0");
    SetValue(key + L"\\MiscStatus\\" + to_wstring(DVASPECT_CONTENT), to_wstring(control.miscStatus));
    SetValue(key + L"\\Verb\\" + to_wstring(kPropertiesVerb),
             L"&Properties...,0," + to_wstring(OLEVERBATTRIB_ONCONTAINERMENU));
    SetValue(key + L"\\TypeLib", GuidText(library.guid));
    SetValue(key + L"\\Version", to_wstring(library.wMajorVerNum) + L'.' + to_wstring(library.wMinorVerNum));
}

void UnregisterControlClass(const ControlClass& control) {
    UnregisterServerClass(control.classId);
    DeleteKey(control.progId);
}

}  // namespace glyphor
