#pragma once

#include <string>
#include <vector>

#include "framework/com.h"

namespace glyphor {

HINSTANCE ModuleInstance();
std::wstring ModuleFileName();

// Empty when the string table lacks it.
std::wstring LoadModuleString(UINT id);

// Read from the module's own resources, so it never depends on what is registered.
ComPtr<ITypeLib> LoadModuleTypeLib();

// Makes the objects of one class. A factory lives as long as the module.
class COleObjectFactory : public IClassFactory {
public:
    explicit COleObjectFactory(const CLSID& classId) : classId_(classId) {}

    const CLSID& ClassId() const { return classId_; }

    // Writes or removes the class's registry entries; throws when it cannot.
    virtual void UpdateRegistry(bool registering) const = 0;

    STDMETHODIMP QueryInterface(REFIID wanted, void** out) override;
    STDMETHODIMP_(ULONG) AddRef() override;
    STDMETHODIMP_(ULONG) Release() override;
    STDMETHODIMP CreateInstance(IUnknown* outer, REFIID wanted, void** out) override;
    STDMETHODIMP LockServer(BOOL lock) override;

protected:
    // The new object's own IUnknown. `outer` is the object that aggregates it, if any.
    virtual ComPtr<IUnknown> CreateObject(IUnknown* outer) const = 0;

private:
    const CLSID& classId_;
};

// The application object of an in-process server: what stands behind its exported functions.
class COleControlModule {
public:
    explicit COleControlModule(std::vector<COleObjectFactory*> factories) : factories_(std::move(factories)) {}

    virtual void InitInstance() {}
    virtual void ExitInstance();

    HRESULT GetClassObject(REFCLSID classId, REFIID wanted, void** out) const;
    HRESULT UpdateRegistry(bool registering) const;

private:
    std::vector<COleObjectFactory*> factories_;
};

}  // namespace glyphor
