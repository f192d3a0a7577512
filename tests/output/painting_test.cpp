/*
 * Draws the control's symbol by the ways a host can ask for it and measures where the ink lands.
 * Render supplies a device context or plays back a metafile or picture into an image, InkedArea
 * reduces that image to a rectangle, and Scan confirms that the symbol can still be read. The
 * pictures must keep their true size, 2540 dots to the inch unless CellUnit says otherwise,
 * whatever the target's mapping. The last part prints to a file and rebuilds the page from the
 * PostScript, which takes a printer.
 */
#include <gtest/gtest.h>

#include <regex>

#include "host/pictures.h"
#include "host/printer.h"
#include "support/reader.h"

namespace glyphor::test {
namespace {

// Right and bottom lie one past the last dark pixel. UnionRect ignores an empty rectangle, so the
// zeros at the start do not pull the area to the origin; an image without ink gives four zeros.
std::string InkedArea(const Image& image) {
    RECT area{};
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            const RECT pixel{x, y, x + 1, y + 1};
            if (image.IsDark(x, y)) UnionRect(&area, &area, &pixel);
        }
    }
    return testing::PrintToString(std::array{area.left, area.top, area.right, area.bottom});
}

HRESULT DrawView(const Control& control, HDC dc, const RECTL& bounds, const RECTL* window = nullptr) {
    return control.As<IViewObject>()->Draw(DVASPECT_CONTENT, -1, nullptr, nullptr, nullptr, dc, &bounds, window,
                                           nullptr, 0);
}

// Without a quiet zone it is 21 x 4 pixels a side at the screen's resolution.
const Settings kBareSymbol = {{"CellUnit", 96}, {"CellPitch", 4}, {"QuietZone", 0}};

TEST(Painting, HasTrueSizeInTheCornerOfItsBounds) {
    const Control control(kBareSymbol);
    const auto painted = [&](RECTL bounds, int zoom = 1) {
        return InkedArea(Render({200, 200}, [&](HDC dc) {
            // In the default mapping mode Windows ignores a viewport extent, so the mode has to
            // change first.
            SetMapMode(dc, MM_ANISOTROPIC);
            SetViewportExtEx(dc, zoom, zoom, nullptr);
            EXPECT_EQ(DrawView(control, dc, bounds), S_OK);
            SIZE restored{};
            GetViewportExtEx(dc, &restored);
            EXPECT_EQ(restored.cx, zoom);
        }));
    };
    // 84 pixels at 96 to the inch are 22.225 mm. Cut to 22.22 they come to 83.98 pixels, and so to
    // 83.
    EXPECT_EQ(painted({10, 20, 190, 190}), "{ 10, 20, 93, 103 }") << "22.22 mm, rounded down";
    EXPECT_EQ(painted({10, 20, 30, 40}), "{ 10, 20, 30, 40 }") << "cut, not fitted";
    // The zoom doubles the position of the corner, but the symbol remains 83 pixels wide: 103 -
    // 20.
    EXPECT_EQ(painted({10, 20, 90, 90}, 2), "{ 20, 40, 103, 123 }");
    control.Set("BackColor", 0);
    // With black behind it, the ink is the whole of the bounds and not just the symbol.
    EXPECT_EQ(painted({10, 20, 150, 160}), "{ 10, 20, 150, 160 }");
}

TEST(Painting, IntoAContainersMetafilesKeepsItsPlaceAndSize) {
    const Control control(kBareSymbol);
    SIZEL twoInches{5080, 5080};
    control.As<IOleObject>()->SetExtent(DVASPECT_CONTENT, &twoInches);

    // A page of four inches in twips, with the control an inch from its left and half an inch from its top.
    const RECTL page{0, 0, 5760, 5760};
    CMetaFileDC recorder;
    SetWindowExtEx(recorder, page.right, page.bottom, nullptr);
    // The bounds span 2880 twips, the two inches of the extent. The page goes along as the window,
    // because a Windows metafile being recorded cannot be asked for its mapping. On playback 384
    // pixels stand for four inches, so the symbol begins at 96 and 48 and has its full 84 pixels.
    ASSERT_EQ(DrawView(control, recorder, {1440, 720, 4320, 3600}, &page), S_OK);
    EXPECT_EQ(InkedArea(Render({384, 384}, recorder.Close().get())), "{ 96, 48, 180, 132 }");

    CEnhMetaFileDC enhanced(nullptr, {0, 0, 4 * kHimetricPerInch, 4 * kHimetricPerInch});
    ASSERT_EQ(DrawView(control, enhanced, {96, 48, 288, 240}), S_OK);
    EXPECT_EQ(InkedArea(Render({384, 384}, enhanced.Close().get())), "{ 96, 48, 180, 132 }");
}

TEST(Painting, ResetsTheStatusOfAnOutput) {
    const Control control;
    // Format 7 is unknown and leaves a status of -7, which the drawing after it has to clear.
    FileBytes(control, FileFormat(7));
    ViewImage(control);
    EXPECT_EQ(control.Status(), 0);
}

short TypeOf(IPicture& picture) {
    short type = 0;
    picture.get_Type(&type);
    return type;
}

ComPtr<IPicture> PictureOf(const Control& control) {
    return ObjectIn<IPicture>(control.Get("Picture"));
}

TEST(Picture, OutlivesLaterPicturesAndTheControl) {
    std::vector<ComPtr<IPicture>> pictures;
    for (const int form : {0, 1}) {
        // The first form yields a metafile and the second a bitmap. The control ends with each
        // pass of the loop, after its data have changed and another picture has been made, so the
        // pictures kept must own what they show.
        const Control control({{"CellPitch", 40}, {"QuietZone", 4}, {"MakeStatus", form}});
        pictures.push_back(PictureOf(control));
        control.Set("InputData", "later");
        PictureOf(control);
    }
    for (const auto& picture : pictures) EXPECT_EQ(Scan(Render({657, 657}, *picture.Get()), "QRCode"), "QRCODE");

    OLE_XSIZE_HIMETRIC width = 0;
    pictures[0]->get_Width(&width);
    EXPECT_EQ(TypeOf(*pictures[0].Get()), PICTYPE_METAFILE);
    // 29 modules of 40 dots, in hundredths of a millimetre.
    EXPECT_EQ(width, 1160);

    OLE_HANDLE handle = 0;
    BITMAP bitmap{};
    pictures[1]->get_Handle(&handle);
    // The handle still belongs to the picture, so it is read here and not deleted.
    GetObjectW(LongToHandle(handle), sizeof bitmap, &bitmap);
    EXPECT_EQ(bitmap.bmWidth, 657);
}

TEST(Picture, TooLargeForAWindowsMetafileIsStillRight) {
    // 31 modules of 1100 dots are 34100, more than the 16-bit coordinates of a Windows metafile
    // can hold. The picture changes to an enhanced one, but a request for CF_METAFILEPICT has no
    // such way out and fails.
    const Control control({{"CellPitch", 1100}});
    const ComPtr<IPicture> picture = PictureOf(control);
    EXPECT_EQ(TypeOf(*picture.Get()), PICTYPE_ENHMETAFILE);
    EXPECT_EQ(Scan(Render({155, 155}, *picture.Get()), "QRCode"), "QRCODE");
    EXPECT_EQ(Scan(ViewImage(control), "QRCode"), "QRCODE");
    EXPECT_EQ(Scan(HostDrawnImage(control), "QRCode"), "QRCODE");

    FORMATETC format{CF_METAFILEPICT, nullptr, DVASPECT_CONTENT, -1, TYMED_MFPICT};
    STGMEDIUM medium{};
    EXPECT_EQ(control.As<IDataObject>()->GetData(&format, &medium), VIEW_E_DRAW);
}

TEST(HostDrawing, PlacesThePictureInDots) {
    const Control control({{"CellPitch", 100}, {"QuietZone", 0}});
    const Image drawn = Render({300, 300}, [&](HDC dc) {
        EXPECT_EQ(control.Call("DrawQrImage", {Value::Handle(dc), 2540, 1270}), 21);
        EXPECT_EQ(GetMapMode(dc), MM_TEXT);
    });
    // 2540 and 1270 dots are 96 and 48 pixels here. The side of 2100 dots comes to 79.4 pixels and
    // is drawn as 79.
    EXPECT_EQ(InkedArea(drawn), "{ 96, 48, 175, 127 }");
    // A brush is a valid GDI handle but no device context, so the call has to fail and leave a
    // status.
    EXPECT_EQ(control.Call("DrawQrImage", {Value::Handle(GetStockObject(BLACK_BRUSH)), 0, 0}), 0);
    EXPECT_EQ(control.Status(), -5);
}

// Prints a page, and paints the rectangles that the PostScript driver made of it.
Image Printed(const std::function<void(HDC)>& draw) {
    const TemporaryFile file;
    const OwnedDC printer = DefaultPrinterDC();
    const DOCINFOW document{sizeof document, L"test", file.Path().c_str()};
    StartDocW(printer.get(), &document);
    StartPage(printer.get());
    draw(printer.get());
    EndPage(printer.get());
    EndDoc(printer.get());

    // The file is read after EndDoc, when the job has been handed over in full.
    const std::string postScript = file.Bytes();
    const std::regex black(
        R"((\d+) (\d+) moveto\s(\d+) 0 rlineto\s0 (\d+) rlineto\s.*\sclosepath\sgsave\s0.00 0.00 0.00 )");
    Image page(1400, 1100);
    // The groups are the left, top, width and height of a box, in the order Darken takes them. The
    // pattern ends in a colour of three zeros, so boxes of another colour are passed over.
    for (std::sregex_iterator box(postScript.begin(), postScript.end(), black), end; box != end; ++box) {
        page.Darken(std::stoi((*box)[1]), std::stoi((*box)[2]), std::stoi((*box)[3]), std::stoi((*box)[4]));
    }
    return page;
}

TEST(Printing, IsTrueToAPixel) {
    if (!HasPrinter()) GTEST_SKIP() << "needs the run with a printer";
    // At 600 pixels to the inch 127 dots are exactly 30 pixels, so 21 modules make 630 without
    // rounding, and both ways of drawing have to agree to the pixel.
    const Control control({{"CellPitch", 127}, {"QuietZone", 0}});
    const Image drawn = Printed([&](HDC dc) { control.Call("DrawQrImage", {Value::Handle(dc), 2540, 1270}); });
    const Image viewed = Printed([&](HDC dc) { DrawView(control, dc, {600, 300, 1300, 1000}); });
    for (const Image& page : {drawn, viewed}) {
        EXPECT_EQ(InkedArea(page), "{ 600, 300, 1230, 930 }");
        EXPECT_EQ(Scan(page, "QRCode"), "QRCODE");
    }
}

}  // namespace
}  // namespace glyphor::test
