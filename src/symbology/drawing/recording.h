#pragma once

#include <functional>

#include "symbology/drawing/geometry.h"

namespace glyphor {

using Drawing = std::function<void(CDC&)>;

// A Windows metafile has 16-bit coordinates, and wraps larger ones without any error.
constexpr Dots kMetaFileReach = INT16_MAX;

// Prepares a device context for a renderer: the picture fills the viewport, which is the caller's to set.
void MapPicture(HDC dc, Extent picture);
void MapPicture(HDC dc, Extent picture, SIZE viewport);

// Both are empty when the picture is too large for them. Text is measured on `reference`.
MetaFile RecordMetaFile(HDC reference, Extent picture, const Drawing& draw);
EnhMetaFile RecordEnhMetaFile(HDC reference, Extent picture, int cellUnit, const Drawing& draw,
                              const wchar_t* description = nullptr);

}  // namespace glyphor
