// QR Code and Tezra, whose encoders divide a series themselves, and whose series can be drawn whole.

#include "control/glyphor_ctrl.h"
#include "framework/text.h"
#include "symbology/common/shared_state.h"
#include "symbology/qr/qr_generator.h"
#include "symbology/tezra/tezra_generator.h"
#include "symbology/tezra/tezra_renderer.h"

namespace glyphor {
namespace {

enum EccLevels : int16_t { kLevelL, kLevelM, kLevelQ, kLevelH, kLevelS };

// What an encoder reports of one symbol.
struct MadeSymbol {
    Status status;
    int version;
    size_t byteCount;
};

Status Configure(auto& generator, SeriesPosition series, int level, int model) {
    Status status = generator.SetStructuredAppend(series.index, series.total);
    if (status == Status::Ok) status = generator.SetEccLevel(level);
    return status == Status::Ok ? generator.SetModel(model) : status;
}

// Only M4 has level Q, M1 has no level but L, and no Micro QR symbol has H.
bool IsMicroQrCombination(int version, int level) {
    return level != kLevelH && !(version == 1 && level >= kLevelM) && !(InRange(version, 1, 3) && level >= kLevelQ);
}

}  // namespace

void CGlyphorCtrl::CheckEccLevel(int highest) {
    LastStatus = Status::BadEccLevel;  // stands if the error is raised
    EccLevel = Accept(EccLevel, {kLevelL, highest}, Error::EccLevel, Fallback{kLevelM});
}

// Makes the symbol shown, or the whole series at the version that its fullest symbol needs.
// `encodeSymbol(out, version)` makes the symbol that the generator is set for, and only measures it if `out` is empty.
template <class Generator, class EncodeSymbol>
Status CGlyphorCtrl::BuildSeries(Generator& generator, int model, std::string_view data, EncodeSymbol encodeSymbol) {
    const bool oneSymbol = GetSeriesLayout() == SeriesLayout::OneSymbol;
    const int first = oneSymbol && Divide2 > 1 ? Divide1 : 1;
    const int last = oneSymbol ? first : std::max<int>(Divide2, first);

    int largestVersion = QRversion;
    const auto runPass = [&](SymbolBlock out, int version) {
        if constexpr (requires { generator.SplitDone; }) generator.SplitDone = false;
        for (int index = first; index <= last; ++index) {
            const Status status = Configure(generator, {index, Divide2}, EccLevel, model);
            const MadeSymbol made = status == Status::Ok ? encodeSymbol(out, version) : MadeSymbol{status};
            if (made.status != Status::Ok) return made.status;
            largestVersion = std::max(largestVersion, made.version);
            if (!out.empty()) out = out.subspan(made.byteCount);
        }
        return Status::Ok;
    };

    Status status = runPass(first == last ? SymbolBlock(Symbol) : SymbolBlock(), QRversion);
    if (status == Status::Ok && first != last) {
        status = runPass(Symbol, largestVersion);
        // Where the count fields grow, a version can hold less of some data than the one before it.
        if (status == Status::TooLong && QRversion == 0) status = runPass(Symbol, largestVersion + 1);
    }
    if (status != Status::Ok) return status;
    Bstart = oneSymbol ? generator.RangeStart : 0;
    Bend = oneSymbol ? generator.RangeEnd : int32_t(data.size());
    return Status::Ok;
}

Status CGlyphorCtrl::EncodeQr() {
    CheckEccLevel(kLevelH);
    const std::string_view data = GetEncodeInput();
    if (data.empty()) return Status::Ok;

    const std::lock_guard lock(theSharedStateLock);
    theQRgen.CodePage = MbcsID != 0 ? MbcsID : CurrentMultibyteCodePage();
    theQRgen.AtMark = ModelNo == kGs1Qr || AtMark;
    const Status status = BuildSeries(theQRgen, ModelNo, data, [&](SymbolBlock out, int version) {
        const Status made = theQRgen.Encode(TextOrBinary != 0, data, out, version);
        const int side = theQRgen.SymbolSize;
        return MadeSymbol{made, ModelNo == kMicroQr ? (side - 9) / 2 : (side - 17) / 4,
                          PackedModuleMatrix::ByteCount(side, side)};
    });
    if (status != Status::Ok) {
        return ModelNo == kMicroQr && !IsMicroQrCombination(QRversion, EccLevel) ? Status::BadCombination : status;
    }

    const Extent modules = GetMatrixDrawRecord().SeriesOf({{}, theQRgen.SymbolSize, theQRgen.SymbolSize}).Modules(0);
    if (!modules.IsWithin(SymbolSizeWord::kMaxHalf)) return Status::BadSize;
    SizeWord = {int(modules.height), int(modules.width)};
    return Status::Ok;
}

Status CGlyphorCtrl::EncodeTezra() {
    CheckEccLevel(kLevelS);
    const std::string_view data = GetEncodeInput();
    if (data.empty()) return Status::Ok;

    const bool compress = TezraCompress && InRange(TezraModel, 1, 2);  // never with GS1
    const auto method = compress ? CTezragen::Method::Compress : CTezragen::Method::Text;
    const SeriesLayout layout = GetSeriesLayout();

    const std::lock_guard lock(theSharedStateLock);
    if (theTezragen.CodePage == 0) theTezragen.CodePage = CurrentMultibyteCodePage();
    theTezragen.AtMark = AtMark != 0;
    theTezragen.DrawnWhole = layout != SeriesLayout::OneSymbol;
    const Status status = BuildSeries(theTezragen, TezraModel, data, [&](SymbolBlock out, int version) {
        const Status made = theTezragen.Encode(method, data, out, version);
        return MadeSymbol{made, theTezragen.VersionNumber,
                          PackedModuleMatrix::ByteCount(theTezragen.Rows, theTezragen.Cols)};
    });
    if (status != Status::Ok) return status;

    const auto further = [&](SeriesLayout direction) {
        return layout == direction ? (Divide2 - 1) << kTezraCountShift : 0;
    };
    SizeWord = {theTezragen.Rows | further(SeriesLayout::Stacked),
                theTezragen.Cols | further(SeriesLayout::SideBySide)};
    return Status::Ok;
}

}  // namespace glyphor
