/*
 * Lists ways in which a host can get a symbol out of the control, each as an Output that can be
 * run with a control and a placement. Small factories build the entries: HostDrawing and View pair
 * a call with a drawing surface, while Data, Picture and File take a format. Picture and File also
 * estimate the pixels, from which IsAffordable decides; the other entries keep the default of 0.
 * PaintWindow is not in the list and needs a container as well.
 */
#include "stress/outputs.h"

#include "host/pictures.h"
#include "host/stores.h"

namespace glyphor::test {
namespace {

using Drawing = std::function<void(HDC)>;
using Surface = void (*)(const Drawing&);

// Sizes come as rounded millimetres, so only those clearly beyond a limit count as such.
constexpr double kMargin = 1.01;

double Inches(const Control& control, std::string_view size) {
    return control.Real(size) / 25.4;
}

void OnBitmap(const Drawing& draw) {
    Render({200, 200}, draw);
}

void OnMetaFile(const Drawing& draw) {
    draw(CMetaFileDC());
}

void OnEnhMetaFile(const Drawing& draw) {
    // The bounds are in hundredths of a millimetre, so this is 50 mm each way.
    draw(CEnhMetaFileDC(nullptr, {0, 0, 5'000, 5'000}));
}

Output HostDrawing(const std::string& where, Surface surface) {
    // The outer lambda copies what it needs, since the Output outlives this call. The inner one
    // refers to the arguments of the running call.
    return {"DrawQrImage on " + where, [=](const Control& control, const Placement& at) {
                surface([&](HDC dc) {
                    control.Call("DrawQrImage", {Value::Handle(dc), int(at.corner.x), int(at.corner.y)});
                });
            }};
}

Output View(const std::string& where, Surface surface) {
    return {"IViewObject::Draw on " + where, [=](const Control& control, const Placement& at) {
                // The far corner is that of the surface, not the near corner plus a size: a symbol
                // placed at 50, 50 on 200 by 200 gets 150 each way.
                const RECTL bounds{at.corner.x, at.corner.y, at.size.cx, at.size.cy};
                surface([&](HDC dc) {
                    Require(control.As<IViewObject>()->Draw(DVASPECT_CONTENT, -1, nullptr, nullptr, nullptr, dc,
                                                            &bounds, nullptr, nullptr, 0),
                            "Draw");
                });
            }};
}

Output Data(CLIPFORMAT format) {
    return {"GetData in format " + std::to_string(format), [=](const Control& control, const Placement&) {
                FORMATETC wanted{format, nullptr, DVASPECT_CONTENT, -1, TYMED_MFPICT | TYMED_ENHMF};
                STGMEDIUM medium{};
                // GetData may choose either medium, and the caller owns what comes back. On
                // failure Require throws before the release.
                Require(control.As<IDataObject>()->GetData(&wanted, &medium), "GetData");
                ReleaseStgMedium(&medium);
            }};
}

Output Picture(int form) {
    const auto take = [=](const Control& control, const Placement&) {
        // The form must be set before the picture is asked for, and it stays set on the control
        // afterwards.
        control.Set("MakeStatus", form);
        control.Get("Picture");
    };
    const auto pixels = [=](const Control& control) {
        // At 1440 pixels to the inch, a symbol one inch square has 2,073,600 pixels, just too many
        // for IsAffordable.
        const double area = Inches(control, "ImageWidth") * Inches(control, "ImageHeight") * 1440 * 1440;
        return form == 0 || area > kMargin * (1 << 27) ? 0 : area;  // a metafile stands in for a larger one
    };
    return {"Picture in form " + std::to_string(form), take, pixels};
}

Output File(FileFormat format) {
    const auto take = [=](const Control& control, const Placement&) { FileBytes(control, format); };
    const auto pixels = [=](const Control& control) {
        const double width = Inches(control, "ImageWidth") * control.Number("CellUnit");
        const double height = Inches(control, "ImageHeight") * control.Number("CellUnit");
        const bool refused =
            std::max(width, height) > kMargin * UINT16_MAX || (format >= kGif && width * height > kMargin * (1 << 29));
        // A size beyond the limits counts as 0 pixels, as do the metafile formats, which must sort
        // below kBmp.
        return format < kBmp || refused ? 0 : width * height;
    };
    return {"a file in format " + std::to_string(format), take, pixels};
}

}  // namespace

const std::vector<Output>& EveryOutput() {
    static const std::vector<Output> kOutputs = {
        HostDrawing("a bitmap", OnBitmap),
        HostDrawing("a metafile", OnMetaFile),
        HostDrawing("an enhanced metafile", OnEnhMetaFile),
        View("a bitmap", OnBitmap),
        View("a metafile", OnMetaFile),
        View("an enhanced metafile", OnEnhMetaFile),
        Data(CF_METAFILEPICT),
        Data(CF_ENHMETAFILE),
        Picture(0),
        Picture(1),
        File(kWmf),
        File(kEmf),
        File(kBmp),
        File(kPng),
        File(kTiff),
        File(kGif),
        File(kJpeg),
        {"QrImageCopy", [](const Control& control, const Placement&) { control.Call("QrImageCopy", {2}); }},
        {"Refresh", [](const Control& control, const Placement&) { control.Call("Refresh"); }},
        {"ImageData", [](const Control& control, const Placement&) { control.Get("ImageData"); }},
        {"a saved stream", [](const Control& control, const Placement&) { SaveToBytes(control); }},
        {"a saved bag", [](const Control& control, const Placement&) { SaveToBag(control); }},
    };
    return kOutputs;
}

void PaintWindow(const Control& control, Container& container) {
    // The control must be active in the window before the redraw, which paints child windows too
    // and returns only when that is done.
    Require(control.As<IOleObject>()->DoVerb(OLEIVERB_INPLACEACTIVATE, nullptr, &container, 0, container.Window(),
                                             &Container::kPosition),
            "DoVerb");
    RedrawWindow(container.Window(), nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    container.TakeCalls();
}

}  // namespace glyphor::test
