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

Variant Argument(const DISPPARAMS& parameters, UINT position, VARTYPE type, UINT* badArgument) {
    const UINT index = IndexOfArgument(parameters, position);
    if (badArgument != nullptr) *badArgument = index;
    if (type != VT_VARIANT) return Variant::Converted(parameters.rgvarg[index], type);
    Variant plain;
    Check(VariantCopyInd(&plain, &parameters.rgvarg[index]));
    return plain;
}

void RequireArgumentCount(const DISPPARAMS& parameters, size_t count) {
    if (parameters.cArgs != count || parameters.cNamedArgs > count) throw COleException{DISP_E_BADPARAMCOUNT};
}

BSTR StringOrNull(UINT id) {
    return id == 0 ? nullptr : SysAllocString(LoadModuleString(id).c_str());
}

// What a member throws reaches the host as an Automation exception; a badly formed call does not.
template <class Work>
HRESULT RunMember(UINT sourceId, EXCEPINFO* exception, Work&& work) {
    COleException error{E_OUTOFMEMORY};
    try {
        work();
        return S_OK;
    } catch (const COleException& thrown) {
        error = thrown;
    } catch (const std::bad_alloc&) {
    }
    if (exception != nullptr) {
        *exception = {.bstrSource = StringOrNull(sourceId),
                      .bstrDescription = StringOrNull(error.descriptionId),
                      .dwHelpContext = error.descriptionId == 0 ? 0 : kHelpContextBase + error.descriptionId,
                      .scode = error.status};
    }
    return DISP_E_EXCEPTION;
}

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
        const bool calls = (kind & DISPATCH_METHOD) && !(kind & kAnyPut);
        if (entry == nullptr || (entry->call && !calls)) return DISP_E_MEMBERNOTFOUND;

        // A host may let go of the control in one of the notices that a member sends.
        const ComPtr<IDispatch> keptAlive(this);
        Variant value;
        const auto run = [&](auto&& work) { return RunMember(class_.userTypeNameId, exception, work); };
        const auto argument = [&](UINT at) { return Argument(*parameters, at, entry->types[at], badArgument); };
        const bool reads = !entry->call && !(kind & kAnyPut);
        RequireArgumentCount(*parameters, reads ? 0 : entry->types.size());

        if (kind & kAnyPut) {
            value = argument(0);
            return run([&] { entry->set ? entry->set(*this, value) : throw COleException{CTL_E_SETNOTSUPPORTED}; });
        }
        std::vector<Variant> arguments;
        for (UINT at = 0; at < parameters->cArgs; ++at) arguments.push_back(argument(at));
        const HRESULT status = run([&] {
            if (reads && !entry->get) throw COleException{CTL_E_GETNOTSUPPORTED};
            value = reads ? entry->get(*this) : entry->call(*this, arguments);
        });
        if (result != nullptr) *result = value.Detach();
        return status;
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
