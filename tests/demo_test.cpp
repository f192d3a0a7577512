// The README's first command, as a user runs it. libpng judges the file.

#include <gtest/gtest.h>
#include <png.h>

#include <cstdlib>
#include <filesystem>

#include "support/reader.h"

namespace glyphor::test {
namespace {

// Deleting the file first means that one found afterwards was made by this run. Single quotes
// protect spaces, double quotes and ampersands from the shell, so neither argument may contain a
// single quote itself.
bool RunDemo(const std::string& text, const std::string& file) {
    std::filesystem::remove(file);
    return std::system(("'" DEMO_SCRIPT "' '" + text + "' '" + file + "'").c_str()) == 0;
}

Image ReadPng(const char* file) {
    png_image png{.version = PNG_IMAGE_VERSION};
    if (png_image_begin_read_from_file(&png, file) == 0) return {};
    Image image(int(png.width), int(png.height));
    png.format = PNG_FORMAT_GRAY;
    // A mere warning from libpng also counts as failure and yields an empty image.
    const bool clean =
        png_image_finish_read(&png, nullptr, image.pixels.data(), 0, nullptr) && png.warning_or_error == 0;
    return clean ? image : Image();
}

TEST(Demo, WritesAPngThatScans) {
    ASSERT_TRUE(RunDemo("/some \"text\" & caf\xC3\xA9", "the demo.png"));
    EXPECT_EQ(Scan(ReadPng("the demo.png"), "QRCode"), "/some \"text\" & caf\xE9");
}

TEST(Demo, FailsWhenNoFileIsMade) {
    // The largest QR symbol holds 2953 bytes, so 3000 cannot be encoded.
    EXPECT_FALSE(RunDemo(std::string(3000, 'a'), "too-long.png"));
    EXPECT_FALSE(std::filesystem::exists("too-long.png"));
}

}  // namespace
}  // namespace glyphor::test
