#pragma once

#include <string>

#include "output/bitmap.h"

// Each returns whether the whole file was written.

namespace glyphor {

bool SaveBitmapAsBmp(const std::wstring& path, const MonochromeBitmap& bitmap);
bool SaveBitmapAsPng(const std::wstring& path, const MonochromeBitmap& bitmap);
bool SaveBitmapAsTiff(const std::wstring& path, const MonochromeBitmap& bitmap, int dotsPerInch);

// Through the system's encoders, in gdiplus_formats.cpp.
bool SaveBitmapAsGif(const std::wstring& path, const MonochromeBitmap& bitmap);
bool SaveBitmapAsJpeg(const std::wstring& path, const MonochromeBitmap& bitmap);

}  // namespace glyphor
