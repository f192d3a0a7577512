#pragma once

#include "framework/com.h"
#include "framework/gdi.h"

namespace glyphor {

// Holds an OLE picture object. Each object owns its image, so it stays whole for as long as a host keeps it.
// Given no image, it holds an empty picture.
class CPictureHolder {
public:
    void CreateEmpty();
    void CreateFromMetafile(MetaFile metafile, SIZE himetric);
    void CreateFromEnhMetafile(EnhMetaFile metafile);
    void CreateFromBitmap(CBitmap bitmap);

    IPictureDisp* GetPictureDispatch() const { return picture_.Get(); }
    void SetPictureDispatch(IPictureDisp* picture) { picture_ = picture; }

private:
    template <class Image>
    void Create(PICTDESC description, Image image);

    ComPtr<IPictureDisp> picture_;
};

}  // namespace glyphor
