/*
 * Wraps an image handle in an OLE picture object. The public methods describe their kind of image
 * in a PICTDESC, and Create makes the picture and hands the handle over to it.
 */
#include "framework/picture_holder.h"

namespace glyphor {

template <class Image>
void CPictureHolder::Create(PICTDESC description, Image image) {
    description.cbSizeofstruct = sizeof description;
    if (!image) description.picType = PICTYPE_NONE;
    // The old picture is released first, so a failed creation leaves the holder empty.
    auto** picture = reinterpret_cast<void**>(picture_.ReleaseAndGetAddressOf());
    Check(OleCreatePictureIndirect(&description, IID_IPictureDisp, TRUE, picture));
    // The TRUE above made the picture the handle's owner. Had Check thrown, `image` would still
    // own the handle and free it.
    static_cast<void>(image.release());
}

void CPictureHolder::CreateEmpty() {
    CreateFromBitmap(nullptr);
}

void CPictureHolder::CreateFromMetafile(MetaFile metafile, SIZE himetric) {
    const PICTDESC description{.picType = PICTYPE_METAFILE, .wmf = {metafile.get(), himetric.cx, himetric.cy}};
    Create(description, std::move(metafile));
}

void CPictureHolder::CreateFromEnhMetafile(EnhMetaFile metafile) {
    const PICTDESC description{.picType = PICTYPE_ENHMETAFILE, .emf = {metafile.get()}};
    Create(description, std::move(metafile));
}

void CPictureHolder::CreateFromBitmap(CBitmap bitmap) {
    const PICTDESC description{.picType = PICTYPE_BITMAP, .bmp = {bitmap.get(), nullptr}};
    Create(description, std::move(bitmap));
}

}  // namespace glyphor
