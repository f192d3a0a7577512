/*
 * Drives the control by member name through IDispatch. Set, Get and Call all end in Invoke, which
 * looks up the id, lays out the arguments and turns a failure into a CallError; Refusal catches
 * that error and hands it back as a value. Text crosses between narrow and wide one character at a
 * time, as Latin-1.
 */
#include "host/control.h"

#include <algorithm>
#include <sstream>

namespace glyphor::test {
namespace {

std::string Describe(std::string_view member, HRESULT status) {
    std::ostringstream text;
    text << member << " failed with 0x" << std::hex << status;
    return text.str();
}

}  // namespace

std::string Narrow(std::wstring_view text) {
    // Each character keeps only its low byte: U+00E9 becomes E9, but U+20AC would become AC. Text
    // beyond Latin-1 does not survive.
    return {text.begin(), text.end()};
}

void Require(HRESULT status, std::string_view what) {
    // S_FALSE and other success codes pass without a throw.
    if (FAILED(status)) throw CallError(what, status);
}

CLSID ControlClassId() {
    CLSID classId;
    Require(CLSIDFromProgID(kProgId, &classId), "CLSIDFromProgID");
    return classId;
}

Value Value::Packed(std::string_view bytes) {
    Variant packed;
    packed.vt = VT_BSTR;
    // The bytes are copied unconverted, zeros included, and the length is counted in bytes. Three
    // bytes make a string whose SysStringByteLen is 3 but whose SysStringLen is 1.
    packed.bstrVal = SysAllocStringByteLen(bytes.data(), bytes.size());
    return packed;
}

CallError::CallError(std::string_view member, HRESULT status, std::string description, DWORD helpContext)
    : runtime_error(Describe(member, status)),
      status(status),
      description(std::move(description)),
      helpContext(helpContext) {}

Control::Control(const Settings& settings) {
    Require(CoCreateInstance(ControlClassId(), nullptr, CLSCTX_INPROC_SERVER, IID_PPV_ARGS(dispatch_.GetAddressOf())),
            "CoCreateInstance");
    // Settings are written in the order given; the first one refused throws out of the
    // constructor.
    Set(settings);
}

DISPID Control::IdOf(std::string_view name) const {
    std::wstring wide(name.begin(), name.end());
    LPOLESTR names[] = {wide.data()};
    DISPID id = DISPID_UNKNOWN;
    Require(dispatch_->GetIDsOfNames(IID_NULL, names, 1, LOCALE_USER_DEFAULT, &id), name);
    return id;
}

Variant Control::Invoke(std::string_view name, WORD kind, std::initializer_list<Value> arguments) const {
    std::vector<VARIANT> backwards;
    // DISPPARAMS wants the last argument first, so {a, b, c} is stored as c, b, a. These are
    // shallow copies that free nothing; the strings still belong to `arguments`, which outlives
    // the call.
    for (const Value& argument : arguments) backwards.insert(backwards.begin(), argument.Get());
    DISPID newValue = DISPID_PROPERTYPUT;
    // A property write must name its value DISPID_PROPERTYPUT. The comparison gives one named
    // argument for a write and none otherwise, in which case newValue goes unread.
    DISPPARAMS parameters{backwards.data(), &newValue, UINT(backwards.size()), kind == DISPATCH_PROPERTYPUT};
    Variant result;
    EXCEPINFO exception{};
    const HRESULT status =
        dispatch_->Invoke(IdOf(name), IID_NULL, LOCALE_USER_DEFAULT, kind, &parameters, &result, &exception, nullptr);
    if (status != DISP_E_EXCEPTION) {
        Require(status, name);
        return result;
    }
    // Copied before the strings are freed. A missing description has length 0 and becomes an empty
    // text.
    const std::string description = Narrow({exception.bstrDescription, SysStringLen(exception.bstrDescription)});
    for (BSTR text : {exception.bstrSource, exception.bstrDescription, exception.bstrHelpFile}) SysFreeString(text);
    // Reports the code inside the exception, since DISP_E_EXCEPTION itself says nothing about the
    // cause.
    throw CallError(name, exception.scode, description, exception.dwHelpContext);
}

void Control::Set(std::string_view name, const Value& value) const {
    Invoke(name, DISPATCH_PROPERTYPUT, {value});
}

void Control::Set(const Settings& settings) const {
    for (const auto& [name, value] : settings) Set(name, value);
}

Variant Control::Get(std::string_view name) const {
    return Invoke(name, DISPATCH_PROPERTYGET, {});
}

std::string Control::Text(std::string_view name) const {
    return Narrow(Variant::Converted(Get(name), VT_BSTR).Text());
}

int Control::Call(std::string_view name, std::initializer_list<Value> arguments) const {
    return NumberIn<int32_t>(Invoke(name, DISPATCH_METHOD, arguments));
}

CallError Control::Refusal(std::string_view name, const Value& value) const {
    try {
        Set(name, value);
        // Reached only when the write did not throw.
        return {name, S_OK};
    } catch (const CallError& error) {
        return error;
    }
}

}  // namespace glyphor::test
