#include "framework/variant.h"

#include <utility>

namespace glyphor {

Variant::Variant(int16_t value) : Variant() {
    vt = VT_I2;
    iVal = value;
}

Variant::Variant(int32_t value) : Variant() {
    vt = VT_I4;
    lVal = value;
}

Variant::Variant(float value) : Variant() {
    vt = VT_R4;
    fltVal = value;
}

Variant::Variant(std::wstring_view text) : Variant() {
    vt = VT_BSTR;
    bstrVal = SysAllocStringLen(text.data(), text.size());
    if (bstrVal == nullptr) throw std::bad_alloc();
}

Variant::Variant(IDispatch* object) : Variant() {
    vt = VT_DISPATCH;
    pdispVal = ComPtr<IDispatch>(object).Detach();
}

Variant& Variant::operator=(Variant&& other) noexcept {
    std::swap<VARIANT>(*this, other);
    return *this;
}

Variant::~Variant() {
    if (vt != VT_EMPTY) VariantClear(this);
}

Variant Variant::Converted(const VARIANT& value, VARTYPE type) {
    Variant converted;
    auto* source = const_cast<VARIANT*>(&value);
    Check(value.vt == type ? VariantCopy(&converted, source) : VariantChangeType(&converted, source, 0, type));
    return converted;
}

VARIANT Variant::Detach() {
    return std::exchange<VARIANT>(*this, VARIANT{});
}

}  // namespace glyphor
