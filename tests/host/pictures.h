#pragma once

#include <functional>
#include <string>

#include "framework/gdi.h"
#include "host/control.h"
#include "support/image.h"

// Every way out of the control, ending in an Image for the reader. The system decodes and plays; nothing here does.

namespace glyphor::test {

enum FileFormat { kWmf, kEmf, kBmp, kPng, kTiff, kGif, kJpeg };

// A file name of this thread's own, whose file is deleted in the end.
class TemporaryFile {
public:
    explicit TemporaryFile(std::wstring_view ending = L".tmp");
    TemporaryFile(const TemporaryFile&) = delete;
    ~TemporaryFile() { DeleteFileW(path_.c_str()); }

    const std::wstring& Path() const { return path_; }
    bool Exists() const { return GetFileAttributesW(path_.c_str()) != INVALID_FILE_ATTRIBUTES; }
    std::string Bytes() const;

private:
    std::wstring path_;
};

// While one lives, the pictures drawn below have white of this many pixels on every side, where whatever strays beyond
// its frame shows. Raster files are decoded as they are.
class SurroundingMargin {
public:
    explicit SurroundingMargin(int pixels);
    SurroundingMargin(const SurroundingMargin&) = delete;
    ~SurroundingMargin();

private:
    int before_;
};

// What `draw` leaves on a white bitmap of the screen's resolution.
Image Render(SIZE pixels, const std::function<void(HDC)>& draw);
Image Render(SIZE pixels, HMETAFILE metafile);
Image Render(SIZE pixels, HENHMETAFILE metafile);
Image Render(SIZE pixels, IPicture& picture);
Image RenderMetaFilePict(SIZE pixels, HGLOBAL block);

Image DecodeRaster(std::string_view fileBytes);

// The picture's size by ImageWidth and ImageHeight, at that resolution or else at a pixel to the dot.
SIZE PixelsOf(const Control& control, int perInch = 0);

// These are empty when the control makes nothing. Metafiles are played at a pixel to the dot.
std::string FileBytes(const Control& control, FileFormat format);
Image FileImage(const Control& control, FileFormat format = kBmp);
Image ClipboardImage(const Control& control, UINT clipboardFormat);  // of what is there already
Image PictureImage(const Control& control);

// These are at the screen's resolution; with a CellUnit of 96 that is a pixel to the dot.
Image HostDrawnImage(const Control& control);
Image ViewImage(const Control& control);

// Gives the control the extent of its picture first.
Image DataObjectImage(const Control& control, CLIPFORMAT format);

}  // namespace glyphor::test
