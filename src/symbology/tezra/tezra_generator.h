#pragma once

#include <string_view>

#include "symbology/common/module_grid.h"
#include "symbology/common/status.h"
#include "symbology/common/symbol.h"
#include "symbology/tezra/deflate.h"
#include "symbology/tezra/options.h"
#include "symbology/tezra/series.h"

namespace glyphor {

// Makes Tezra symbols. The settings last from one Encode to the next. The object holds more than a megabyte of
// working storage, so it does not belong on a stack.
class CTezragen {
public:
    enum class Method {
        Text,
        Compress,  // with deflate, where that shortens the data; "@" is then never an escape
    };

    // 1 square, 2 rectangular; 3 and 4 the same with GS1.
    Status SetModel(int model);
    // 0 to 4 for L, M, Q, H and S.
    Status SetEccLevel(int level);
    // `index` counts from 1; a total of 1 is a symbol on its own.
    Status SetStructuredAppend(int index, int total);

    // Writes a PackedModuleMatrix to `out`, or only measures it if `out` is empty. For a series `data` is the whole
    // input. `version` is the number within the model, or 0 for the smallest that holds the data.
    Status Encode(Method method, std::string_view data, SymbolBlock out, int version);

    int CodePage = 0;         // decides which pairs of bytes are characters, beside those of Shift JIS
    bool AtMark = false;      // "@1" stands for FNC1 and "@x" for x
    bool SplitDone = false;   // the split of a series is kept until the caller clears this
    bool DrawnWhole = false;  // all symbols of the series are made from one split

    int Rows = 0;  // 0 after a failure
    int Cols = 0;
    int VersionNumber = 0;  // of the last symbol that was made
    int RangeStart = 0;     // the bytes of the input that the symbol holds
    int RangeEnd = 0;

private:
    Status ChoosePiece(Method method, const tezra::Text& whole, int version);
    Status Split(Method method, const tezra::Text& whole, int version);
    Status BuildSegments(Method method, tezra::Text& piece);
    void BuildSymbol(const tezra::Text& piece, const tezra::Version& version, SymbolBlock out);

    tezra::Options options_;
    tezra::SplitPoints splitPoints_;
    tezra::SegmentList seriesSegments_;
    tezra::SegmentList segments_;
    tezra::DeflateBuffer compressed_;
    ModuleGrid grid_;
    ModulePlane masked_;
};

// Shared by every control: hold theSharedStateLock from the first setting to the last result.
extern CTezragen theTezragen;

}  // namespace glyphor
