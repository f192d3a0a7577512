/*
 * Loads settings into the one shared generator, theQRgen, encodes data with it and keeps the
 * outcome as a QrSymbol that can be decoded from its modules or read as an image. MakeQr writes
 * all of QrSettings again before it encodes, so one test's settings do not leak into the next. A
 * test that calls theQRgen directly works with what the last MakeQr left there.
 */
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "support/qr_decoder.h"
#include "support/reader.h"
#include "support/repeated.h"
#include "symbology/common/double_byte.h"
#include "symbology/qr/qr_generator.h"

namespace glyphor::test {

enum ModelNo { kModel1 = 1, kModel2, kMicro, kGs1 };
enum Level { kL, kM, kQ, kH };

struct QrSettings {
    int model = kModel2;
    int level = kM;
    int version = 0;
    int codePage = kCodePageJapanese;
    bool rawBytes = false;
    bool atMark = false;
    SeriesPosition series;
};

struct QrSymbol {
    Status status;
    int size;
    int start;
    int end;
    std::vector<uint8_t> bytes;

    // Micro QR sizes run from 11 to 17, so 15 gives (15 - 9) / 2 = 3, while 45 gives (45 - 17) / 4
    // = 7. The size 0 of a refused symbol gives no usable version.
    int VersionNumber() const { return size < 21 ? (size - 9) / 2 : (size - 17) / 4; }
    PackedModuleMatrix Matrix() const { return {bytes, size, size}; }
    QrContent Decode() const { return DecodeQr(Matrix()); }
    Reading Read() const { return test::Read(ImageOf(Matrix()), size < 21 ? "MicroQRCode" : "QRCode"); }

    // The reader takes the half codeword of M1 and M3 for the low half of a byte, and so reports a correction
    // wherever the data reach it.
    std::string Scan() const {
        const Reading reading = Read();
        return reading.corrected && size != 11 && size != 15 ? "(corrected) " + reading.bytes : reading.bytes;
    }
};

inline QrSymbol MakeQr(std::string_view data, const QrSettings& settings = {}) {
    theQRgen.CodePage = settings.codePage;
    theQRgen.AtMark = settings.atMark || settings.model == kGs1;
    theQRgen.SetStructuredAppend(settings.series.index, settings.series.total);
    theQRgen.SetEccLevel(settings.level);
    theQRgen.SetModel(settings.model);
    // Room for the largest symbol. The vector is not trimmed to the size that comes out.
    std::vector<uint8_t> bytes(PackedModuleMatrix::ByteCount(qr::kMaxSize, qr::kMaxSize));
    const Status status = theQRgen.Encode(settings.rawBytes, data, bytes, settings.version);
    return {status, theQRgen.SymbolSize, theQRgen.RangeStart, theQRgen.RangeEnd, bytes};
}

}  // namespace glyphor::test
