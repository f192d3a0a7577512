/*
 * Places the control in a host that records the calls it receives, and checks activation,
 * painting, change notices and ambient properties against that record. TakeCalls returns the calls
 * made since it was last asked, so each expectation covers one step and a forgotten TakeCalls
 * spills into the next. The Embedded fixture gives each test its own container and control, while
 * the ambient test varies the order of the setup steps itself and the last test uses ATL's
 * container instead.
 */
#include "host/container.h"

#include <gtest/gtest.h>

#include "host/pictures.h"
#include "host/stores.h"
#include "support/reader.h"

namespace glyphor::test {
namespace {

class Embedded : public testing::Test {
protected:
    void SetUp() override { container->Embed(control); }
    void TearDown() override { container->Dismiss(control); }

    // The verb runs against the fixture's own site, window and position, so every activation lands
    // in the same place.
    HRESULT DoVerb(LONG verb) const {
        return object->DoVerb(verb, nullptr, container.Get(), 0, container->Window(), &Container::kPosition);
    }
    // The property holds the handle as a 32-bit number, which LongToHandle widens to pointer size.
    // It is null while the control has no window.
    HWND ControlWindow() const { return HWND(LongToHandle(control.Number("hWnd"))); }
    // A clean control answers S_FALSE, which is also a success code, so the result must be
    // compared with S_OK.
    bool IsDirty() const { return control.As<IPersistStreamInit>()->IsDirty() == S_OK; }

    // The order of these members matters: object is taken from control, and on destruction both
    // are released before the container.
    const ComPtr<Container> container = MakeObject<Container>();
    const Control control{{{"CellPitch", 100}}};
    const ComPtr<IOleObject> object = control.As<IOleObject>();
};

TEST_F(Embedded, ActivatesAndDeactivatesInOrder) {
    ASSERT_EQ(DoVerb(OLEIVERB_UIACTIVATE), S_OK);
    EXPECT_EQ(
        container->TakeCalls(),
        "CanInPlaceActivate OnInPlaceActivate GetWindowContext ShowObject OnUIActivate SetActiveObject SetBorderSpace");
    EXPECT_EQ(GetParent(ControlWindow()), container->Window());
    EXPECT_EQ(GetFocus(), ControlWindow());

    // The control passes the Tab key on to its site, which is why TranslateAccelerator heads the
    // next list of calls.
    MSG key{ControlWindow(), WM_KEYDOWN, VK_TAB};
    EXPECT_EQ(control.As<IOleInPlaceActiveObject>()->TranslateAccelerator(&key), S_OK);
    EXPECT_EQ(object->Close(OLECLOSE_SAVEIFDIRTY), S_OK);
    // Deactivation runs in the reverse order of activation, user interface first and then the
    // place. SaveObject follows because the control has been dirty since its pitch was set.
    EXPECT_EQ(container->TakeCalls(),
              "TranslateAccelerator ClearActiveObject OnUIDeactivate OnInPlaceDeactivate SaveObject OnClose");
    EXPECT_EQ(ControlWindow(), nullptr);

    // After a refusal the control must stop at the question and not report an activation that
    // never happened.
    container->allowsActivation = false;
    EXPECT_TRUE(FAILED(DoVerb(OLEIVERB_INPLACEACTIVATE)));
    EXPECT_EQ(container->TakeCalls(), "CanInPlaceActivate");
}

TEST_F(Embedded, PaintsFollowsItsPlaceAndHides) {
    ASSERT_EQ(DoVerb(OLEIVERB_INPLACEACTIVATE), S_OK);
    EXPECT_EQ(Scan(Screenshot(container->Window()), "QRCode"), "QRCODE");
    control.Set("InputData", "changed");
    EXPECT_EQ(Scan(Screenshot(container->Window()), "QRCode"), "changed");
    for (const UINT message : {WM_PAINT, WM_PRINTCLIENT}) {
        const Image printed =
            Render({200, 200}, [&](HDC dc) { SendMessageW(ControlWindow(), message, WPARAM(dc), 0); });
        EXPECT_EQ(Scan(printed, "QRCode"), "changed") << "as forms print their children";
    }
    // The text is too long to encode, and the symbol painted before must not stay in the window.
    control.Set("InputData", std::string(3000, 'x'));
    EXPECT_EQ(Screenshot(ControlWindow()), Image(200, 200)) << "nothing but the background";

    // The control starts at 50 and the clip ends at 100, so 50 pixels of its width remain visible.
    // The region is measured from the window's own corner, whereas the placed rectangle is in
    // screen coordinates.
    const RECT position{50, 60, 150, 160}, clip{0, 0, 100, 300};
    control.As<IOleInPlaceObject>()->SetObjectRects(&position, &clip);
    RECT placed{}, visible{};
    GetWindowRect(ControlWindow(), &placed);
    GetWindowRgnBox(ControlWindow(), &visible);
    EXPECT_TRUE(EqualRect(&placed, &position));
    EXPECT_EQ(visible.right, 50);

    DoVerb(OLEIVERB_HIDE);
    EXPECT_FALSE(IsWindowVisible(ControlWindow()));
}

TEST_F(Embedded, OutlivesItsWindow) {
    DoVerb(OLEIVERB_UIACTIVATE);
    // The window is destroyed behind the control's back. The control has to drop the dead handle
    // and create a new window at the next verb.
    DestroyWindow(ControlWindow());
    EXPECT_EQ(ControlWindow(), nullptr);
    EXPECT_EQ(DoVerb(OLEIVERB_SHOW), S_OK);
    EXPECT_TRUE(IsWindowVisible(ControlWindow()));
}

TEST_F(Embedded, HearsOfEachWriteWhatItChanges) {
    // The rows build on each other: the second CellPitch of 10 is silent because it changes
    // nothing, and CellPitch 0 is refused because ThrowError was set two rows earlier. Once
    // AutoRedraw is 0, new data make the control dirty without a view change, until Refresh sends
    // it.
    const struct {
        Setting write;
        const char* calls;
        bool dirty;
    } kCases[] = {
        {{"CellPitch", 10}, "OnViewChange", true},
        {{"CellPitch", 10}, "", false},
        {{"QuietZone", 5}, "OnViewChange", true},
        {{"ModelNo", 2}, "", false},
        {{"ThrowError", 1}, "", true},
        {{"CellPitch", 0}, "", false},
        {{"MakeStatus", 1}, "", false},
        {{"DspStrWidth", 1}, "", false},
        {{"Value", "bound"}, "OnRequestEdit(73) OnViewChange OnChanged(73)", true},
        {{"BackColor", 255}, "OnRequestEdit(-501) OnViewChange OnChanged(-501)", true},
        {{"AutoRedraw", 0}, "OnViewChange", false},
        {{"InputData", "quietly"}, "", true},
    };
    for (const auto& [write, calls, dirty] : kCases) {
        // Saving clears the dirty flag, so that the check below sees only this row's write.
        SaveToBytes(control);
        control.Refusal(write.name, write.value);
        EXPECT_EQ(container->TakeCalls(), calls) << write.name;
        EXPECT_EQ(IsDirty(), dirty) << write.name;
    }
    control.Call("Refresh");
    EXPECT_EQ(container->TakeCalls(), "OnViewChange");
}

TEST_F(Embedded, AsksBeforeTheBoundValueChanges) {
    DoVerb(OLEIVERB_INPLACEACTIVATE);
    container->TakeCalls();
    // An edit notice reflected to the control's window is handled as a change of the bound value,
    // with the question before and the notice after.
    SendMessageW(ControlWindow(), OCM_COMMAND, MAKEWPARAM(0, EN_CHANGE), 0);
    EXPECT_EQ(container->TakeCalls(), "OnRequestEdit(73) OnChanged(73)");

    container->allowsEdits = false;
    EXPECT_EQ(control.Refusal("Value", "refused").status, HRESULT(0x800A017F));
    SendMessageW(ControlWindow(), OCM_COMMAND, MAKEWPARAM(0, EN_CHANGE), 0);
    // The write and the message each ask once, and with both refused no OnChanged may follow.
    EXPECT_EQ(container->TakeCalls(), "OnRequestEdit(73) OnRequestEdit(73)");
    EXPECT_EQ(control.Text("Value"), "QRCODE");
}

TEST_F(Embedded, SendsNewPicturesToADataSink) {
    FORMATETC format{CF_METAFILEPICT, nullptr, DVASPECT_CONTENT, -1, TYMED_MFPICT};
    DWORD cookie = 0;
    ASSERT_EQ(control.As<IDataObject>()->DAdvise(&format, 0, container.Get(), &cookie), S_OK);
    control.Set("InputData", "new");
    EXPECT_EQ(container->TakeCalls(), "OnViewChange OnNewData");
    EXPECT_EQ(control.As<IDataObject>()->DUnadvise(cookie), S_OK);
}

TEST_F(Embedded, OffersThePropertiesVerb) {
    ComPtr<IEnumOLEVERB> verbs;
    OLEVERB verb{};
    ASSERT_EQ(object->EnumVerbs(verbs.GetAddressOf()), S_OK);
    ASSERT_EQ(verbs->Next(1, &verb, nullptr), S_OK);
    EXPECT_STREQ(verb.lpszVerbName, L"&Properties...");
    // The enumerator allocated the name, and the caller has to free it.
    CoTaskMemFree(verb.lpszVerbName);

    container->showsPropertyFrame = true;
    // User mode 0 means design mode, where even the primary verb opens the properties instead of
    // activating the control.
    container->ambients.emplace(DISPID_AMBIENT_USERMODE, 0);
    for (const LONG number : {verb.lVerb, LONG{OLEIVERB_PROPERTIES}, LONG{OLEIVERB_PRIMARY}}) {
        EXPECT_EQ(DoVerb(number), S_OK);
        EXPECT_EQ(container->TakeCalls(), "ShowPropertyFrame") << number;
    }
}

TEST_F(Embedded, NoticesAChangeInsideItsFont) {
    SaveToBytes(control);
    // The write goes to the font object and not through the control, which must therefore listen
    // to its own font.
    control.Font().Set("Name", "Courier New");
    EXPECT_EQ(container->TakeCalls(), "OnViewChange OnChanged(-512)");
    EXPECT_TRUE(IsDirty());
}

TEST(Ambients, AreTheFirstValuesWhateverTheOrder) {
    const Control source;
    // A font object answers with the installed face that stands in for the one it was given.
    const std::string arial = source.Font().Text("Name");
    source.Font().Set("Name", "Arial");
    EXPECT_EQ(source.Font().Text("Name"), arial);
    EXPECT_EQ(source.Number("BackColor"), 0xFFFFFF);
    const std::string stored = SaveToBytes(source);
    // The stored bytes keep the first font, while the ambient font taken from the source below is
    // now a different one, so the two origins can be told apart.
    source.Font().Set("Name", "Liberation Serif");
    const auto container = MakeObject<Container>();
    container->ambients = {{DISPID_AMBIENT_BACKCOLOR, 0x123456}, {DISPID_AMBIENT_FONT, source.Get("Font")}};

    // Site, New, Load and Activate.
    for (const std::string_view order : {"SNA", "NSA", "SAN", "SA", "SLA", "LSA", "SAL"}) {
        const Control control;
        for (const char step : order) {
            if (step == 'S') container->Embed(control);
            if (step == 'N') Require(control.As<IPersistStreamInit>()->InitNew(), "InitNew");
            if (step == 'L') Require(LoadBytes(control, stored), "Load");
            if (step == 'A')
                Require(control.As<IOleObject>()->DoVerb(OLEIVERB_SHOW, nullptr, nullptr, 0, nullptr, nullptr),
                        "DoVerb");
        }
        const bool loaded = order.find('L') != std::string::npos;
        EXPECT_EQ(control.Number("BackColor"), loaded ? 0xFFFFFF : 0x123456) << order;
        EXPECT_EQ(control.Font().Text("Name"), loaded ? arial : "Liberation Serif") << order;
        // Sharing the container's font object would let a change in one control reach the others.
        EXPECT_NE(control.Font().As<IUnknown>().Get(), source.Font().As<IUnknown>().Get()) << "a copy";
        container->Dismiss(control);
    }
}

TEST(AtlContainer, ShowsTheControl) {
    const HMODULE atl = LoadLibraryW(L"atl100.dll");
    const auto function = [&](const char* name) { return reinterpret_cast<void*>(GetProcAddress(atl, name)); };
    // This registers the window class used below and must therefore run first. The window's text
    // names the control that ATL is to create.
    ASSERT_TRUE(reinterpret_cast<BOOL (*)()>(function("AtlAxWinInit"))());
    const TopWindow window({200, 200}, L"AtlAxWin100", kProgId);
    ComPtr<IUnknown> hosted;
    ASSERT_EQ(
        reinterpret_cast<HRESULT (*)(HWND, IUnknown**)>(function("AtlAxGetControl"))(window, hosted.GetAddressOf()),
        S_OK);

    Control(hosted.Get()).Set({{"CellPitch", 100}, {"InputData", "in a form"}});
    EXPECT_EQ(Scan(Screenshot(window), "QRCode"), "in a form");
}

}  // namespace
}  // namespace glyphor::test
