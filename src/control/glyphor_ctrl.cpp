#include "control/glyphor_ctrl.h"

#include "module/resources/dispids.h"
#include "module/resources/guids.h"
#include "ui/about_box.h"

namespace glyphor {
namespace {

constexpr CLSID kStockFontPage{0x7EBDAAE0, 0x8120, 0x11CF, {0x89, 0x9F, 0x00, 0xAA, 0x00, 0x68, 0x8B, 0x10}};
constexpr CLSID kPropertyPages[] = {kPropertyPageClassId, kStockFontPage};

}  // namespace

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
    BoundPropertyRequestEdit(DISPID(DispId::Value));
    BoundPropertyChanged(DISPID(DispId::Value));
}

}  // namespace glyphor
