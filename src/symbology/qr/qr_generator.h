#pragma once

#include <string_view>

#include "symbology/common/fixed_vector.h"
#include "symbology/common/module_grid.h"
#include "symbology/common/status.h"
#include "symbology/common/symbol.h"
#include "symbology/qr/options.h"
#include "symbology/qr/segment.h"
#include "symbology/qr/thai_segments.h"

namespace glyphor {

// Makes QR Code symbols: Model 1, Model 2, Micro QR and GS1 QR. Settings last from one call to the next, and a
// setter that fails changes nothing. The object holds all its working storage, so it is large.
class CQRgen {
public:
    Status SetModel(int modelNo);                      // 1 Model 1, 2 Model 2, 3 Micro QR, 4 GS1 QR
    Status SetEccLevel(int level);                     // 0 to 3 for L, M, Q and H
    Status SetStructuredAppend(int index, int total);  // from 1; a symbol on its own is 1 of 1

    // Writes a PackedModuleMatrix to `out`, or only measures if `out` is empty. Every symbol of a series is given
    // the whole data. A `version` of 0 or less asks for the smallest that holds the symbol's piece. A larger
    // one need not hold it: the segments' headers grow at versions 10 and 27.
    Status Encode(bool rawBytes, std::string_view data, SymbolBlock out, int version);

    int CodePage = 0;     // 874, 936, 949 and 950 have a mode of their own; any other counts as Shift JIS
    bool AtMark = false;  // "@1" stands for FNC1, except in a series of raw bytes

    // The results of Encode. The range counts bytes of the data, each "@1" that stands for FNC1 as one.
    int SymbolSize = 0;
    int RangeStart = 0;
    int RangeEnd = 0;

private:
    static constexpr size_t kMaxDataLength = qr::kMaxSeriesTotal * qr::kMaxCharacters;  // more than any series holds

    std::string_view TranslateFnc1(bool rawBytes, std::string_view data);
    std::string_view ChoosePiece(bool rawBytes, std::string_view data);
    Status SegmentBytes(std::string_view piece);
    Status SegmentText(std::string_view piece, qr::Options options);
    void BuildSymbol(qr::Version version, uint8_t parity, SymbolBlock out);

    qr::Options options_;
    FixedVector<char, kMaxDataLength + 1> translated_;  // full when the data are too long
    qr::SegmentList segments_;
    qr::PhraseCodes phraseCodes_;
    ModuleGrid grid_;
    ModulePlane masked_;
};

// Shared by all controls; hold theSharedStateLock while using it.
extern CQRgen theQRgen;

}  // namespace glyphor
