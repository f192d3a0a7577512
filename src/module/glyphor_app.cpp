#include "control/glyphor_ctrl.h"
#include "framework/module.h"
#include "framework/registration.h"
#include "framework/text.h"
#include "module/resources/guids.h"
#include "module/resources/resource.h"
#include "symbology/drawing/text_drawing.h"
#include "ui/glyphor_prop_page.h"

namespace glyphor {
namespace {

class CGlyphorCtrlFactory final : public COleObjectFactory {
public:
    CGlyphorCtrlFactory() : COleObjectFactory(kControlClassId) {}

private:
    void UpdateRegistry(bool registering) const override {
        registering ? RegisterControlClass(CGlyphorCtrl::kClass) : UnregisterControlClass(CGlyphorCtrl::kClass);
    }

    ComPtr<IUnknown> CreateObject(IUnknown* outer) const override {
        return COleControl::Launch(std::make_unique<CGlyphorCtrl>(), outer);
    }
};

class CGlyphorPropPageFactory final : public COleObjectFactory {
public:
    CGlyphorPropPageFactory() : COleObjectFactory(kPropertyPageClassId) {}

private:
    void UpdateRegistry(bool registering) const override {
        registering ? RegisterServerClass(ClassId(), IDS_PAGE_NAME) : UnregisterServerClass(ClassId());
    }

    ComPtr<IUnknown> CreateObject(IUnknown* outer) const override {
        if (outer != nullptr) throw COleException{CLASS_E_NOAGGREGATION};
        return Query<IUnknown>(MakeObject<CGlyphorPropPage>().Get());
    }
};

CGlyphorCtrlFactory theGlyphorCtrlFactory;
CGlyphorPropPageFactory theGlyphorPropPageFactory;

class CGlyphorApp final : public COleControlModule {
public:
    CGlyphorApp() : COleControlModule({&theGlyphorCtrlFactory, &theGlyphorPropPageFactory}) {}

    void InitInstance() override { SetDefaultFaceName(ToAnsi(LoadModuleString(IDS_DEFAULT_FACE))); }
};

CGlyphorApp theGlyphorApp;

}  // namespace
}  // namespace glyphor

using glyphor::theGlyphorApp;

extern "C" BOOL WINAPI DllMain(HINSTANCE, DWORD reason, void*) {
    return SUCCEEDED(glyphor::Guarded([&] {
        if (reason == DLL_PROCESS_ATTACH) theGlyphorApp.InitInstance();
        if (reason == DLL_PROCESS_DETACH) theGlyphorApp.ExitInstance();
    }));
}

STDAPI DllGetClassObject(REFCLSID classId, REFIID wanted, void** out) {
    return theGlyphorApp.GetClassObject(classId, wanted, out);
}

STDAPI DllCanUnloadNow() {
    return glyphor::ModuleLock::IsHeld() ? S_FALSE : S_OK;
}

STDAPI DllRegisterServer() {
    return theGlyphorApp.UpdateRegistry(true);
}

STDAPI DllUnregisterServer() {
    return theGlyphorApp.UpdateRegistry(false);
}
