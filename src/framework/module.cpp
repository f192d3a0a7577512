#include "framework/module.h"

#include "framework/ole_control.h"
#include "framework/registration.h"

namespace glyphor {

HINSTANCE ModuleInstance() {
    static const wchar_t kSomethingInThisModule = 0;
    HMODULE module = nullptr;
    GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                       &kSomethingInThisModule, &module);
    return module;
}

std::wstring ModuleFileName() {
    constexpr DWORD kLongestPath = 32768;
    std::wstring name(kLongestPath, 0);
    name.resize(GetModuleFileNameW(ModuleInstance(), name.data(), kLongestPath));
    return name;
}

std::wstring LoadModuleString(UINT id) {
    // Given no room, LoadString points at the resource itself.
    const wchar_t* text = L"";
    const int length = LoadStringW(ModuleInstance(), id, reinterpret_cast<LPWSTR>(&text), 0);
    return {text, size_t(length)};
}

ComPtr<ITypeLib> LoadModuleTypeLib() {
    ComPtr<ITypeLib> library;
    Check(LoadTypeLibEx(ModuleFileName().c_str(), REGKIND_NONE, library.GetAddressOf()));
    return library;
}

STDMETHODIMP COleObjectFactory::QueryInterface(REFIID wanted, void** out) {
    return Answer<IClassFactory>(this, wanted, out);
}

STDMETHODIMP_(ULONG) COleObjectFactory::AddRef() {
    ModuleLock::Acquire();
    return 2;
}

STDMETHODIMP_(ULONG) COleObjectFactory::Release() {
    ModuleLock::Release();
    return 1;
}

STDMETHODIMP COleObjectFactory::CreateInstance(IUnknown* outer, REFIID wanted, void** out) {
    if (out == nullptr) return E_POINTER;
    *out = nullptr;
    if (outer != nullptr && wanted != IID_IUnknown) return CLASS_E_NOAGGREGATION;
    return Guarded([&] { return CreateObject(outer)->QueryInterface(wanted, out); });
}

STDMETHODIMP COleObjectFactory::LockServer(BOOL lock) {
    lock ? ModuleLock::Acquire() : ModuleLock::Release();
    return S_OK;
}

void COleControlModule::ExitInstance() {
    COleControl::UnregisterWindowClass();
}

HRESULT COleControlModule::GetClassObject(REFCLSID classId, REFIID wanted, void** out) const {
    if (out == nullptr) return E_POINTER;
    *out = nullptr;
    for (COleObjectFactory* factory : factories_) {
        if (factory->ClassId() == classId) return factory->QueryInterface(wanted, out);
    }
    return CLASS_E_CLASSNOTAVAILABLE;
}

HRESULT COleControlModule::UpdateRegistry(bool registering) const {
    if (FAILED(Guarded(registering ? RegisterModuleTypeLib : UnregisterModuleTypeLib))) return SELFREG_E_TYPELIB;
    for (const COleObjectFactory* factory : factories_) {
        if (FAILED(Guarded([&] { factory->UpdateRegistry(registering); }))) return SELFREG_E_CLASS;
    }
    return S_OK;
}

}  // namespace glyphor
