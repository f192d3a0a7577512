#pragma once

#include <windows.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <type_traits>

namespace glyphor {

template <auto Delete>
struct HandleDeleter {
    void operator()(auto handle) const { Delete(handle); }
};

template <class Handle, auto Delete>
using Owned = std::unique_ptr<std::remove_pointer_t<Handle>, HandleDeleter<Delete>>;

using CPen = Owned<HPEN, DeleteObject>;
using CBrush = Owned<HBRUSH, DeleteObject>;
using CFont = Owned<HFONT, DeleteObject>;
using CBitmap = Owned<HBITMAP, DeleteObject>;
using MetaFile = Owned<HMETAFILE, DeleteMetaFile>;
using EnhMetaFile = Owned<HENHMETAFILE, DeleteEnhMetaFile>;
using OwnedDC = Owned<HDC, DeleteDC>;

constexpr int kHimetricPerInch = 2540;  // OLE measures in 0.01 mm

// The farthest that GDI's coordinates reach.
constexpr int64_t kGdiReach = (1 << 27) - 1;

constexpr int ToGdi(int64_t length) {
    return int(std::clamp(length, -kGdiReach, kGdiReach));
}

// A device context to draw on, and the one that answers questions for it: a Windows metafile answers none.
// Owns neither.
class CDC {
public:
    explicit CDC(HDC output) : CDC(output, output) {}
    CDC(HDC output, HDC attribute) : output_(output), attribute_(attribute) {}

    operator HDC() const { return output_; }
    HDC Attribute() const { return attribute_; }

    SIZE DotsPerInch() const { return {GetDeviceCaps(attribute_, LOGPIXELSX), GetDeviceCaps(attribute_, LOGPIXELSY)}; }

private:
    HDC output_;
    HDC attribute_;
};

// Selects a pen, brush, font or bitmap, and puts the previous one back. Declare it after the object it selects.
class Selection {
public:
    Selection(HDC dc, HGDIOBJ object);
    Selection(const Selection&) = delete;
    ~Selection();

private:
    HDC dc_;
    HGDIOBJ previous_;
};

// Undoes every change of mapping, clipping, colour and mode made during its life.
class SavedState {
public:
    explicit SavedState(HDC dc) : dc_(dc) { SaveDC(dc); }
    SavedState(const SavedState&) = delete;
    ~SavedState() { RestoreDC(dc_, -1); }

private:
    HDC dc_;
};

// Records a Windows metafile in memory.
class CMetaFileDC {
public:
    CMetaFileDC() : dc_(CreateMetaFileW(nullptr)) {}
    CMetaFileDC(const CMetaFileDC&) = delete;
    ~CMetaFileDC() { Close(); }

    operator HDC() const { return dc_; }
    MetaFile Close();

private:
    HDC dc_;
};

// Records an enhanced metafile in memory. Its frame is in 0.01 mm.
class CEnhMetaFileDC {
public:
    CEnhMetaFileDC(HDC reference, const RECT& frame, const wchar_t* description = nullptr)
        : dc_(CreateEnhMetaFileW(reference, nullptr, &frame, description)) {}
    CEnhMetaFileDC(const CEnhMetaFileDC&) = delete;
    ~CEnhMetaFileDC() { Close(); }

    operator HDC() const { return dc_; }
    EnhMetaFile Close();

private:
    HDC dc_;
};

// For asking about the screen; empty of pixels.
OwnedDC ScreenCompatibleDC();

// Empty when there is no default printer.
OwnedDC DefaultPrinterDC();

// The pixels that an enhanced metafile against `reference` must cover to fill a frame of `himetric`, counted in
// `parts` to the pixel.
SIZE PixelsInFrame(HDC reference, SIZE himetric, int parts = 1);

void FillSolid(HDC dc, const RECT& area, COLORREF color);

// The METAFILEPICT block of the clipboard and of data objects, owning the metafile. Null without memory.
HGLOBAL MakeMetaFilePict(MetaFile metafile, SIZE himetric);

}  // namespace glyphor
