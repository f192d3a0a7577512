/*
 * Draws the symbol for the container and keeps the picture object current. Both drawing methods
 * begin by filling the background and updating the picture, then set a mapping in dots and draw.
 * The update records a metafile that OnDraw plays back, and it feeds the picture object from a
 * bitmap, that metafile or an enhanced one. GetPicture and Refresh run the same update.
 */
#include <cmath>

#include "control/glyphor_ctrl.h"
#include "output/bitmap.h"

namespace glyphor {
namespace {

constexpr int kBitmapPixelsPerInch = 1440;
constexpr Dots kMaxBitmapPixels = Dots{1} << 27;  // half a gigabyte, or a picture of 20 x 20 cm

// One axis of a window, counted in dots from the control's corner instead of in the container's units.
struct WindowAxis {
    Dots origin;
    Dots extent;
};

// For bounds of 100 to 300, a window of 150 to 250 and a control of 400 dots, the scale is 2, the
// origin 100 and the extent 200. Working in double keeps the differences from overflowing a LONG,
// and empty bounds give a scale of 0 in place of a division by zero.
WindowAxis InDots(LONG windowStart, LONG windowEnd, LONG boundsStart, LONG boundsEnd, Dots controlDots) {
    const double scale = boundsEnd == boundsStart ? 0 : double(controlDots) / (double(boundsEnd) - boundsStart);
    return {std::llround((double(windowStart) - boundsStart) * scale),
            std::llround((double(windowEnd) - windowStart) * scale)};
}

}  // namespace

// Returns whether there is a symbol to draw on the background.
bool CGlyphorCtrl::BeginDrawing(CDC& dc, const RECT& bounds) {
    Stretch = 0;
    FillSolid(dc, bounds, BackColor());
    IgnoringEccError([&] { UpdatePicture(PictureForm::Metafile); });
    // A SizeWord of zero means there is no symbol. A picture beyond the device's reach is left out
    // as well, and the background stays.
    return SizeWord && GetPictureSize().IsWithin(GetDeviceReach());
}

// The picture has its true size, whatever the size of the control.
void CGlyphorCtrl::OnDraw(CDC& dc, const RECT& bounds) {
    const bool hasSymbol = BeginDrawing(dc, bounds);
    const SIZE perInch = dc.DotsPerInch();
    // Stored before the early return, because GetMatrixDrawRecord divides by it even when nothing
    // was drawn here.
    ScreenDpi = std::max<int>(perInch.cx, 1);
    if (!hasSymbol) return;

    const Extent size = GetPictureSize();
    // Goes by way of whole himetric units and rounds down twice. With 600 dots per inch, 100 dots
    // are 423 himetric, which at 96 pixels per inch is 15.98 and so 15 pixels.
    const auto pixels = [&](Dots dots, LONG density) {
        return ToGdi(density * (dots * kHimetricPerInch / CellUnit) / kHimetricPerInch);
    };
    MapPicture(dc, size, {pixels(size.width, perInch.cx), pixels(size.height, perInch.cy)});
    SetViewportOrgEx(dc, bounds.left, bounds.top, nullptr);
    // Recording can fail and leave this empty; the symbol is then drawn directly.
    if (KeptMetaFile) {
        PlayMetaFile(dc, KeptMetaFile.get());
    } else {
        DrawSymbol(dc, OwnColors());
    }
}

// The picture has its true size when the metafile is shown at the control's extent.
void CGlyphorCtrl::OnDrawMetafile(CDC& dc, const MetafileView& view) {
    if (!BeginDrawing(dc, view.bounds)) return;
    const auto& [bounds, window] = view;
    const auto dots = [&](LONG himetric) { return Rescaled(std::abs(Dots{himetric}), kHimetricPerInch, CellUnit); };
    const WindowAxis x = InDots(window.left, window.right, bounds.left, bounds.right, dots(ExtentHimetric().cx));
    const WindowAxis y = InDots(window.top, window.bottom, bounds.top, bounds.bottom, dots(ExtentHimetric().cy));

    const Extent size = GetPictureSize();
    // Coordinates in a plain metafile have 16 bits, so both the picture and the window around it
    // must stay within reach.
    const Dots farthest = std::max(
        {size.width, size.height, std::abs(x.origin), std::abs(x.extent), std::abs(y.origin), std::abs(y.extent)});
    if (GetObjectType(dc) == OBJ_METADC && farthest > kMetaFileReach) throw COleException{VIEW_E_DRAW};
    // The picture's vertical axis points up, hence the changed sign of both the y origin and the y
    // extent.
    SetWindowOrgEx(dc, ToGdi(x.origin), -ToGdi(y.origin), nullptr);
    SetWindowExtEx(dc, ToGdi(x.extent), -ToGdi(y.extent), nullptr);
    DrawSymbol(dc, OwnColors());
}

// Without a symbol the picture object stays as it is.
void CGlyphorCtrl::UpdatePicture(PictureForm form) {
    // Cleared first, so that a failure of an earlier output does not linger after this update.
    LastStatus = Status::Ok;
    if (!EnsureSymbol()) return;
    const Extent size = GetPictureSize();
    KeptMetaFile = RecordMetaFile(InitPrinterDC(), size, [&](CDC& dc) { DrawSymbol(dc, OwnColors()); });

    // A bitmap that was not asked for or could not be made falls through to the metafile, and a
    // failed recording to an enhanced metafile.
    if (CBitmap bitmap = form == PictureForm::Bitmap ? CreatePictureBitmap(size) : nullptr) {
        Picture.CreateFromBitmap(std::move(bitmap));
    } else if (KeptMetaFile) {
        // The picture gets a copy, since KeptMetaFile is still needed by OnDraw.
        Picture.CreateFromMetafile(MetaFile(CopyMetaFileW(KeptMetaFile.get(), nullptr)), size.InHimetric(CellUnit));
    } else {
        Picture.CreateFromEnhMetafile(CreateSymbolEnhMetaFile(OwnColors()));
    }
}

CBitmap CGlyphorCtrl::CreatePictureBitmap(Extent size) {
    // A width of 500 dots at 600 per inch becomes 500 * 1440 / 600 = 1200 pixels.
    const SIZE pixels{ToGdi(size.width * kBitmapPixelsPerInch / CellUnit),
                      ToGdi(size.height * kBitmapPixelsPerInch / CellUnit)};
    const Dots area = Dots{pixels.cx} * pixels.cy;
    if (area == 0 || area > kMaxBitmapPixels) return nullptr;
    const COLORREF paper = GetLook(OwnColors()).Background();
    // Playing a recorded metafile comes first; direct drawing is the way out when none could be
    // made.
    if (const MetaFile metafile = CreateSymbolMetaFile(OwnColors()))
        return MetaFileToBitmap(metafile.get(), pixels, paper);
    return DrawingToBitmap(size, pixels, paper, GetDrawing(OwnColors()));
}

Variant CGlyphorCtrl::GetPicture() {
    // The picture is made anew at every call, in the form that PictureFormat asks for.
    UpdatePicture(PictureFormat);
    return Variant(Picture.GetPictureDispatch());
}

void CGlyphorCtrl::Refresh() {
    UpdatePicture(PictureForm::Metafile);
    InvalidateControl();
}

}  // namespace glyphor
