/*
 * Tests the built module from outside, as Windows and a host meet it: its registry entries, when
 * it may be unloaded, which libraries it imports and what its type library declares. The helpers
 * turn registry values and type descriptions into plain strings and maps, which the tests compare
 * with what is expected or with how a live control behaves.
 */
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <set>

#include "host/pictures.h"
#include "module/resources/guids.h"

namespace glyphor::test {
namespace {

constexpr wchar_t kModule[] = L"Glyphor.ocx";

// Holds its own reference to the module for the length of the call, so the export runs in loaded
// code and no load is left behind.
HRESULT CallExport(const char* name) {
    const Owned<HMODULE, FreeLibrary> module(LoadLibraryW(kModule));
    return reinterpret_cast<HRESULT (*)()>(reinterpret_cast<void*>(GetProcAddress(module.get(), name)))();
}

// Without a name this reads the key's default value. A failure of any kind, be it an absent key,
// another type or a text too long for the buffer, reads as "(missing)", which keeps it apart from
// a value that is there but empty.
std::string RegistryText(const std::wstring& key, const wchar_t* name = nullptr) {
    std::array<wchar_t, 1024> text{};
    DWORD size = sizeof text;
    const LSTATUS status =
        RegGetValueW(HKEY_CLASSES_ROOT, key.c_str(), name, RRF_RT_REG_SZ, nullptr, text.data(), &size);
    return status == ERROR_SUCCESS ? Narrow(text.data()) : "(missing)";
}

std::wstring ClassKey(const CLSID& classId) {
    // A GUID in braces takes 38 characters, and the terminating null makes 39.
    std::array<wchar_t, 39> text;
    StringFromGUID2(classId, text.data(), text.size());
    return L"CLSID\\" + std::wstring(text.data());
}

TEST(Registration, ComesAndGoes) {
    const std::wstring key = ClassKey(kControlClassId);
    // Starts from a clean registry, so that what is found later was written by the registration
    // below. The test ends with the control registered.
    ASSERT_EQ(CallExport("DllUnregisterServer"), S_OK);
    EXPECT_EQ(CallExport("DllUnregisterServer"), S_OK) << "a second time";
    for (const std::wstring& gone : {key, std::wstring(kProgId), ClassKey(kPropertyPageClassId)}) {
        EXPECT_EQ(RegistryText(gone), "(missing)");
    }

    ASSERT_EQ(CallExport("DllRegisterServer"), S_OK);
    EXPECT_EQ(ControlClassId(), kControlClassId);
    EXPECT_EQ(RegistryText(key), "Glyphor Control");
    EXPECT_EQ(RegistryText(key + L"\\InprocServer32", L"ThreadingModel"), "Apartment");
    EXPECT_EQ(RegistryText(key + L"\\Control"), "");
    EXPECT_EQ(RegistryText(key + L"\\Insertable"), "(missing)");
    EXPECT_EQ(RegistryText(key + L"\\Version"), "4.0");
    // The registry keeps this as decimal text, so 0x20191 is expected as "131473".
    EXPECT_EQ(RegistryText(key + L"\\MiscStatus\\1"), std::to_string(0x20191));
    EXPECT_TRUE(RegistryText(key + L"\\ToolboxBitmap32").ends_with("Glyphor.ocx, 1"));
    EXPECT_EQ(RegistryText(ClassKey(kPropertyPageClassId)), "Glyphor Property Page");
}

TEST(Module, StaysLoadedForObjectsAndLocksOnly) {
    EXPECT_EQ(CallExport("DllCanUnloadNow"), S_OK) << "an earlier test has leaked";
    ComPtr<IEnumFORMATETC> survivor;
    // The temporary control is gone at the end of this statement. The enumerator alone then has to
    // keep the module loaded.
    Control().As<IDataObject>()->EnumFormatEtc(DATADIR_GET, survivor.GetAddressOf());
    EXPECT_EQ(CallExport("DllCanUnloadNow"), S_FALSE);
    survivor.Reset();

    // Locks in the first round and unlocks in the second, which leaves the lock count as it was.
    for (const BOOL lock : {TRUE, FALSE}) {
        ComPtr<IClassFactory> factory;
        CoGetClassObject(kControlClassId, CLSCTX_INPROC_SERVER, nullptr, IID_PPV_ARGS(factory.GetAddressOf()));
        factory->LockServer(lock);
        // The factory goes before the question is asked, so that the lock alone can account for
        // the answer.
        factory.Reset();
        EXPECT_EQ(CallExport("DllCanUnloadNow"), lock ? S_FALSE : S_OK);
    }
}

TEST(Module, ImportsSystemLibrariesOnly) {
    const std::set<std::string> kSystem = {"advapi32.dll", "gdi32.dll",   "gdiplus.dll",  "kernel32.dll",
                                           "msvcrt.dll",   "ole32.dll",   "oleaut32.dll", "user32.dll",
                                           "version.dll",  "winspool.drv"};
    const Owned<HMODULE, FreeLibrary> module(LoadLibraryW(kModule));
    const auto* base = reinterpret_cast<const char*>(module.get());
    const auto* headers =
        reinterpret_cast<const IMAGE_NT_HEADERS64*>(base + reinterpret_cast<const IMAGE_DOS_HEADER*>(base)->e_lfanew);
    const DWORD imports = headers->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT].VirtualAddress;
    // The loader has mapped the module, so the addresses in its headers are offsets from its base.
    // A descriptor without a name ends the table.
    for (auto* entry = reinterpret_cast<const IMAGE_IMPORT_DESCRIPTOR*>(base + imports); entry->Name != 0; ++entry) {
        // CharLowerA changes the text in place, hence a copy and not the module's own memory.
        std::string name = base + entry->Name;
        EXPECT_TRUE(kSystem.contains(CharLowerA(name.data()))) << name;
    }
    EXPECT_TRUE(CBitmap(LoadBitmapW(module.get(), MAKEINTRESOURCEW(1)))) << "the toolbox bitmap";
}

struct Member {
    DISPID id = 0;
    // Kinds are or-ed together: a property that can be read (2) and written (4) has 6.
    int kinds = 0;  // of INVOKEKIND
    std::string help;
    std::string type;  // where it has a name: "Library.Type"
    VARTYPE plainType = VT_EMPTY;
};

// Takes over the BSTR and frees it once the text has been copied.
std::string TextOf(BSTR owned) {
    const Owned<BSTR, SysFreeString> text(owned);
    return Narrow({owned, SysStringLen(owned)});
}

// Follows pointers down to the type they lead to, so a pointer to IFontDisp gives
// "stdole.IFontDisp". A built-in type has no name and gives an empty string. The reference to a
// named type has a meaning only within the type info that uses it, which is why that is passed
// along.
std::string TypeName(ITypeInfo& user, const TYPEDESC& type) {
    if (type.vt == VT_PTR) return TypeName(user, *type.lptdesc);
    if (type.vt != VT_USERDEFINED) return "";
    ComPtr<ITypeInfo> info;
    ComPtr<ITypeLib> library;
    Require(user.GetRefTypeInfo(type.hreftype, info.GetAddressOf()), "GetRefTypeInfo");
    info->GetContainingTypeLib(library.GetAddressOf(), nullptr);
    BSTR libraryName = nullptr, name = nullptr;
    library->GetDocumentation(MEMBERID_NIL, &libraryName, nullptr, nullptr, nullptr);
    info->GetDocumentation(MEMBERID_NIL, &name, nullptr, nullptr, nullptr);
    return TextOf(libraryName) + '.' + TextOf(name);
}

std::map<std::string, Member> DeclaredMembers(const Control& control) {
    ComPtr<ITypeInfo> info;
    Require(control->GetTypeInfo(0, 0, info.GetAddressOf()), "GetTypeInfo");
    std::map<std::string, Member> members;
    FUNCDESC* function = nullptr;
    // An index past the last function makes the call fail, which ends the loop.
    for (UINT index = 0; SUCCEEDED(info->GetFuncDesc(index, &function)); ++index) {
        BSTR name = nullptr, help = nullptr;
        info->GetDocumentation(function->memid, &name, &help, nullptr, nullptr);
        // A property's getter and setter are separate functions of the same name, and meet in one
        // entry here.
        Member& member = members[TextOf(name)];
        member.id = function->memid;
        member.kinds |= function->invkind;
        member.help = TextOf(help);
        // A property's type is taken from what its getter returns, so one that can only be written
        // keeps VT_EMPTY.
        if (function->invkind == INVOKE_PROPERTYGET) {
            member.type = TypeName(*info.Get(), function->elemdescFunc.tdesc);
            member.plainType = function->elemdescFunc.tdesc.vt;
        }
        info->ReleaseFuncDesc(function);
    }
    return members;
}

TEST(TypeLibrary, AgreesWithThePropertyTable) {
    const Control control;
    const std::map<std::string, Member> members = DeclaredMembers(control);
    EXPECT_EQ(members.size(), 73u + 5);
    for (const auto& [name, member] : members) {
        SCOPED_TRACE(name);
        EXPECT_NE(member.help, "");
        // Methods are not called, as they would act on the control; their help text is all that is
        // checked.
        if (member.kinds == INVOKE_FUNC) continue;

        Variant value;
        DISPPARAMS none{};
        const HRESULT read =
            control->Invoke(member.id, IID_NULL, 0, DISPATCH_PROPERTYGET, &none, &value, nullptr, nullptr);
        EXPECT_EQ(read, member.kinds & INVOKE_PROPERTYGET ? S_OK : DISP_E_EXCEPTION);
        const bool widened = name == "Bstart" || name == "Bend";
        // An enumeration or colour is declared as VT_USERDEFINED, which no value carries, so the
        // comparison keeps to two plain types.
        if ((member.plainType == VT_I2 && !widened) || member.plainType == VT_R4) {
            EXPECT_EQ(value.vt, member.plainType);
        }
        // Writes back the value just read, so a refusal of a readable property comes from its
        // being read-only and not from a bad value.
        EXPECT_EQ(control.Refusal(name, std::move(value)).status,
                  member.kinds & INVOKE_PROPERTYPUT ? S_OK : CTL_E_SETNOTSUPPORTED);
    }
}

TEST(TypeLibrary, NamesTheTypesThatHostsHavePickersFor) {
    const std::map<std::string, Member> members = DeclaredMembers(Control());
    const std::tuple<const char*, DISPID, const char*> kCases[] = {
        {"CodeType", 26, "GLYPHORLib.enumCodeType"}, {"TezraModel", 62, "GLYPHORLib.enumDmxModel"},
        {"ForeBColor", 20, "stdole.OLE_COLOR"},      {"BackColor", -501, "stdole.OLE_COLOR"},
        {"Font", -512, "stdole.IFontDisp"},          {"Picture", 8, "stdole.IPictureDisp"},
        {"hWnd", -515, "stdole.OLE_HANDLE"},
    };
    // A name the library lacks makes at() throw, which fails the test.
    for (const auto& [name, id, type] : kCases) {
        EXPECT_EQ(members.at(name).id, id) << name;
        EXPECT_EQ(members.at(name).type, type) << name;
    }
}

}  // namespace
}  // namespace glyphor::test
