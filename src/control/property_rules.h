/*
 * Sets the limits for property values, what replaces a value outside them, and which error reports
 * it. A write is checked against a Range; a refused value either raises its PropertyError or gives
 * way to the Fallback, and an Effect then says whether to encode or redraw. A LookRule keeps a
 * range and its fallback together, because stored values skip the setters and must be brought into
 * range when they are drawn.
 */
#pragma once

#include <cstdint>

#include "module/resources/resource.h"

namespace glyphor {

// Both ends belong to the range. With only the first given, as in {0}, the upper end is the
// largest int16_t, so only negative values are refused.
struct Range {
    int least;
    int most = INT16_MAX;

    constexpr bool Holds(int value) const { return least <= value && value <= most; }
};

// What is stored in place of a refused value when ThrowError is off.
struct Fallback {
    int16_t value;
};

// What follows a write. Encoding includes redrawing.
enum class Effect { Redraw, RedrawIfChanged, Encode, EncodeIfChanged };

// The rules that both a setter and the drawing of an unchecked stored value go by.
struct LookRule {
    Range range;
    Fallback fallback;

    // kRotateRule keeps 3 but turns 4 or -1 into 0. Nothing checks that a fallback lies within its
    // own range; in the rules below each one does, so the result is always in range.
    constexpr int16_t Applied(int16_t value) const { return range.Holds(value) ? value : fallback.value; }
};

// A fallback is not the default of a property that was never stored: RssHeight then starts at 33
// and DivQZone at 3, but a refused value becomes 1 in both.
constexpr LookRule kQuietZoneRule{{0}, {0}};
constexpr LookRule kRotateRule{{0, 3}, {0}};
constexpr LookRule kBarHeightRule{{1, 1000}, {15}};
constexpr LookRule kRssHeightRule{{1, 100}, {1}};
constexpr LookRule kDivDrawRule{{0, 2}, {0}};
constexpr LookRule kDivQZoneRule{{0}, {1}};

constexpr int kPointsPerInch = 72;

constexpr float kDefaultNwRatio = 2.5F;
// Range does not fit here, as it compares whole numbers: 3.4 would be cut to 3 and pass. A NaN
// fails both comparisons and is refused.
constexpr bool IsNwRatio(float ratio) {
    return 2 <= ratio && ratio <= 3;
}

// The Automation error that a refused value raises when ThrowError is on.
struct PropertyError {
    uint16_t number;
    unsigned messageId;
};

// A struct serves as the scope, so an error can bear the name of its property. The numbers run
// from 1000 to 1035 without a gap and are visible to hosts, whose scripts may test them; a new
// error takes the next number and existing ones stay.
struct Error {
    static constexpr PropertyError CellPitch{1000, IDS_ERROR_CELL_PITCH};
    static constexpr PropertyError ModelNo{1001, IDS_ERROR_MODEL_NO};
    static constexpr PropertyError CellAdjust{1002, IDS_ERROR_CELL_ADJUST};
    static constexpr PropertyError QuietZone{1003, IDS_ERROR_QUIET_ZONE};
    static constexpr PropertyError Rotate{1004, IDS_ERROR_ROTATE};
    static constexpr PropertyError EccLevel{1005, IDS_ERROR_ECC_LEVEL};
    static constexpr PropertyError Divide{1006, IDS_ERROR_DIVIDE};
    static constexpr PropertyError MicroQrDivide{1007, IDS_ERROR_MICRO_QR_DIVIDE};
    static constexpr PropertyError CellUnit{1008, IDS_ERROR_CELL_UNIT};
    static constexpr PropertyError BarHeight{1009, IDS_ERROR_BAR_HEIGHT};
    static constexpr PropertyError ChrDisplay{1010, IDS_ERROR_CHR_DISPLAY};
    static constexpr PropertyError ChkDigit{1011, IDS_ERROR_CHK_DIGIT};
    static constexpr PropertyError CodeType{1012, IDS_ERROR_CODE_TYPE};
    static constexpr PropertyError NwRatio{1013, IDS_ERROR_NW_RATIO};
    static constexpr PropertyError OptEanUpc{1014, IDS_ERROR_OPT_EAN_UPC};
    static constexpr PropertyError OptItf{1015, IDS_ERROR_OPT_ITF};
    static constexpr PropertyError OptStf{1016, IDS_ERROR_OPT_STF};
    static constexpr PropertyError OptCode128{1017, IDS_ERROR_OPT_CODE128};
    static constexpr PropertyError OptPlessey{1018, IDS_ERROR_OPT_PLESSEY};
    static constexpr PropertyError QrVersion{1019, IDS_ERROR_QR_VERSION};
    static constexpr PropertyError Pdf417Ecc{1020, IDS_ERROR_PDF417_ECC};
    static constexpr PropertyError Pdf417Colum{1021, IDS_ERROR_PDF417_COLUM};
    static constexpr PropertyError Pdf417Row{1022, IDS_ERROR_PDF417_ROW};
    static constexpr PropertyError Pdf417XyRatio{1023, IDS_ERROR_PDF417_XY_RATIO};
    static constexpr PropertyError Pdf417HwRatio{1024, IDS_ERROR_PDF417_HW_RATIO};
    static constexpr PropertyError MaxiCodeMode{1025, IDS_ERROR_MAXI_CODE_MODE};
    static constexpr PropertyError Pdf417Model{1026, IDS_ERROR_PDF417_MODEL};
    static constexpr PropertyError DmxModel{1027, IDS_ERROR_DMX_MODEL};
    static constexpr PropertyError BarChrGap{1028, IDS_ERROR_BAR_CHR_GAP};
    static constexpr PropertyError DivDraw{1029, IDS_ERROR_DIV_DRAW};
    static constexpr PropertyError RssExpColum{1030, IDS_ERROR_RSS_EXP_COLUM};
    static constexpr PropertyError RssModel{1031, IDS_ERROR_RSS_MODEL};
    static constexpr PropertyError RssHeight{1032, IDS_ERROR_RSS_HEIGHT};
    static constexpr PropertyError CompositeModel{1033, IDS_ERROR_COMPOSITE_MODEL};
    static constexpr PropertyError TezraModel{1034, IDS_ERROR_TEZRA_MODEL};
    static constexpr PropertyError AztecModel{1035, IDS_ERROR_AZTEC_MODEL};
};

}  // namespace glyphor
