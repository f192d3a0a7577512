#include "symbology/tezra/bit_stream.h"

#include <algorithm>

#include "symbology/common/bit_writer.h"
#include "symbology/common/codeword_blocks.h"
#include "symbology/tezra/alphanumeric.h"

namespace glyphor::tezra {
namespace {

enum class Indicator {
    Numeric = 0b0000,
    Alphanumeric = 0b0001,
    Byte = 0b0010,
    Kanji = 0b0011,
    Series = 0b0101,
    Gs1 = 0b1000,
    Compressed = 0b1011,
    DoubleByte = 0b1101,
};

class StreamWriter {
public:
    StreamWriter(const Text& text, const Options& options, const Version& version, std::span<uint8_t> out)
        : text_(text), options_(options), version_(version), bits_(out) {}

    void PutHeaders() {
        if (options_.series.IsSeries()) {
            Put(Indicator::Series);
            bits_.Put(options_.series.index - 1, 4);
            bits_.Put(options_.series.total - 1, 4);
            bits_.Put(options_.parity, 16);
        }
        if (options_.HasGs1Header()) Put(Indicator::Gs1);
    }

    void PutSegment(const TezraSegment& segment) {
        switch (segment.mode) {
            case Mode::Numeric: return PutNumeric(segment);
            case Mode::Alphanumeric: return PutAlphanumeric(segment);
            case Mode::Byte: return PutBytes(segment);
            case Mode::DoubleByte: return PutDoubleByte(segment);
            default: return PutKanji(segment);
        }
    }

    // The smallest versions have no indicator to spare, and end with an empty numeric segment instead.
    // Returns the number of codewords begun.
    size_t Terminate(int capacity) {
        const bool hasIndicator = version_.IndicatorWidth() == kFullIndicatorWidth;
        const int fullWidth = hasIndicator ? kFullIndicatorWidth : HeaderBits(version_, Mode::Numeric);
        const int width = std::min(fullWidth, capacity - bits_.BitCount());
        bits_.Put(hasIndicator ? (1 << width) - 1 : 0, width);
        return bits_.Finish();
    }

private:
    void Put(Indicator indicator) { bits_.Put(int(indicator), version_.IndicatorWidth()); }
    std::string_view BytesOf(const TezraSegment& segment) const {
        return text_.Slice(segment.start, segment.end).bytes;
    }
    void PutCount(Mode mode, int count) { bits_.Put(count, CountWidth(version_, mode)); }

    void PutNumeric(const TezraSegment& segment) {
        Put(Indicator::Numeric);
        PutCount(Mode::Numeric, segment.count);
        glyphor::PutNumeric(bits_, BytesOf(segment));
    }

    void PutAlphanumeric(const TezraSegment& segment) {
        Put(Indicator::Alphanumeric);
        PutCount(Mode::Alphanumeric, segment.count + segment.extra);
        int taken = 0;
        int held = 0;
        const auto put = [&](int value) {
            if (++taken % 2 == 0) bits_.Put(held * AlphanumericCoder::kValueCount + value, 11);
            held = value;
        };
        for (AlphanumericCoder coder(text_, segment.start, segment.end); coder.HasNext();) {
            const AlphanumericCoder::Values values = coder.Next();
            if (values.HasSwitch()) put(values.setSwitch);
            put(values.value);
        }
        if (taken % 2 == 1) bits_.Put(held, 6);
    }

    void PutBytes(const TezraSegment& segment) {
        Put(options_.compressed ? Indicator::Compressed : Indicator::Byte);
        PutCount(Mode::Byte, segment.count);
        text_.ForEachByte(segment.start, segment.end, [&](uint8_t byte) { bits_.Put(byte, 8); });
    }

    void PutKanji(const TezraSegment& segment) {
        Put(Indicator::Kanji);
        PutCount(Mode::Kanji, segment.count / 2);
        glyphor::PutKanji(bits_, BytesOf(segment));
    }

    void PutDoubleByte(const TezraSegment& segment) {
        Put(Indicator::DoubleByte);
        bits_.Put(SubsetOf(text_.codePage), kSubsetBits);
        PutCount(Mode::DoubleByte, segment.count / 2);
        glyphor::PutDoubleByte(bits_, BytesOf(segment), text_.codePage);
    }

    const Text& text_;
    const Options& options_;
    const Version& version_;
    BitWriter bits_;
};

}  // namespace

void BuildDataStream(const Text& text, std::span<const TezraSegment> segments, const Options& options,
                     const Version& version, std::span<uint8_t> codewords) {
    const int capacity = CapacityOf(version, options.level).dataBits;
    StreamWriter writer(text, options, version, codewords);
    writer.PutHeaders();
    for (const TezraSegment& segment : segments) writer.PutSegment(segment);
    PadDataCodewords(codewords, writer.Terminate(capacity), capacity);
}

}  // namespace glyphor::tezra
