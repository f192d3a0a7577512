#pragma once

#include <windows.h>

#include <ocidl.h>
#include <olectl.h>
#include <wrl/client.h>

#include <atomic>
#include <new>
#include <type_traits>

namespace glyphor {

template <class Interface>
using ComPtr = Microsoft::WRL::ComPtr<Interface>;

// A failure on its way to the host. Automation hosts also show the module's string `descriptionId`.
struct COleException {
    HRESULT status;
    UINT descriptionId = 0;
};

inline void Check(HRESULT status) {
    if (FAILED(status)) throw COleException{status};
}

// The boundary that no exception crosses. `work` returns an HRESULT, or nothing for S_OK.
template <class Work>
HRESULT Guarded(Work&& work) noexcept {
    try {
        if constexpr (std::is_void_v<decltype(work())>) {
            work();
            return S_OK;
        } else {
            return work();
        }
    } catch (const COleException& error) {
        return error.status;
    } catch (const std::bad_alloc&) {
        return E_OUTOFMEMORY;
    } catch (...) {
        return E_UNEXPECTED;
    }
}

// Fills an out parameter with what `make` returns. It is left empty when that fails.
template <class Value, class Make>
HRESULT Produce(Value* out, Make&& make) noexcept {
    if (out == nullptr) return E_POINTER;
    *out = {};
    return Guarded([&] { *out = make(); });
}

// Fills an out parameter with a plain value.
template <class Value>
HRESULT Give(Value* out, const std::type_identity_t<Value>& value) noexcept {
    return Produce(out, [&] { return value; });
}

// Empty when there is no object, or it lacks the interface.
template <class Interface>
ComPtr<Interface> Query(IUnknown* object) {
    ComPtr<Interface> found;
    if (object != nullptr) object->QueryInterface(IID_PPV_ARGS(found.GetAddressOf()));
    return found;
}

// The body of QueryInterface for an object that derives from each of `Interfaces`. The first is its identity.
template <class First, class... Others, class Object>
HRESULT Answer(Object* object, REFIID wanted, void** out) {
    if (out == nullptr) return E_POINTER;
    IUnknown* found = wanted == IID_IUnknown || wanted == __uuidof(First) ? static_cast<First*>(object) : nullptr;
    ((found = wanted == __uuidof(Others) ? static_cast<Others*>(object) : found), ...);
    *out = found;
    if (found == nullptr) return E_NOINTERFACE;
    found->AddRef();
    return S_OK;
}

// Keeps the module loaded while it exists.
class ModuleLock {
public:
    ModuleLock() { Acquire(); }
    ModuleLock(const ModuleLock&) = delete;
    ~ModuleLock() { Release(); }

    static void Acquire() { ++count_; }
    static void Release() { --count_; }
    static bool IsHeld() { return count_ > 0; }

private:
    static inline std::atomic<long> count_ = 0;
};

// A reference-counted object on the heap. It is born with one reference, which MakeObject takes over.
template <class... Interfaces>
class ComObject : public Interfaces... {
public:
    STDMETHODIMP QueryInterface(REFIID wanted, void** out) override { return Answer<Interfaces...>(this, wanted, out); }
    STDMETHODIMP_(ULONG) AddRef() override { return ++references_; }
    STDMETHODIMP_(ULONG) Release() override {
        const ULONG left = --references_;
        if (left == 0) delete this;
        return left;
    }

protected:
    virtual ~ComObject() = default;

private:
    ModuleLock moduleLock_;
    std::atomic<ULONG> references_ = 1;
};

// Takes over the reference that comes with `object`. MinGW's ComPtr::Attach would add another.
template <class Object>
ComPtr<Object> Adopt(Object* object) {
    ComPtr<Object> owner;
    *owner.GetAddressOf() = object;
    return owner;
}

template <class Object, class... Arguments>
ComPtr<Object> MakeObject(Arguments&&... arguments) {
    return Adopt(new Object(std::forward<Arguments>(arguments)...));
}

}  // namespace glyphor
