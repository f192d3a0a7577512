/*
 * Sends one QR Code through the ways a picture can leave the control, namely files, host drawing,
 * data object and clipboard, and reads it back from each.
 */
#include <gtest/gtest.h>
#include "host/pictures.h"
#include "host/printer.h"
#include "support/reader.h"
using namespace glyphor::test;
TEST(S, A) {
    // Sets no data or code type, so the "QRCODE" expected below is the control's default symbol.
    Control c({{"CellUnit", 96}, {"CellPitch", 4}});
    // The enhanced metafile is left out where there is no printer.
    for (auto f : {kWmf, kEmf, kBmp, kPng, kTiff, kGif, kJpeg})
        if (f != kEmf || HasPrinter()) {
            EXPECT_EQ(Scan(FileImage(c, f), "QRCode"), "QRCODE") << f << " " << c.Status();
        }
    EXPECT_EQ(Scan(PictureImage(c), "QRCode"), "QRCODE");
    EXPECT_EQ(Scan(HostDrawnImage(c), "QRCode"), "QRCODE");
    EXPECT_EQ(Scan(ViewImage(c), "QRCode"), "QRCODE");
    EXPECT_EQ(Scan(DataObjectImage(c, CF_METAFILEPICT), "QRCode"), "QRCODE");
    EXPECT_EQ(Scan(DataObjectImage(c, CF_ENHMETAFILE), "QRCode"), "QRCODE");
    EXPECT_EQ(c.Call("QrImageCopy", {2}), 21);
    EXPECT_EQ(Scan(ClipboardImage(c, CF_METAFILEPICT), "QRCode"), "QRCODE");
    EXPECT_EQ(Scan(ClipboardImage(c, CF_ENHMETAFILE), "QRCode"), "QRCODE");
    c.Set("MakeStatus", 1);
    EXPECT_EQ(Scan(PictureImage(c), "QRCode"), "QRCODE");
}
