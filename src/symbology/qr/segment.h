#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "symbology/common/fixed_vector.h"
#include "symbology/common/segment_mode.h"
#include "symbology/qr/version.h"

namespace glyphor::qr {

using Mode = SegmentMode;

struct QRSegment {
    Mode mode;
    std::string_view text;  // a finished Thai segment holds phrase numbers instead: two bytes each, the high one first

    constexpr int Length() const { return int(text.size()); }
};

// Two neighbours of one text as a single segment.
constexpr QRSegment Joined(const QRSegment& first, const QRSegment& second, Mode mode) {
    return {mode, {first.text.data(), first.text.size() + second.text.size()}};
}

// No symbol holds as many segments or characters as these.
constexpr size_t kMaxSegments = 800;
constexpr size_t kMaxCharacters = 7366;

// A list that is full has too many.
using SegmentList = FixedVector<QRSegment, kMaxSegments + 1>;

// The alphanumeric value of each byte, or -1 (ISO/IEC 18004).
inline constexpr auto kAlphanumericValues = [] {
    ByteTable<int8_t> values;
    values.fill(-1);
    int8_t next = 0;
    for (const char c : std::string_view("0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ $%*+-./:")) values[c] = next++;
    return values;
}();

constexpr int ModeIndicatorBits(Version version) {
    return version.IsMicro() ? version.number - 1 : 4;
}

// ISO/IEC 18004.
constexpr int CountIndicatorBits(Mode mode, Version version) {
    constexpr int kWidths[][4] = {{10, 9, 8, 8}, {12, 11, 16, 10}, {14, 13, 16, 12}};
    constexpr int kWidthsOfM1[] = {3, 2, 2, 1};
    const size_t column = CountFieldOf(mode);
    return version.IsMicro() ? kWidthsOfM1[column] + version.Group() : kWidths[version.Group()][column];
}

// Micro QR has no double-byte mode.
constexpr Mode WrittenMode(Mode mode, Version version) {
    if (mode == Mode::KanjiOrDoubleByte) return Mode::Kanji;
    return mode == Mode::DoubleByte && version.IsMicro() ? Mode::Byte : mode;
}

constexpr int SegmentHeaderBits(Mode mode, Version version) {
    return ModeIndicatorBits(version) + CountIndicatorBits(mode, version);
}

// What the analysis reckons a segment to cost. Thai text, whose phrases are not yet known, is taken to pack as
// well as alphanumeric text.
constexpr int SegmentBits(Mode mode, int length, Version assumed) {
    const Mode packing = mode == Mode::Thai ? Mode::Alphanumeric : WrittenMode(mode, assumed);
    return SegmentHeaderBits(mode, assumed) + PayloadBits(packing, length);
}

}  // namespace glyphor::qr
