/*
 * Tests calls into the control through IDispatch, and its COM identity. The dispatch tests mostly
 * write through Control::Set or Control::Refusal and compare the text read back or the status
 * raised. Where the wrapper would hide what is tested, such as a raw id, a missing result pointer
 * or named arguments, they call Invoke through operator-> instead. The identity tests query the
 * object both on its own and aggregated inside Outer, and check what it says of its events and
 * property pages.
 */
#include <gtest/gtest.h>

#include "host/pictures.h"
#include "module/resources/guids.h"

namespace glyphor::test {
namespace {

// The result holds only the address, so the target must outlive each use of it.
Value Reference(VARTYPE type, void* target) {
    Variant reference;
    reference.vt = VT_BYREF | type;
    VARIANT& plain = reference;
    plain.byref = target;
    return reference;
}

TEST(Dispatch, ConvertsWhatScriptsPass) {
    const Control control;
    // The cases below keep addresses inside these two, so both must stay in place until the loop
    // ends.
    Variant text(L"12"), number(int16_t{34});
    const std::tuple<const char*, Value, const char*> kCases[] = {
        {"cellpitch", "7", "7"},
        {"CELLPITCH", 8.6, "9"},
        {"CellPitch", Reference(VT_VARIANT, &text), "12"},
        {"CellPitch", Reference(VT_I2, &number.iVal), "34"},
        {"InputData", 12345, "12345"},
        {"InputData", Reference(VT_BSTR, &text.bstrVal), "12"},
        {"Value", Reference(VT_VARIANT, &number), "34"},
        {"ForeBColor", "255", "255"},
    };
    for (const auto& [name, value, expected] : kCases) {
        control.Set(name, value);
        EXPECT_EQ(control.Text(name), expected) << name;
    }
}

TEST(Dispatch, RefusesBadCalls) {
    const Control control;
    Variant null;
    null.vt = VT_NULL;
    EXPECT_EQ(control.Refusal("NoSuchThing", 1).status, DISP_E_UNKNOWNNAME);
    EXPECT_EQ(control.Refusal("CellPitch", "wide").status, DISP_E_TYPEMISMATCH);
    // 70000 is a proper number but too large even for 16 unsigned bits (65535), so it must be told
    // apart from the type mismatch above.
    EXPECT_EQ(control.Refusal("CellPitch", 70000).status, DISP_E_OVERFLOW);
    EXPECT_EQ(control.Refusal("InputData", std::move(null)).status, DISP_E_TYPEMISMATCH);
    // Refresh is a known name but a method, so the write gets past the name lookup and fails only
    // in Invoke.
    EXPECT_EQ(control.Refusal("Refresh", 1).status, DISP_E_MEMBERNOTFOUND);
    EXPECT_THROW(control.Call("QrImageCopy"), CallError);
    EXPECT_THROW(control.Get("Refresh"), CallError);
    // The control was made without settings, so this is its initial text: the refused null has not
    // replaced it.
    EXPECT_EQ(control.Text("InputData"), "QRCODE");

    DISPPARAMS none{};
    EXCEPINFO exception{};
    // The wrapper looks ids up by name, so an id that belongs to no readable property can only be
    // tried with a raw call. The null result and exception pointers must be tolerated too.
    EXPECT_EQ(control->Invoke(74, IID_NULL, 0, DISPATCH_PROPERTYGET, &none, nullptr, nullptr, nullptr),
              DISP_E_MEMBERNOTFOUND);
    EXPECT_EQ(control->Invoke(control.IdOf("InputDataB"), IID_NULL, 0, DISPATCH_PROPERTYGET, &none, nullptr, &exception,
                              nullptr),
              DISP_E_EXCEPTION);
    EXPECT_EQ(exception.scode, HRESULT(0x800A018A));
    EXPECT_EQ(exception.bstrDescription, nullptr);
    // After a raw Invoke the caller owns the strings in EXCEPINFO. The description was just seen
    // to be null, which leaves the source to free.
    SysFreeString(exception.bstrSource);
}

TEST(Dispatch, TakesNamedArguments) {
    const Control control;
    const TemporaryFile file;
    // GetIDsOfNames takes the member first and its parameters after it, so ids[0] is the method
    // while ids[1] and ids[2] are the two parameters.
    const wchar_t* names[] = {L"CreateQrMetaFile", L"fileName", L"enhancedSw"};
    DISPID ids[3];
    ASSERT_EQ(control->GetIDsOfNames(IID_NULL, const_cast<LPOLESTR*>(names), 3, 0, ids), S_OK);

    // Named arguments come first, in the order of their ids: the path goes with ids[1] and kPng
    // with ids[2]. The remaining 0 is positional and fills the first parameter.
    Variant arguments[] = {{file.Path()}, int16_t{kPng}, int32_t{0}};
    DISPPARAMS parameters{arguments, &ids[1], 3, 2};
    ASSERT_EQ(control->Invoke(ids[0], IID_NULL, 0, DISPATCH_METHOD, &parameters, nullptr, nullptr, nullptr), S_OK);
    // The letters follow one leading byte of the PNG signature. On an empty file substr throws,
    // which fails the test as well.
    EXPECT_EQ(file.Bytes().substr(1, 3), "PNG");
}

// An extender, as VBA and Access put around a control.
class Outer final : public ComObject<IUnknown> {
public:
    // Passing `this` makes the new control part of this object. COM then allows only IUnknown to
    // be asked for, which is what the type of inner_ requests.
    Outer() {
        Require(CoCreateInstance(kControlClassId, this, CLSCTX_INPROC_SERVER, IID_PPV_ARGS(inner_.GetAddressOf())),
                "CoCreateInstance");
    }

    // Only IUnknown is answered here, which makes this object the identity. Anything else comes
    // from the control, whose interfaces must in turn lead back here.
    STDMETHODIMP QueryInterface(REFIID wanted, void** out) override {
        return wanted == IID_IUnknown ? ComObject::QueryInterface(wanted, out) : inner_->QueryInterface(wanted, out);
    }

private:
    ComPtr<IUnknown> inner_;
};

TEST(Identity, EveryInterfaceLeadsBackToTheOuterObject) {
    const IID kInterfaces[] = {
        IID_IDispatch,
        kDispatchId,
        IID_IOleObject,
        IID_IOleControl,
        IID_IOleWindow,
        IID_IOleInPlaceObject,
        IID_IOleInPlaceActiveObject,
        IID_IViewObject,
        IID_IViewObject2,
        IID_IDataObject,
        IID_IPersist,
        IID_IPersistStreamInit,
        IID_IPersistStorage,
        IID_IPersistPropertyBag,
        IID_IProvideClassInfo,
        IID_IProvideClassInfo2,
        IID_ISpecifyPropertyPages,
        IID_IConnectionPointContainer,
    };
    for (const auto& object : {Control().As<IUnknown>(), ComPtr<IUnknown>(MakeObject<Outer>().Get())}) {
        for (const IID& wanted : kInterfaces) {
            ComPtr<IUnknown> found;
            ASSERT_EQ(object->QueryInterface(wanted, reinterpret_cast<void**>(found.GetAddressOf())), S_OK);
            // COM identifies an object by its IUnknown pointer, so comparing the raw pointers is
            // enough.
            EXPECT_EQ(Query<IUnknown>(found.Get()).Get(), object.Get());
        }
        EXPECT_FALSE(Query<IStream>(object.Get()));
        EXPECT_EQ(Control(object.Get()).Number("NumCell"), 21);
        object->AddRef();
        // Release returns what is left. One means that the queries above have given back each
        // reference they took and only `object` still holds one.
        EXPECT_EQ(object->Release(), 1u);
    }
}

TEST(Identity, NamesItsEventsAndPages) {
    const Control control;
    IID events{};
    control.As<IProvideClassInfo2>()->GetGUID(GUIDKIND_DEFAULT_SOURCE_DISP_IID, &events);
    ComPtr<ITypeInfo> coclass;
    EXPECT_EQ(control.As<IProvideClassInfo>()->GetClassInfo(coclass.GetAddressOf()), S_OK);

    ComPtr<IEnumConnectionPoints> points;
    ASSERT_EQ(control.As<IConnectionPointContainer>()->EnumConnectionPoints(points.GetAddressOf()), S_OK);
    std::vector<IID> outgoing;
    // ReleaseAndGetAddressOf lets go of the previous point before Next writes the new one;
    // otherwise each round would leak a reference.
    for (ComPtr<IConnectionPoint> point; points->Next(1, point.ReleaseAndGetAddressOf(), nullptr) == S_OK;) {
        point->GetConnectionInterface(&outgoing.emplace_back());
    }
    // The order counts: the default event interface comes first, then the property notices.
    EXPECT_EQ(outgoing, (std::vector{events, IID_IPropertyNotifySink}));

    CAUUID pages{};
    ASSERT_EQ(control.As<ISpecifyPropertyPages>()->GetPages(&pages), S_OK);
    EXPECT_EQ(std::vector(pages.pElems, pages.pElems + pages.cElems),
              (std::vector{kPropertyPageClassId, CLSID_StockFontPage}));
    // GetPages allocates the array for its caller, who has to free it.
    CoTaskMemFree(pages.pElems);
}

}  // namespace
}  // namespace glyphor::test
