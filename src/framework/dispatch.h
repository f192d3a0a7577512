#pragma once

#include <functional>
#include <span>
#include <string>
#include <vector>

#include "framework/variant.h"

namespace glyphor {

class COleControl;

// A property or a method of a control's dispatch interface. Its name is in the type library.
struct DispatchEntry {
    using Arguments = std::span<const Variant>;

    DISPID id;

    // A property that lacks one of these raises the standard error for it.
    std::function<Variant(COleControl&)> get;
    std::function<void(COleControl&, const Variant&)> set;
    std::function<Variant(COleControl&, Arguments)> call;

    // What the new value, or each argument, is converted to first. VT_VARIANT only resolves references.
    std::vector<VARTYPE> types;
};

// The entries of one class, quick to search.
class DispatchMap {
public:
    explicit DispatchMap(std::initializer_list<std::vector<DispatchEntry>> groups);

    const DispatchEntry* Find(DISPID id) const;

private:
    std::vector<DispatchEntry> entries_;
};

// Calls on another object's dispatch interface. They throw a DispatchError.
Variant GetProperty(IDispatch& object, DISPID id);
void SetProperty(IDispatch& object, DISPID id, const Variant& value);
DISPID FindDispatchId(IDispatch& object, const wchar_t* name);

struct DispatchError : COleException {
    std::wstring description;
};

}  // namespace glyphor
