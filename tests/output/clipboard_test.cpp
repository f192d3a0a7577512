/*
 * Checks what QrImageCopy leaves on the clipboard for its choices of format, and how it reports
 * failure. Reading the image back by scanning shows which copy it came from.
 */
#include <gtest/gtest.h>

#include "host/container.h"
#include "host/pictures.h"
#include "support/reader.h"

namespace glyphor::test {
namespace {

// What was put there, in its order; the system offers the other metafile format by itself.
UINT FirstFormat() {
    // Gives 0 for an empty clipboard, which is how the tests see that a failed copy left nothing.
    OpenClipboard(nullptr);
    const UINT format = EnumClipboardFormats(0);
    CloseClipboard();
    return format;
}

TEST(Clipboard, TakesTheFormatsAskedFor) {
    const Control control({{"CellUnit", 600}, {"CellPitch", 4}, {"QuietZone", 4}});
    for (const auto& [choice, first] : {std::pair(0, CF_METAFILEPICT), {1, CF_ENHMETAFILE}, {2, CF_ENHMETAFILE}}) {
        // The data is the choice itself, so a picture left from the round before would scan as the
        // wrong digit.
        control.Set("InputData", choice);
        EXPECT_EQ(control.Call("QrImageCopy", {choice}), 21);
        EXPECT_EQ(FirstFormat(), UINT(first));
        EXPECT_EQ(Scan(ClipboardImage(control, first), "QRCode"), std::to_string(choice));
    }
    OpenClipboard(nullptr);
    const HANDLE block = GetClipboardData(CF_METAFILEPICT);
    // Hundredths of a millimetre: 21 modules and two margins of 4 make 29 cells, and 29 * 4 / 600
    // inch is 4.91 mm.
    EXPECT_EQ(static_cast<const METAFILEPICT*>(GlobalLock(block))->xExt, 491);
    GlobalUnlock(block);
    CloseClipboard();

    control.Set("InputData", "not copied");
    EXPECT_EQ(control.Call("QrImageCopy", {3}), 21);
    EXPECT_EQ(Scan(ClipboardImage(control, CF_METAFILEPICT), "QRCode"), "2");
    // A QR Code holds at most 2953 bytes, so this cannot be encoded.
    control.Set("InputData", std::string(3000, 'x'));
    EXPECT_EQ(control.Call("QrImageCopy", {0}), 0);
    EXPECT_EQ(FirstFormat(), 0u);
}

TEST(Clipboard, TakesOnlyTheEnhancedFormOfAVeryLargePicture) {
    // With margins of 5 the symbol is 31 cells wide, and 31 * 1100 = 34100 exceeds the 32767 of
    // 16-bit coordinates.
    const Control control({{"CellPitch", 1100}});
    for (const auto& [choice, result, first] : {std::tuple(0, 0, 0), {1, 21, CF_ENHMETAFILE}, {2, 0, CF_ENHMETAFILE}}) {
        EXPECT_EQ(control.Call("QrImageCopy", {choice}), result);
        EXPECT_EQ(control.Status(), result == 0 ? -5 : 0);
        EXPECT_EQ(FirstFormat(), UINT(first));
    }
    OpenClipboard(nullptr);
    EXPECT_EQ(Scan(Render({155, 155}, HENHMETAFILE(GetClipboardData(CF_ENHMETAFILE))), "QRCode"), "QRCODE");
    CloseClipboard();
}

TEST(Clipboard, HeldByAnotherWindowIsAFailure) {
    const Control control;
    const TopWindow other({10, 10});
    ASSERT_TRUE(OpenClipboard(other));
    EXPECT_EQ(control.Call("QrImageCopy", {2}), 0);
    EXPECT_EQ(control.Status(), -5);
    CloseClipboard();
}

}  // namespace
}  // namespace glyphor::test
