/*
 * Measures and writes the data bits of a symbol: optional headers, segments, terminator and
 * padding. StreamBits adds up lengths, while BuildDataStream writes the same headers and segments,
 * so a change to what a segment writes must also reach the counting. The symbol header is counted
 * by running the function that writes it. The version must be chosen before writing, because modes
 * and field widths depend on it.
 */
#include "symbology/qr/bit_stream.h"

#include "symbology/common/bit_writer.h"
#include "symbology/common/codeword_blocks.h"
#include "symbology/common/segment_mode.h"

namespace glyphor::qr {
namespace {

constexpr int kIndicatorBits = 4;
constexpr int kStructuredAppendIndicator = 0b0011;
constexpr int kFnc1Indicator = 0b0101;

void PutSymbolHeader(BitWriter& out, const Options& options, uint8_t parity) {
    // These four bits fall on the fixed lower right corner.
    if (options.model == Model::One) out.Put(0, 4);
    if (options.HasSeriesHeader()) {
        out.Put(kStructuredAppendIndicator, kIndicatorBits);
        // Index and total go out one lower, so that 1 to 16 fit in four bits: the second symbol of
        // 16 gives 1 and 15.
        out.Put(options.series.index - 1, 4);
        out.Put(options.series.total - 1, 4);
        out.Put(parity, 8);
    }
    if (options.HasFnc1()) out.Put(kFnc1Indicator, kIndicatorBits);
}

// Numeric, Alphanumeric, Byte and Kanji give 0 to 3 in Micro QR, and 1, 2, 4 and 8 elsewhere. The
// modes above Kanji share 1101 and are told apart by the subset bits that PutSegment adds.
int ModeIndicator(Mode written, Version version) {
    if (version.IsMicro()) return int(written);
    return written <= Mode::Kanji ? 1 << int(written) : 0b1101;
}

void PutAlphanumeric(BitWriter& out, std::string_view text) {
    for (; text.size() >= 2; text.remove_prefix(2)) {
        // A and B are 10 and 11, so the pair gives 45 * 10 + 11 = 461. The highest pair gives
        // 2024, which still fits in 11 bits.
        out.Put(45 * kAlphanumericValues[text[0]] + kAlphanumericValues[text[1]], 11);
    }
    if (!text.empty()) out.Put(kAlphanumericValues[text[0]], 6);
}

void PutBytes(BitWriter& out, std::string_view bytes) {
    // Reading each char as uint8_t keeps values from 0x80 up from turning negative.
    for (const uint8_t byte : bytes) out.Put(byte, 8);
}

// Each character comes as two bytes, the high one first, so the length must be even.
void PutThai(BitWriter& out, std::string_view codes) {
    for (size_t i = 0; i < codes.size(); i += 2)
        out.Put(uint8_t(codes[i]) << 8 | uint8_t(codes[i + 1]), kWideCharacterBits);
}

void PutSegment(BitWriter& out, const QRSegment& segment, Version version, int codePage) {
    // Indicator, count and payload all follow the written mode, not the segment's own. From Kanji
    // up the count is of characters, at two bytes each.
    const Mode written = WrittenMode(segment.mode, version);
    out.Put(ModeIndicator(written, version), ModeIndicatorBits(version));
    if (written > Mode::Kanji) out.Put(SubsetOf(codePage), kSubsetBits);
    // The count cannot overflow: no version has room for more characters than its indicator can count.
    out.Put(written >= Mode::Kanji ? segment.Length() / 2 : segment.Length(), CountIndicatorBits(written, version));
    switch (written) {
        case Mode::Numeric: return PutNumeric(out, segment.text);
        case Mode::Alphanumeric: return PutAlphanumeric(out, segment.text);
        case Mode::Byte: return PutBytes(out, segment.text);
        case Mode::Kanji:
        case Mode::KanjiOrDoubleByte: return PutKanji(out, segment.text);
        case Mode::DoubleByte: return PutDoubleByte(out, segment.text, codePage);
        case Mode::Thai: return PutThai(out, segment.text);
    }
}

// In Micro QR the terminator is the header of a numeric segment without digits.
int TerminatorBits(Version version) {
    // In M2 that is 1 bit of mode and 4 of count, so 5 zeros.
    return version.IsMicro() ? SegmentHeaderBits(Mode::Numeric, version) : kIndicatorBits;
}

}  // namespace

int StreamBits(const SegmentList& segments, const Options& options, Version version) {
    BitWriter counter({});
    // The parity takes eight bits whatever its value, so 0 will do for counting.
    PutSymbolHeader(counter, options, 0);
    int bits = counter.BitCount();
    for (const QRSegment& segment : segments) {
        const Mode written = WrittenMode(segment.mode, version);
        bits += SegmentHeaderBits(written, version) + PayloadBits(written, segment.Length());
    }
    return bits;
}

void BuildDataStream(const SegmentList& segments, const Options& options, Version version, uint8_t parity,
                     std::span<uint8_t> codewords) {
    BitWriter out(codewords);
    PutSymbolHeader(out, options, parity);
    for (const QRSegment& segment : segments) PutSegment(out, segment, version, options.codePage);
    out.Put(0, TerminatorBits(version));
    // The half codeword of M1 and M3 is padded with zeros (ISO/IEC 18004, 7.4.10).
    PadDataCodewords(codewords, out.Finish(), version.CapacityAt(options.level).dataBits);
}

}  // namespace glyphor::qr
