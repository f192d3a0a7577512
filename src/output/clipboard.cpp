/*
 * Puts the current symbol on the clipboard as a plain metafile, an enhanced one or both. A scope
 * object opens and empties the clipboard, the two copy methods add their formats while it lives,
 * and its destructor closes the clipboard again.
 */
#include "control/glyphor_ctrl.h"

namespace glyphor {
namespace {

enum ClipboardFormats : int16_t { kMetaFile, kEnhancedMetaFile, kBoth };

// Opens and empties the clipboard, and closes it in the end.
class EmptiedClipboard {
public:
    // The clipboard takes no data without an owner, so a control that has no window borrows one.
    explicit EmptiedClipboard(HWND window)
        : borrowed_(window ? nullptr
                           : CreateWindowW(L"STATIC", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr)),
          open_(OpenClipboard(window ? window : borrowed_.get())),
          emptied_(open_ && EmptyClipboard()) {}
    EmptiedClipboard(const EmptiedClipboard&) = delete;
    ~EmptiedClipboard() {
        if (open_) CloseClipboard();
    }

    explicit operator bool() const { return emptied_; }

private:
    // The order of these members matters: open_ needs the borrowed window, which is destroyed only
    // after the destructor's body has closed the clipboard.
    Owned<HWND, DestroyWindow> borrowed_;
    bool open_;
    bool emptied_;
};

}  // namespace

int16_t CGlyphorCtrl::QrImageCopy(int16_t enhancedSw) {
    if (!Encode()) {
        // Without a symbol the clipboard is still emptied, so an older picture cannot be pasted by
        // mistake.
        const EmptiedClipboard clipboard(Window());
        return 0;
    }
    // An unknown switch counts as success and leaves the clipboard untouched.
    if (!InRange(enhancedSw, kMetaFile, kBoth)) return ResultOfOutput(Status::Ok);

    const EmptiedClipboard clipboard(Window());
    if (!clipboard) return ResultOfOutput(Status::OutputFailed);
    // A format that was not asked for counts as done. With kBoth the plain copy is tried even when
    // the enhanced one has failed.
    const bool enhancedDone = enhancedSw == kMetaFile || CopyEnhMetaFileToClipboard();
    const bool plainDone = enhancedSw == kEnhancedMetaFile || CopyMetaFileToClipboard();
    return ResultOfOutput(enhancedDone && plainDone ? Status::Ok : Status::OutputFailed);
}

// What the clipboard has taken is the clipboard's to free.
bool CGlyphorCtrl::CopyMetaFileToClipboard() {
    MetaFile metafile = CreateSymbolMetaFile(OwnColors());
    if (!metafile) return false;
    STGMEDIUM medium{.tymed = TYMED_MFPICT,
                     .hMetaFilePict = MakeMetaFilePict(std::move(metafile), GetPictureSize().InHimetric(CellUnit))};
    if (medium.hMetaFilePict == nullptr) return false;
    const bool taken = SetClipboardData(CF_METAFILEPICT, medium.hMetaFilePict) != nullptr;
    // A refused handle is still ours; this frees the metafile along with the memory that describes
    // it.
    if (!taken) ReleaseStgMedium(&medium);
    return taken;
}

bool CGlyphorCtrl::CopyEnhMetaFileToClipboard() {
    EnhMetaFile metafile = CreateSymbolEnhMetaFile(OwnColors());
    // The wrapper lets go of the handle only after the clipboard has taken it, and otherwise
    // deletes it.
    return metafile && SetClipboardData(CF_ENHMETAFILE, metafile.get()) != nullptr && metafile.release() != nullptr;
}

}  // namespace glyphor
