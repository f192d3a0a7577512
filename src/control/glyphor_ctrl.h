/*
 * Declares the control's state and the steps that its source files share. A setter checks and
 * stores a property, then redraws or encodes as the property's Effect requires. Encoding picks an
 * adapter by CodeType, which fills Symbol and SizeWord and, for the codes with text, DispString;
 * the output members work from these. The property values themselves are inherited from
 * GlyphorProperties.
 */
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "control/properties.h"
#include "control/property_rules.h"
#include "framework/ole_control.h"
#include "symbology/common/hri_text.h"
#include "symbology/common/status.h"
#include "symbology/drawing/matrix_drawing.h"
#include "symbology/drawing/recording.h"
#include "symbology/drawing/symbol_draw_record.h"
#include "symbology/linear/linear_encoder.h"
#include "symbology/pdf417/pdf417_encoder.h"

namespace glyphor {

// The barcode control. Its properties go through Encode into the symbol block, and from there to every output.
// Each group of members names the file it is in.
class CGlyphorCtrl final : public COleControl, public GlyphorProperties {
public:
    // One description serves all instances; the constructor hands it to COleControl.
    static const ControlClass kClass;

    CGlyphorCtrl() : COleControl(kClass) {}

private:
    // These are nested so that they can reach the private members. They are incomplete here, so a
    // file that calls GetRenderer, which returns one by value, needs the full definition first.
    struct PropertyTable;
    struct PersistedKeys;
    struct Renderer;
    enum class PictureForm { Metafile, Bitmap };
    // NotYet asks for a lookup; the other two are its outcomes.
    enum class PrinterLookup { NotYet, NoPrinter, Held };

    // control/glyphor_ctrl.cpp
    void AboutBox();
    void OnOcmCommand(WORD notification) override;

    // control/property_table.cpp
    const DispatchMap& GetDispatchMap() const override;

    // control/persistence.cpp
    void DoPropExchange(CPropExchange& exchange) override;

    // control/setters.cpp
    void Reject(PropertyError error) const;
    // The caller stores what comes back, not the value it passed in, so later steps must use the
    // result.
    int16_t Accept(int16_t value, Range range, PropertyError error, Fallback fallback) const;
    // Overwrites the property, so whatever depends on its old value has to be worked out before
    // the call, as SetCellUnit does.
    void Store(int16_t& property, int16_t value, Effect effect);
    void Redraw();
    void EncodeAndRedraw();

    void SetInputData(const Variant& value);
    void SetInputBytes(const Variant& value, bool binary);
    void SetValue(const Variant& value);
    void StoreInputText(const Variant& value);
    void SetCodeType(int16_t value);
    void SetModelWithHeight(int16_t& property, int16_t model);
    void ResetRssHeight();
    void SetChkDigit(int16_t value);
    bool CheckChkDigit(int16_t value) const;
    void SetDivide1(int16_t value);
    void SetDivide2(int16_t value);
    int16_t AcceptDivide(int16_t value) const;
    void SetQRversion(int16_t value);
    void SetPDF417Row(int16_t value);
    void SetRssExpColum(int16_t value);
    void SetMbcsID(int16_t value);
    void SetMakeStatus(int16_t value);
    void OnAutoRedrawChanged(int16_t value);
    void OnThrowErrorChanged(int16_t value);

    // control/look_setters.cpp
    Effect EffectOfBarSize(Effect redraw) const;
    void SetCellPitch(int16_t value);
    void SetBarHeight(int16_t value);
    void SetCellAdjust(int16_t value);
    void SetCellUnit(int16_t value);
    // Not const, as it may reset PrinterState and have the printer looked up again.
    int16_t ResolveCellUnit(int16_t value);
    void SetNwRatio(float value);
    void SetRotate(int16_t value);
    void SetFontName(const Variant& value);
    void SetFontSize(int16_t value);
    void SetFontProperty(int16_t value);
    void SetDspPString(const Variant& value);
    void SetDspStrWidth(int16_t value);
    void SetDspStrSrc(int16_t value);
    // Rebuilds FontPict from FontName, userFontHeight_, FontProperty and Rotate. A setter that
    // changes one of them must call this before it redraws, or the text is drawn with the old
    // font.
    void InitUserFont();

    // control/encode.cpp
    SymbolSizeWord Encode();
    Status RunAdapter();
    // Encodes only when SizeWord is empty and does not notice changed properties, so a setter that
    // affects the symbol has to encode again itself. False can also mean empty data, not just a
    // failure.
    bool EnsureSymbol();
    void IgnoringEccError(const std::function<void()>& work);
    // The view points into InputData or InputCopy, so it holds only until the data change or the
    // next call rewrites the copy. With EscapeStr set, \41B becomes "AB", as 41 is the code of
    // "A".
    std::string_view GetEncodeInput();

    // control/matrix_adapters.cpp
    Status EncodeQr();
    Status EncodeTezra();
    void CheckEccLevel(int highest);
    template <class Generator, class EncodeSymbol>
    Status BuildSeries(Generator& generator, int model, std::string_view data, EncodeSymbol encodeSymbol);

    // control/piece_adapters.cpp
    Status EncodeMaxiCode();
    Status EncodePdf417();
    Status EncodeDataMatrix();
    template <class EncodeSymbol>
    Status EncodePiece(std::string_view data, EncodeSymbol encodeSymbol);
    std::string_view CutPiece(std::string_view data);
    Pdf417OptionWord GetPdf417OptionWord() const;

    // control/linear_adapters.cpp
    Status EncodeLinear();
    Status EncodeDataBar();
    Status EncodeComposite();
    // Defined in linear_adapters.cpp, so it can be used only there. It clears DispString first;
    // empty data then give Ok and overlong data TooLong, both without calling the encoder.
    template <class EncodeSymbol>
    Status EncodeWithText(size_t maxLength, EncodeSymbol encodeSymbol);
    // Gives None for a code type that is not linear and for a stored option out of range: with
    // kItf, option 1 is ItfBearerBars and option 2 is None.
    LinearEncoderId GetLinearEncoderId() const;

    // output/look.cpp
    Colors OwnColors() const { return {COLORREF(ForeBColor), COLORREF(ForeWColor)}; }
    Look GetLook(Colors colors = {}) const;
    SeriesLayout GetSeriesLayout() const;
    int GetRssHeight();
    Dots GetWideWidth() const;
    MatrixDrawRecord GetMatrixDrawRecord(Colors colors = {}) const;
    SymbolDrawRecord GetSymbolDrawRecord(int type, Colors colors);

    // output/sizes.cpp
    HDC InitPrinterDC();
    Dots DotsIn(double millimetres) const;
    Dots GetDeviceReach() const;
    Extent GetNoSymbolSquare() const;
    Extent GetPictureSize();
    Extent GetSymbolSize();
    Extent GetMatrixSize(const Look& look) const;
    Extent GetTezraPictureModules() const;
    int16_t GetNumCell() const;
    int16_t GetNumRow() const;
    float GetImageWidth();
    float GetImageHeight();

    // output/bar_sizes.cpp
    bool HasBars() const;
    bool IsLinear() const;
    Dots GetBarHeight() const;
    bool ShowsBarsBetweenBearers() const;
    Extent GetBarsAlone();
    Extent GetUprightBarsSize();
    Extent GetUprightBarsPicture();
    Dots GetTextBand(Dots barHeight);
    Dots GetLinearWidth() const;
    Dots GetTextHeight();
    Dots GetTextWidth();
    std::string_view GetDisplayText() const;

    // output/draw_symbol.cpp
    Renderer GetRenderer(Colors colors);
    void DrawSymbol(CDC& dc, Colors colors);
    Drawing GetDrawing(Colors colors);
    MetaFile CreateSymbolMetaFile(Colors colors);
    EnhMetaFile CreateSymbolEnhMetaFile(Colors colors);
    int16_t DrawQrImage(HDC dc, int32_t x, int32_t y);
    int16_t ResultOfOutput(Status status);

    // output/painting.cpp
    void OnDraw(CDC& dc, const RECT& bounds) override;
    void OnDrawMetafile(CDC& dc, const MetafileView& view) override;
    bool BeginDrawing(CDC& dc, const RECT& bounds);
    void UpdatePicture(PictureForm form);
    CBitmap CreatePictureBitmap(Extent size);
    Variant GetPicture();
    void Refresh();

    // output/clipboard.cpp
    int16_t QrImageCopy(int16_t enhancedSw);
    bool CopyMetaFileToClipboard();
    bool CopyEnhMetaFileToClipboard();

    // output/image_files.cpp
    int16_t CreateQrMetaFile(const Variant& fileName, int16_t enhancedSw);
    Status WriteMetaFile(const std::wstring& path);
    Status WriteEnhMetaFile(const std::wstring& path);
    Status WriteRasterFile(const std::wstring& path, int16_t format);

    // output/image_data.cpp
    Variant GetImageData();
    size_t GetSymbolByteCount() const;

    // What the last encoding left. Without a size word the symbol block holds nothing that may be read.
    SymbolSizeWord SizeWord;
    // Ok covers empty data too, so SizeWord, not this, tells whether there is a symbol.
    Status LastStatus = Status::Ok;
    // The part of the data that was encoded, with Bend exclusive. The linear adapters always set 0
    // to the full length, even when the data then prove too long.
    int32_t Bstart = 0;
    int32_t Bend = 0;
    std::string DispString;

    // A member rather than a local, because GetEncodeInput returns a view of it.
    std::string InputCopy;     // the data with their escapes resolved
    // Encode then reports BadData and drops the size word, even if the adapter made a symbol.
    bool inputLost_ = false;   // the host's text had characters that the code page lacks
    // SetFontSize gives both the same value; SetCellUnit afterwards rescales this one alone.
    Dots userFontHeight_ = 0;  // follows CellUnit, which FontSize does not
    CFontPict FontPict;

    // Must be Held before a resolution counts as the printer's, because PrinterDC may be the
    // screen.
    PrinterLookup PrinterState = PrinterLookup::NotYet;
    OwnedDC PrinterDC;  // without a printer, the screen stands in
    int ScreenDpi = USER_DEFAULT_SCREEN_DPI;
    MetaFile KeptMetaFile;
    CPictureHolder Picture;
    PictureForm PictureFormat = PictureForm::Metafile;

    // Has no initial value, so SizeWord must be checked before it is read.
    std::array<uint8_t, kSymbolBlockSize> Symbol;
};

}  // namespace glyphor
