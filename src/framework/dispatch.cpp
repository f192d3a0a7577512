#include "framework/dispatch.h"

#include <algorithm>

#include "framework/module.h"
#include "framework/ole_control.h"

namespace glyphor {
namespace {

constexpr DWORD kHelpContextBase = 0x60000;
constexpr WORD kAnyPut = DISPATCH_PROPERTYPUT | DISPATCH_PROPERTYPUTREF;

// DISPPARAMS holds the named arguments first, and then the others backwards.
UINT IndexOfArgument(const DISPPARAMS& parameters, UINT position) {
    if (position < parameters.cArgs - parameters.cNamedArgs) return parameters.cArgs - 1 - position;
    for (UINT index = 0; index < parameters.cNamedArgs; ++index) {
        const DISPID name = parameters.rgdispidNamedArgs[index];
        if (name == DISPID(position) || name == DISPID_PROPERTYPUT) return index;
    }
    throw COleException{DISP_E_PARAMNOTFOUND};
}

BSTR StringOrNull(UINT id) {
    return id == 0 ? nullptr : SysAllocString(LoadModuleString(id).c_str());
}

// One call of Invoke. A badly formed one throws; what the member itself throws becomes an Automation exception.
struct Call {
    HRESULT Get(VARIANT* result) const {
        RequireArgumentCount(0);
        return Run(result, [&] { return entry.get ? entry.get(control) : throw COleException{CTL_E_GETNOTSUPPORTED}; });
    }

    HRESULT Put() const {
        RequireArgumentCount(1);
        const Variant value = Argument(0);
        return Run(nullptr, [&] {
            if (!entry.set) throw COleException{CTL_E_SETNOTSUPPORTED};
            entry.set(control, value);
            return Variant();
        });
    }

    HRESULT Method(VARIANT* result) const {
        RequireArgumentCount(entry.types.size());
        std::vector<Variant> arguments;
        for (UINT position = 0; position < parameters.cArgs; ++position) arguments.push_back(Argument(position));
        return Run(result, [&] { return entry.call(control, arguments); });
    }

    void RequireArgumentCount(size_t count) const {
        if (parameters.cArgs != count || parameters.cNamedArgs > count) throw COleException{DISP_E_BADPARAMCOUNT};
    }

    Variant Argument(UINT position) const {
        const UINT index = IndexOfArgument(parameters, position);
        if (badArgument != nullptr) *badArgument = index;
        const VARTYPE type = entry.types[position];
        if (type != VT_VARIANT) return Variant::Converted(parameters.rgvarg[index], type);
        Variant plain;
        Check(VariantCopyInd(&plain, &parameters.rgvarg[index]));
        return plain;
    }

    HRESULT Run(VARIANT* result, auto member) const {
        try {
            Variant value = member();
            if (result != nullptr) *result = value.Detach();
            return S_OK;
        } catch (const COleException& error) {
            return Raise(error);
        } catch (const std::bad_alloc&) {
            return Raise({E_OUTOFMEMORY});
        }
    }

    HRESULT Raise(COleException error) const {
        if (exception != nullptr) {
            *exception = {.bstrSource = StringOrNull(sourceId),
                          .bstrDescription = StringOrNull(error.descriptionId),
                          .dwHelpContext = error.descriptionId == 0 ? 0 : kHelpContextBase + error.descriptionId,
                          .scode = error.status};
        }
        return DISP_E_EXCEPTION;
    }

    COleControl& control;
    const DispatchEntry& entry;
    const DISPPARAMS& parameters;
    UINT sourceId;
    EXCEPINFO* exception;
    UINT* badArgument;
};

Variant InvokeOther(IDispatch& object, DISPID id, WORD kind, DISPPARAMS parameters) {
    Variant result;
    EXCEPINFO exception{};
    const HRESULT status = object.Invoke(id, IID_NULL, LOCALE_USER_DEFAULT, kind, &parameters,
                                         kind == DISPATCH_PROPERTYGET ? &result : nullptr, &exception, nullptr);
    if (SUCCEEDED(status)) return result;
    DispatchError error{{status == DISP_E_EXCEPTION ? exception.scode : status}};
    if (exception.bstrDescription != nullptr) error.description = exception.bstrDescription;
    for (BSTR text : {exception.bstrSource, exception.bstrDescription, exception.bstrHelpFile}) SysFreeString(text);
    throw std::move(error);
}

}  // namespace

DispatchMap::DispatchMap(std::initializer_list<std::vector<DispatchEntry>> groups) {
    for (const auto& group : groups) entries_.insert(entries_.end(), group.begin(), group.end());
    std::ranges::sort(entries_, {}, &DispatchEntry::id);
}

const DispatchEntry* DispatchMap::Find(DISPID id) const {
    const auto entry = std::ranges::lower_bound(entries_, id, {}, &DispatchEntry::id);
    return entry != entries_.end() && entry->id == id ? &*entry : nullptr;
}

Variant GetProperty(IDispatch& object, DISPID id) {
    return InvokeOther(object, id, DISPATCH_PROPERTYGET, {});
}

void SetProperty(IDispatch& object, DISPID id, const Variant& value) {
    DISPID name = DISPID_PROPERTYPUT;
    InvokeOther(object, id, DISPATCH_PROPERTYPUT, {const_cast<Variant*>(&value), &name, 1, 1});
}

DISPID FindDispatchId(IDispatch& object, const wchar_t* name) {
    DISPID id = DISPID_UNKNOWN;
    Check(object.GetIDsOfNames(IID_NULL, const_cast<LPOLESTR*>(&name), 1, LOCALE_USER_DEFAULT, &id));
    return id;
}

ComPtr<ITypeInfo> COleControl::TypeInfoOf(const GUID& type) {
    if (!typeLib_) typeLib_ = LoadModuleTypeLib();
    ComPtr<ITypeInfo> info;
    Check(typeLib_->GetTypeInfoOfGuid(type, info.GetAddressOf()));
    return info;
}

STDMETHODIMP COleControl::GetTypeInfoCount(UINT* count) {
    return Give(count, 1);
}

STDMETHODIMP COleControl::GetTypeInfo(UINT index, LCID, ITypeInfo** info) {
    return Produce(info, [&] {
        if (index != 0) throw COleException{DISP_E_BADINDEX};
        return TypeInfoOf(class_.dispatchId).Detach();
    });
}

STDMETHODIMP COleControl::GetIDsOfNames(REFIID reserved, LPOLESTR* names, UINT count, LCID, DISPID* ids) {
    if (reserved != IID_NULL) return DISP_E_UNKNOWNINTERFACE;
    return Guarded([&] { return TypeInfoOf(class_.dispatchId)->GetIDsOfNames(names, count, ids); });
}

STDMETHODIMP COleControl::Invoke(DISPID id, REFIID reserved, LCID, WORD kind, DISPPARAMS* parameters, VARIANT* result,
                                 EXCEPINFO* exception, UINT* badArgument) {
    if (reserved != IID_NULL) return DISP_E_UNKNOWNINTERFACE;
    if (parameters == nullptr) return E_INVALIDARG;
    return Guarded([&] {
        const DispatchEntry* entry = GetDispatchMap().Find(id);
        if (entry == nullptr) entry = StockDispatchMap().Find(id);
        if (entry == nullptr) return DISP_E_MEMBERNOTFOUND;

        // A host may let go of the control in one of the notices that a member sends.
        const ComPtr<IDispatch> keptAlive(this);
        const Call call{*this, *entry, *parameters, class_.userTypeNameId, exception, badArgument};
        if (entry->call) return kind & DISPATCH_METHOD ? call.Method(result) : DISP_E_MEMBERNOTFOUND;
        return kind & kAnyPut ? call.Put() : call.Get(result);
    });
}

STDMETHODIMP COleControl::GetClassInfo(ITypeInfo** info) {
    return Produce(info, [&] { return TypeInfoOf(class_.classId).Detach(); });
}

STDMETHODIMP COleControl::GetGUID(DWORD kind, GUID* guid) {
    return Produce(guid, [&] {
        if (kind != GUIDKIND_DEFAULT_SOURCE_DISP_IID) throw COleException{E_INVALIDARG};
        return class_.eventsId;
    });
}

}  // namespace glyphor
