#pragma once

#include <cstdint>
#include <string>

namespace glyphor {

// The values of CodeType.
enum CodeTypes : int16_t {
    kQrCode,
    kEan13,
    kEan8,
    kUpcA,
    kUpcE,
    kCodabar,
    kItf,
    kStf,
    kCode39,
    kCode93,
    kCode128,
    kEan128,
    kMsi,
    kCode11,
    kPlessey,
    kMaxiCode,
    kPdf417,
    kDataMatrix,
    kComposite,
    kDataBar,
    kTezra,
    kAztec,  // accepted and stored, but there is no encoder
};

// The values of ModelNo.
enum QrModels : int16_t { kQrModel1 = 1, kQrModel2, kMicroQr, kGs1Qr };

// The values of ChrDisplay.
enum TextDisplays : int16_t { kNoText, kProportionalText, kThreeMillimetreText, kUserFontText };

// What a host can set or store. A stored value is loaded unchecked, so any of these may be out of its range.
// The defaults are in persistence.cpp.
struct GlyphorProperties {
    // The data
    std::string InputData;  // may hold zero bytes
    int16_t TextOrBinary = 0;
    int16_t EscapeStr = 0;
    int16_t AtMark = 0;
    int16_t MbcsID = 0;
    int16_t CodeType = 0;

    // Series
    int16_t Divide1 = 0;
    int16_t Divide2 = 0;
    int16_t DivDraw = 0;
    int16_t DivQZone = 0;

    // Matrix and stacked codes
    int16_t ModelNo = 0;
    int16_t EccLevel = 0;
    int16_t QRversion = 0;
    int16_t TezraModel = 0;
    int16_t TezraCompress = 0;
    int16_t DmxModel = 0;
    int16_t MaxiCodeMode = 0;
    int16_t AztecModel = 0;
    int16_t PDF417Model = 0;
    int16_t PDF417Ecc = 0;
    int16_t PDF417Colum = 0;
    int16_t PDF417Row = 0;
    int16_t PDF417XYratio = 0;
    int16_t PDF417HWratio = 0;

    // Linear codes, DataBar and composites
    int16_t ChkDigit = 0;
    int16_t BarChrGap = 0;
    int16_t OptEANUPC = 0;
    int16_t OptITF = 0;
    int16_t OptSTF = 0;
    int16_t OptCODE128 = 0;
    int16_t OptPLESSEY = 0;
    int16_t RssModel = 0;
    int16_t RssExpColum = 0;
    int16_t CompositeModel = 0;

    // The look
    int16_t CellPitch = 0;
    int16_t CellAdjust = 0;
    int16_t CellUnit = 0;  // the exception: always 1 to 2540 once loaded
    int16_t QuietZone = 0;
    int16_t Rotate = 0;
    int16_t Mirror = 0;
    int16_t GapAdjust = 0;
    int16_t BarHeight = 0;
    int16_t RssHeight = 0;
    float NwRatio = 0;
    int32_t ForeBColor = 0;
    int32_t ForeWColor = 0;
    int32_t ColorMode = 0;  // only ever loaded

    // The human-readable text
    int16_t ChrDisplay = 0;
    std::string FontName;
    int16_t FontSize = 0;
    int16_t FontProperty = 0;
    int16_t DspWideSel = 0;
    int16_t DspStrWidth = 0;
    int16_t DspStrSrc = 0;
    std::string DspPString;
    int16_t Dsp2dStr = 0;

    // Behaviour
    int16_t AutoRedraw = 0;
    int16_t ThrowError = 0;

    // Stored, and nothing more
    int32_t CellForm = 0;
    int32_t Stretch = 0;
};

}  // namespace glyphor
