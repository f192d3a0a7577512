#pragma once

#include <cstdint>
#include <string_view>

#include "framework/com.h"

namespace glyphor {

// A VARIANT that owns its content.
class Variant : public VARIANT {
public:
    Variant() : VARIANT{} {}
    Variant(int16_t value);
    Variant(int32_t value);
    Variant(float value);
    Variant(std::wstring_view text);
    explicit Variant(IDispatch* object);
    Variant(Variant&& other) noexcept : VARIANT(other.Detach()) {}
    Variant& operator=(Variant&& other) noexcept;
    ~Variant();

    // Converts as Automation does, following references. Throws the conversion's error.
    static Variant Converted(const VARIANT& value, VARTYPE type);

    VARIANT Detach();

    // The content of a VT_BSTR, as characters or as the bytes that a host has packed into it.
    std::wstring_view Text() const { return {bstrVal, SysStringLen(bstrVal)}; }
    std::string_view Bytes() const { return {reinterpret_cast<const char*>(bstrVal), SysStringByteLen(bstrVal)}; }
};

// The value as int16_t, int32_t, int64_t or float. Throws the conversion's error.
template <class Number>
Number NumberIn(const VARIANT& value) {
    if constexpr (std::is_same_v<Number, int16_t>) {
        return Variant::Converted(value, VT_I2).iVal;
    } else if constexpr (std::is_same_v<Number, int32_t>) {
        return Variant::Converted(value, VT_I4).lVal;
    } else if constexpr (std::is_same_v<Number, int64_t>) {
        return Variant::Converted(value, VT_I8).llVal;
    } else {
        return Variant::Converted(value, VT_R4).fltVal;
    }
}

// A 32-bit value such as a colour or a handle, which hosts pass signed, unsigned or widened.
inline uint32_t BitsIn(const VARIANT& value) {
    return uint32_t(NumberIn<int64_t>(value));
}

// The interface of the object in the value; empty when it holds none.
template <class Interface>
ComPtr<Interface> ObjectIn(const VARIANT& value) {
    Variant plain;
    Check(VariantCopyInd(&plain, const_cast<VARIANT*>(&value)));
    return Query<Interface>(plain.vt == VT_DISPATCH || plain.vt == VT_UNKNOWN ? plain.punkVal : nullptr);
}

}  // namespace glyphor
