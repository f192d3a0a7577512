/*
 * Describes a property page as a table that ties a dialog control to a property, with its kind and
 * range. The order of the rows is the order of application, so sorting them by id would change
 * which property is set first. Rows without bounds, such as CellAdjust, take the defaults of
 * PageField. Some ranges are narrower than what the encoders take: TezraModel stops at 2 here,
 * while CTezragen::SetModel accepts 1 to 4.
 */
#include "ui/glyphor_prop_page.h"

#include "module/resources/resource.h"

namespace glyphor {
namespace {

using Kind = PageField::Kind;

// In the order in which they are applied, with the ids that property_page.rc gives them. The ranges are the page's
// own; the control then judges each value by its rules.
constexpr PageField kFields[] = {
    {1011, L"InputData", Kind::Text, 0, 8192},
    {201, L"ModelNo", Kind::Integer, 1, 3},
    {202, L"EccLevel", Kind::Integer, 0, 3},
    {1004, L"QuietZone", Kind::Integer, 0, 100},
    {203, L"Rotate", Kind::Integer, 0, 3},
    {1005, L"Divide1", Kind::Integer, 1, 99},
    {1006, L"Divide2", Kind::Integer, 1, 99},
    {1009, L"DivDraw", Kind::Integer, 0, 2},
    {1010, L"DivQZone", Kind::Integer, 0, 100},
    {1003, L"CellAdjust", Kind::Integer},
    {1000, L"CellPitch", Kind::Integer, 0, 10000},
    {1002, L"CellUnit", Kind::Integer, -2, 2540},
    {1007, L"ForeBColor", Kind::Unsigned, 0, UINT32_MAX},
    {1008, L"ForeWColor", Kind::Unsigned, 0, UINT32_MAX},
    {204, L"GapAdjust", Kind::Integer, 0, 1},
    {205, L"AutoRedraw", Kind::Integer, 0, 1},
    {206, L"BarHeight", Kind::Integer, 1, 1000},
    {210, L"ChkDigit", Kind::Integer, 0, 2},
    {1001, L"CodeType", Kind::Integer, 0, 21},
    {212, L"NwRatio", Kind::Real, 2.0, 3.0},
    {216, L"OptCODE128", Kind::Integer, 0, 2},
    {213, L"OptEANUPC", Kind::Integer, 0, 1},
    {214, L"OptITF", Kind::Integer, 0, 1},
    {215, L"OptSTF", Kind::Integer, 0, 1},
    {217, L"OptPLESSEY", Kind::Integer, 0, 2},
    {207, L"ChrDisplay", Kind::Integer, 0, 3},
    {208, L"QRversion", Kind::Integer, 0, 40},
    {209, L"DmxModel", Kind::Integer, 1, 2},
    {211, L"MaxiCodeMode", Kind::Integer, 1, 4},
    {218, L"PDF417Model", Kind::Integer, 1, 3},
    {220, L"PDF417Colum", Kind::Integer, 0, 30},
    {219, L"PDF417Ecc", Kind::Integer, 0, 9},
    {222, L"PDF417HWratio", Kind::Integer, 1, 7},
    {221, L"PDF417Row", Kind::Integer, 0, 90},
    {223, L"PDF417XYratio", Kind::Integer, 1, 10},
    {224, L"BarChrGap", Kind::Integer, 1, 10},
    {225, L"Mirror", Kind::Integer, 0, 1},
    {226, L"MbcsID", Kind::Integer},
    {227, L"CompositeModel", Kind::Integer, 1, 25},
    {228, L"RssModel", Kind::Integer, 1, 7},
    {229, L"RssHeight", Kind::Integer, 1, 100},
    {230, L"RssExpColum", Kind::Integer, 1, 20},
    {231, L"TezraModel", Kind::Integer, 1, 2},
    {232, L"TezraCompress", Kind::Integer, 0, 1},
    {233, L"AtMark", Kind::Integer, 0, 1},
    {1019, L"FontName", Kind::Text, 0, 64},
    {1017, L"FontSize", Kind::Integer},
    {1018, L"FontProperty", Kind::Integer},
    {1013, L"DspWideSel", Kind::Integer, 0, 1},
    {1012, L"DspStrWidth", Kind::Integer},
    {1014, L"DspStrSrc", Kind::Integer, 0, 2},
    {1016, L"DspPString", Kind::Text, 0, 1024},
    {1015, L"Dsp2dStr", Kind::Integer, 0, 1},
    {1020, L"EscapeStr", Kind::Integer, 0, 1},
};

}  // namespace

// The class has no code for single fields: the base class works from the dialog template, the
// caption and the table. kFields has static storage, so it outlives any page that refers to it. A
// field is added as a row in kFields, whose id must match a control in the dialog resource.
CGlyphorPropPage::CGlyphorPropPage() : COlePropertyPage(IDD_PROPERTY_PAGE, IDS_PAGE_CAPTION, kFields) {}

}  // namespace glyphor
