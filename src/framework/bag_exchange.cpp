#include <algorithm>

#include "framework/prop_exchange.h"
#include "framework/text.h"

namespace glyphor {
namespace {

// A bag holds text. Bytes that are no text in this code page travel as private-use characters instead.
constexpr wchar_t kByteCharacters = 0xF700;

bool IsAscii(wchar_t c) {
    return c < 0x80;
}
bool IsCarriedByte(wchar_t c) {
    return IsAscii(c) || (c & 0xFF80) == kByteCharacters + 0x80;
}

std::wstring TextFor(const std::string& bytes) {
    std::wstring text = ToWide(bytes);
    if (ToAnsi(text) == bytes) return text;
    text.resize(bytes.size());
    std::ranges::transform(bytes, text.begin(),
                           [](uint8_t byte) -> wchar_t { return IsAscii(byte) ? byte : kByteCharacters + byte; });
    return text;
}

// Text from a machine with another code page is dropped rather than turned into something else.
std::string BytesFor(std::wstring_view text) {
    if (!std::ranges::all_of(text, IsCarriedByte)) return ToAnsiExactly(text).value_or("");
    std::string bytes(text.size(), 0);
    std::ranges::transform(text, bytes.begin(), [](wchar_t c) { return char(c); });
    return bytes;
}

}  // namespace

// `value` keeps its type. A stored value that cannot be converted to it counts as missing.
bool CPropbagPropExchange::TransferVariant(Key key, Variant& value) {
    if (!IsLoading()) {
        Check(bag_.Write(key, &value));
        return true;
    }
    Variant stored;
    stored.vt = value.vt;
    return SUCCEEDED(bag_.Read(key, &stored, errors_)) &&
           SUCCEEDED(Guarded([&] { value = Variant::Converted(stored, value.vt); }));
}

template <class Number>
bool CPropbagPropExchange::TransferNumber(Key key, Number& value) {
    Variant stored(value);
    if (!TransferVariant(key, stored)) return false;
    value = NumberIn<Number>(stored);
    return true;
}

bool CPropbagPropExchange::Transfer(Key key, int16_t& value) {
    return TransferNumber(key, value);
}
bool CPropbagPropExchange::Transfer(Key key, int32_t& value) {
    return TransferNumber(key, value);
}
bool CPropbagPropExchange::Transfer(Key key, float& value) {
    return TransferNumber(key, value);
}

bool CPropbagPropExchange::Transfer(Key key, std::string& value) {
    Variant stored(IsLoading() ? L"" : TextFor(value));
    if (!TransferVariant(key, stored)) return false;
    if (IsLoading()) value = BytesFor(stored.Text());
    return true;
}

bool CPropbagPropExchange::TransferBool(Key key, int32_t& value) {
    Variant stored;
    stored.vt = VT_BOOL;
    stored.boolVal = value == 1 ? VARIANT_TRUE : VARIANT_BOOL(value);
    if (!TransferVariant(key, stored)) return false;
    value = stored.boolVal == VARIANT_TRUE ? 1 : uint8_t(stored.boolVal);
    return true;
}

// Not every bag takes objects, and not every object can be saved; neither is worth failing for.
template <class Interface>
ComPtr<Interface> CPropbagPropExchange::TransferObject(Key key, Interface* object) {
    Variant stored;
    stored.vt = VT_UNKNOWN;
    if (IsLoading()) return SUCCEEDED(bag_.Read(key, &stored, errors_)) ? ObjectIn<Interface>(stored) : nullptr;
    stored.punkVal = Query<IUnknown>(object).Detach();
    if (object != nullptr) bag_.Write(key, &stored);
    return object;
}

bool CPropbagPropExchange::ExchangeFont(Key key, CFontHolder& font) {
    const ComPtr<IFont> stored = TransferObject(key, &font.Font());
    if (stored && IsLoading()) font.InitializeFont(FontDescription::Of(*stored.Get()));
    return stored.Get() != nullptr;
}

void CPropbagPropExchange::ExchangePicture(Key key, CPictureHolder& picture) {
    const ComPtr<IPictureDisp> stored = TransferObject(key, picture.GetPictureDispatch());
    stored ? picture.SetPictureDispatch(stored.Get()) : picture.CreateEmpty();
}

}  // namespace glyphor
