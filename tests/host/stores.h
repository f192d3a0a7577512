#pragma once

#include <map>
#include <string>

#include "host/control.h"

// Where a container keeps a control's properties.

namespace glyphor::test {

// Keeps each value as it was written, and hands it back whatever type is asked for.
class PropertyBag final : public ComObject<IPropertyBag> {
public:
    STDMETHODIMP Read(LPCOLESTR key, VARIANT* value, IErrorLog*) override;
    STDMETHODIMP Write(LPCOLESTR key, VARIANT* value) override;

    std::map<std::string, Value> values;
};

// Loads the control from a bag of these keys and no others.
HRESULT LoadKeys(const Control& control, const Settings& keys);
ComPtr<PropertyBag> SaveToBag(const Control& control);

HRESULT LoadBytes(const Control& control, std::string_view bytes);
std::string SaveToBytes(const Control& control);

// A saved stream is a length, the values and their checksum. These let a test change the values unnoticed.
std::string ValuesIn(std::string_view savedBytes);
std::string Sealed(std::string_view values);

}  // namespace glyphor::test
