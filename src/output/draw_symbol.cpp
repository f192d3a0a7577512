// From the current symbol to the renderer of its code type. Without a symbol none of this may be called.

#include "control/glyphor_ctrl.h"
#include "framework/text.h"
#include "symbology/databar/composite_renderer.h"
#include "symbology/databar/databar_renderer.h"
#include "symbology/datamatrix/datamatrix_renderer.h"
#include "symbology/linear/linear_renderer.h"
#include "symbology/maxicode/maxicode_renderer.h"
#include "symbology/pdf417/pdf417_renderer.h"
#include "symbology/qr/qr_renderer.h"
#include "symbology/tezra/tezra_renderer.h"

namespace glyphor {

// The three operations of a renderer, bound to what they draw.
struct CGlyphorCtrl::Renderer {
    // Left implicit so that GetRenderer can return a matrix picture directly. std::bind_front
    // stores a MatrixPicture by value in each callable, so none of them depends on the argument
    // after construction.
    Renderer(const MatrixPicture& picture)
        : draw(std::bind_front(&MatrixPicture::Draw, picture)),
          createMetaFile(std::bind_front(&MatrixPicture::CreateMetaFile, picture)),
          createEnhMetaFile(std::bind_front(&MatrixPicture::CreateEnhMetaFile, picture)) {}

    // For renderers made of free functions. The lambdas capture the picture and the functions by
    // value, so a Drawing taken from here can outlive both the Renderer and the temporary picture
    // it was built from.
    Renderer(const auto& picture, auto drawOn, auto record, auto recordEnhanced)
        : draw([=](CDC& dc) { drawOn(dc, picture); }),
          createMetaFile([=](HDC reference) { return record(reference, picture); }),
          createEnhMetaFile([=](HDC reference) { return recordEnhanced(reference, picture); }) {}

    Drawing draw;
    std::function<MetaFile(HDC)> createMetaFile;
    std::function<EnhMetaFile(HDC)> createEnhMetaFile;
};

// Cannot be const, because GetSymbolDrawRecord may store a default height in RssHeight on the way.
CGlyphorCtrl::Renderer CGlyphorCtrl::GetRenderer(Colors colors) {
    const Look look = GetLook(colors);
    const PackedModuleMatrix matrix{Symbol, SizeWord.high, SizeWord.low};
    switch (CodeType) {
        case kQrCode: return CQRpict(GetMatrixDrawRecord(colors), Symbol);
        case kTezra: return CTezrapict(GetMatrixDrawRecord(colors), Symbol);
        case kMaxiCode:
            return {MaxiCodePicture{look, Symbol}, DrawMaxiCode, CreateMaxiCodeMetaFile, CreateMaxiCodeEnhMetaFile};
        case kPdf417:
            return {Pdf417Picture{look, matrix, PDF417XYratio}, DrawPdf417, CreatePdf417MetaFile,
                    CreatePdf417EnhMetaFile};
        case kDataMatrix:
            return {DataMatrixPicture{look, matrix}, DrawDataMatrix, CreateDataMatrixMetaFile,
                    CreateDataMatrixEnhMetaFile};
        // In this case and the two below, the second field of the record tells the renderer which
        // variant to draw: the composite model, the DataBar model or the linear encoder's number.
        // A code type without a case of its own is drawn as linear.
        case kComposite:
            return {GetSymbolDrawRecord(CompositeModel, colors), DrawComposite, CreateCompositeMetaFile,
                    CreateCompositeEnhMetaFile};
        case kDataBar:
            return {GetSymbolDrawRecord(RssModel, colors), DrawDataBar, CreateDataBarMetaFile,
                    CreateDataBarEnhMetaFile};
        default:
            return {GetSymbolDrawRecord(int(GetLinearEncoderId()), colors), DrawLinear, CreateLinearMetaFile,
                    CreateLinearEnhMetaFile};
    }
}

// Only this takes the face of the text from the stock font; the other three go on with the last one taken.
void CGlyphorCtrl::DrawSymbol(CDC& dc, Colors colors) {
    SetDefaultFaceName(ToAnsi(FontDescription::Of(StockFont()).name));
    GetRenderer(colors).draw(dc);
}

// The returned function holds its own copy of the picture, so later changes of the properties held
// by value there do not reach it.
Drawing CGlyphorCtrl::GetDrawing(Colors colors) {
    return GetRenderer(colors).draw;
}

MetaFile CGlyphorCtrl::CreateSymbolMetaFile(Colors colors) {
    return GetRenderer(colors).createMetaFile(InitPrinterDC());
}

EnhMetaFile CGlyphorCtrl::CreateSymbolEnhMetaFile(Colors colors) {
    return GetRenderer(colors).createEnhMetaFile(InitPrinterDC());
}

int16_t CGlyphorCtrl::DrawQrImage(HDC host, int32_t x, int32_t y) {
    if (!EnsureSymbol()) return 0;
    const Extent size = GetPictureSize();
    // The handle comes from the caller. GetObjectType gives 0 for one that is not a GDI object,
    // which then fails the test like a pen or a bitmap would.
    const DWORD kind = GetObjectType(host);
    const bool isDC = kind == OBJ_DC || kind == OBJ_MEMDC || kind == OBJ_METADC || kind == OBJ_ENHMETADC;
    // A plain metafile has to pass both limits, since its records hold coordinates in 16 bits.
    if (!isDC || !size.IsWithin(GetDeviceReach()) || (kind == OBJ_METADC && !size.IsWithin(kMetaFileReach))) {
        return ResultOfOutput(Status::OutputFailed);
    }

    const OwnedDC screen = ScreenCompatibleDC();
    // A plain metafile DC cannot answer questions about a device, so a screen DC goes along as the
    // second handle. It is declared first and therefore outlives dc.
    CDC dc(host, kind == OBJ_METADC ? screen.get() : host);
    const SavedState saved(dc);
    MapPicture(dc, size, size.InPixels(CellUnit, dc.DotsPerInch()));
    // Must follow MapPicture, which sets up the mapping that this shifts. The offsets are in dots:
    // with x = 100 the logical point -100 lies at the viewport origin, so the picture starts 100
    // dots along. The sign of y is the opposite, as the vertical axis points up.
    SetWindowOrgEx(dc, -ToGdi(x), ToGdi(y), nullptr);
    DrawSymbol(dc, OwnColors());
    return ResultOfOutput(Status::Ok);
}

// What an output method returns. Success leaves MakeStatus as it is.
int16_t CGlyphorCtrl::ResultOfOutput(Status status) {
    // The low word of the symbol's size doubles as the sign of success, and 0 stands for failure
    // with the reason in LastStatus.
    if (status == Status::Ok) return int16_t(SizeWord.low);
    LastStatus = status;
    return 0;
}

}  // namespace glyphor
