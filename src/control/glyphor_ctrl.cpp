/*
 * Describes the control's class to the framework, opens its about box and reports edits as changes
 * of the bound Value property.
 */
#include "control/glyphor_ctrl.h"

#include "module/resources/dispids.h"
#include "module/resources/guids.h"
#include "ui/about_box.h"

namespace glyphor {
namespace {

constexpr CLSID kPropertyPages[] = {kPropertyPageClassId, CLSID_StockFontPage};

}  // namespace

// Initialised statically, so it is complete before any constructor that runs at start-up can use
// it.
constinit const ControlClass CGlyphorCtrl::kClass{
    .classId = kControlClassId,
    .progId = L"GLYPHOR.GlyphorCtrl.1",
    .dispatchId = kDispatchId,
    .eventsId = kEventsId,
    .userTypeNameId = IDS_CONTROL_NAME,
    .toolboxBitmapId = IDB_TOOLBOX,
    .miscStatus = OLEMISC_RECOMPOSEONRESIZE | OLEMISC_CANTLINKINSIDE | OLEMISC_INSIDEOUT | OLEMISC_ACTIVATEWHENVISIBLE |
                  OLEMISC_SETCLIENTSITEFIRST,
    .propertyPages = kPropertyPages,
};

void CGlyphorCtrl::AboutBox() {
    ShowModal([](HWND owner) { CAboutBox().DoModal(owner); });
}

void CGlyphorCtrl::OnOcmCommand(WORD notification) {
    if (notification != EN_CHANGE) return;
    // EN_CHANGE arrives after the text has changed, so this request cannot hold the edit back.
    BoundPropertyRequestEdit(DISPID(DispId::Value));
    BoundPropertyChanged(DISPID(DispId::Value));
}

}  // namespace glyphor
