#pragma once

#include <string_view>

#include "symbology/common/bytes.h"
#include "symbology/common/segment_mode.h"

namespace glyphor::tezra {

using Mode = SegmentMode;

// The data with what is needed to read them. They consist of units, which no segment may cut: single bytes,
// double-byte characters, and escapes ("@1" for FNC1, "@x" for x).
struct Text {
    std::string_view bytes;
    int codePage = 0;
    bool escapes = false;

    int size() const { return int(bytes.size()); }
    uint8_t operator[](int position) const { return ByteAt(bytes, position); }
    Text Slice(int start, int end) const { return {bytes.substr(start, end - start), codePage, escapes}; }

    // Never Alphanumeric: that mode is chosen for whole runs, by their cost.
    Mode ClassifyChar(int position) const {
        const uint8_t lead = (*this)[position];
        if (lead < 0x80) return IsDigit(lead) ? Mode::Numeric : Mode::Byte;
        return ClassifyPair(codePage, lead, (*this)[position + 1]);
    }

    // The following take the position at which a unit starts.
    bool IsEscape(int position) const { return escapes && bytes[position] == '@' && position + 1 < size(); }

    int UnitLength(int position) const {
        if (IsEscape(position)) return EscapesPair(position + 1) ? 3 : 2;
        return IsTwoByteMode(ClassifyChar(position)) ? 2 : 1;
    }

    // Calls `take` with each byte that the units from `start` to `end` stand for.
    template <class Take>
    void ForEachByte(int start, int end, Take take) const {
        for (int position = start; position < end;) {
            const int unitEnd = position + UnitLength(position);
            const bool escape = IsEscape(position);
            for (position += escape; position < unitEnd; ++position) {
                const uint8_t byte = (*this)[position];
                take(escape && byte == '1' ? uint8_t(kGroupSeparator) : byte);
            }
        }
    }

private:
    // An escape covers only the lead byte of a code-page pair. The pairs after it are then read out of step, which
    // keeps every byte unless they run into an '@': that one must not be mistaken for a trail byte, nor the reverse.
    bool EscapesPair(int position) const {
        const Mode mode = ClassifyChar(position);
        if (mode == Mode::Kanji) return true;
        if (!IsTwoByteMode(mode)) return false;
        while ((*this)[position] >= 0x80) ++position;
        return (*this)[position] == '@';
    }
};

}  // namespace glyphor::tezra
