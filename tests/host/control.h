#pragma once

#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "framework/variant.h"

namespace glyphor::test {

constexpr wchar_t kProgId[] = L"GLYPHOR.GlyphorCtrl.1";

// A value for a property or an argument. Narrow texts are Latin-1.
class Value {
public:
    Value(int number) : Value(Variant(int32_t{number})) {}
    Value(double number) : Value(Variant(float(number))) {}
    Value(const char* text) : Value(std::string_view(text)) {}
    Value(const std::string& text) : Value(std::string_view(text)) {}
    Value(std::string_view text) : Value(std::wstring(text.begin(), text.end())) {}
    Value(const std::wstring& text) : Value(Variant(text)) {}
    Value(const wchar_t* text) : Value(Variant(text)) {}
    Value(Variant variant) : variant_(std::make_shared<Variant>(std::move(variant))) {}

    // A string that is no more than these bytes, for InputDataA and InputDataB.
    static Value Packed(std::string_view bytes);
    static Value Handle(HANDLE handle) { return int(HandleToLong(handle)); }

    const Variant& Get() const { return *variant_; }

private:
    std::shared_ptr<Variant> variant_;
};

struct Setting {
    std::string name;
    Value value;
};
using Settings = std::vector<Setting>;

// A call that failed. For an Automation exception, `status` is the one inside it.
struct CallError : std::runtime_error {
    CallError(std::string_view member, HRESULT status, std::string description = "", DWORD helpContext = 0);

    HRESULT status;
    std::string description;
    DWORD helpContext;
};

// The registered control, driven by name through IDispatch as a script would. Failures throw a CallError.
class Control {
public:
    explicit Control(const Settings& settings = {});
    explicit Control(IUnknown* existing) : dispatch_(Query<IDispatch>(existing)) {}

    void Set(std::string_view name, const Value& value) const;
    void Set(const Settings& settings) const;
    Variant Get(std::string_view name) const;
    int Number(std::string_view name) const { return NumberIn<int32_t>(Get(name)); }
    float Real(std::string_view name) const { return NumberIn<float>(Get(name)); }
    std::string Text(std::string_view name) const;
    Control Font() const { return Control(ObjectIn<IUnknown>(Get("Font")).Get()); }  // driven in the same way
    int Status() const { return Number("MakeStatus"); }

    // What the method returns, or 0 if it returns nothing.
    int Call(std::string_view name, std::initializer_list<Value> arguments = {}) const;

    // The error that a write raises; its status is S_OK when there is none.
    CallError Refusal(std::string_view name, const Value& value) const;

    DISPID IdOf(std::string_view name) const;
    IDispatch* operator->() const { return dispatch_.Get(); }

    template <class Interface>
    ComPtr<Interface> As() const {
        return Query<Interface>(dispatch_.Get());
    }

private:
    Variant Invoke(std::string_view name, WORD kind, std::initializer_list<Value> arguments) const;

    ComPtr<IDispatch> dispatch_;
};

CLSID ControlClassId();

// Throws a CallError for a failure.
void Require(HRESULT status, std::string_view what);

std::string Narrow(std::wstring_view text);

}  // namespace glyphor::test
