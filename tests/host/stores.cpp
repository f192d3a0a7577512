/*
 * Moves a control's properties in and out of the two stores a container may offer, a property bag
 * and a byte stream. Loading hands back the control's HRESULT so that a test can expect a refusal,
 * while saving must succeed. The last two functions take a saved stream apart and seal altered
 * values again.
 */
#include "host/stores.h"

#include <shlwapi.h>
#include <zlib.h>

namespace glyphor::test {
namespace {

ComPtr<IStream> StreamOf(std::string_view bytes) {
    return Adopt(SHCreateMemStream(reinterpret_cast<const BYTE*>(bytes.data()), bytes.size()));
}

std::string BytesOf(uint32_t word) {
    return {reinterpret_cast<const char*>(&word), sizeof word};
}

}  // namespace

STDMETHODIMP PropertyBag::Read(LPCOLESTR key, VARIANT* value, IErrorLog*) {
    const auto found = values.find(Narrow(key));
    if (found == values.end()) return E_INVALIDARG;
    // VariantCopy clears its target first, so leftovers in the caller's variant must not pass for
    // something to free.
    VariantInit(value);
    return VariantCopy(value, const_cast<Variant*>(&found->second.Get()));
}

STDMETHODIMP PropertyBag::Write(LPCOLESTR key, VARIANT* value) {
    values.insert_or_assign(Narrow(key), Variant::Converted(*value, value->vt));
    return S_OK;
}

HRESULT LoadKeys(const Control& control, const Settings& keys) {
    const auto bag = MakeObject<PropertyBag>();
    for (const auto& [name, value] : keys) bag->values.insert_or_assign(name, value);
    return control.As<IPersistPropertyBag>()->Load(bag.Get(), nullptr);
}

ComPtr<PropertyBag> SaveToBag(const Control& control) {
    const auto bag = MakeObject<PropertyBag>();
    Require(control.As<IPersistPropertyBag>()->Save(bag.Get(), TRUE, TRUE), "Save");
    return bag;
}

HRESULT LoadBytes(const Control& control, std::string_view bytes) {
    return control.As<IPersistStreamInit>()->Load(StreamOf(bytes).Get());
}

std::string SaveToBytes(const Control& control) {
    const ComPtr<IStream> stream = StreamOf("");
    Require(control.As<IPersistStreamInit>()->Save(stream.Get(), TRUE), "Save");
    STATSTG state{};
    stream->Stat(&state, STATFLAG_NONAME);
    std::string bytes(state.cbSize.QuadPart, 0);
    // Saving leaves the position at the end, where a read would find nothing.
    stream->Seek({}, STREAM_SEEK_SET, nullptr);
    stream->Read(bytes.data(), bytes.size(), nullptr);
    return bytes;
}

// Drops four bytes at either end, so 20 saved bytes give the 12 from offset 4. Needs at least
// eight.
std::string ValuesIn(std::string_view savedBytes) {
    return std::string(savedBytes.substr(sizeof(uint32_t), savedBytes.size() - 2 * sizeof(uint32_t)));
}

// Length and checksum cover the values alone: "abc" becomes 03 00 00 00, the three letters and
// four bytes of CRC-32.
std::string Sealed(std::string_view values) {
    const uint32_t checksum = crc32(0, reinterpret_cast<const Bytef*>(values.data()), values.size());
    return BytesOf(values.size()).append(values) + BytesOf(checksum);
}

}  // namespace glyphor::test
