#include "symbology/tezra/series.h"

#include <algorithm>
#include <array>
#include <functional>
#include <numeric>

#include "symbology/tezra/analysis.h"

namespace glyphor::tezra {
namespace {

constexpr std::array<uint16_t, 256> kCrcTable = [] {
    std::array<uint16_t, 256> table{};
    for (unsigned byte = 0; byte < table.size(); ++byte) {
        unsigned crc = byte << 8;
        for (int bit = 0; bit < 8; ++bit) crc = crc << 1 ^ (crc & 0x8000 ? 0x1021 : 0);
        table[byte] = uint16_t(crc);
    }
    return table;
}();

bool HasNoEmptyPiece(const SplitPoints& points) {
    return std::adjacent_find(points.begin(), points.end(), std::greater_equal()) == points.end();
}

// The last piece takes whatever the others leave.
template <class NextPoint>
SplitPoints MakePoints(const Text& text, int total, NextPoint endOfPiece) {
    SplitPoints points;
    points.push_back(0);
    for (int piece = 1; piece < total; ++piece) points.push_back(std::min(endOfPiece(piece), text.size()));
    points.push_back(text.size());
    return points;
}

// Moves a point that falls inside a unit to the unit's end, and leaves every other point where it is.
void MoveToUnitEnds(const Text& text, SplitPoints& points) {
    int position = 0;
    for (int& point : points) {
        while (position < point) position += text.UnitLength(position);
        point = position;
    }
}

// The first unit boundary after `position`, or the end.
int NextUnitStart(const Text& text, int position) {
    int start = 0;
    while (start <= position && start < text.size()) start += text.UnitLength(start);
    return start;
}

// The last unit boundary before `position`, or 0.
int PreviousUnitStart(const Text& text, int position) {
    int previous = 0;
    for (int start = 0; start < position; start += text.UnitLength(start)) previous = start;
    return previous;
}

// A share can take more than its bytes, to keep a unit whole, and so leave nothing for a later piece. Such a piece
// takes the unit after its neighbour before it, or else the one before its neighbour behind it. False if there are
// fewer units than pieces.
bool FillEmptyPieces(const Text& text, SplitPoints& points) {
    if (HasNoEmptyPiece(points)) return true;
    const size_t last = points.size() - 1;
    for (size_t point = 1; point < last; ++point) {
        if (points[point] <= points[point - 1]) points[point] = NextUnitStart(text, points[point - 1]);
    }
    for (size_t point = last - 1; point > 0; --point) {
        if (points[point] >= points[point + 1]) points[point] = PreviousUnitStart(text, points[point + 1]);
    }
    return HasNoEmptyPiece(points);
}

// The shares are counted in bytes, of which an escape or a kanji takes two.
int SharedBytes(const Text& text, int position) {
    if (position >= text.size()) return 1;
    return text.IsEscape(position) || text.ClassifyChar(position) == Mode::Kanji ? 2 : 1;
}

SplitPoints SplitByChars(const Text& text, int total) {
    const int share = text.size() / total;
    int remainder = text.size() % total;
    int position = 0;
    SplitPoints points = MakePoints(text, total, [&](int) {
        const int limit = position + share;
        do {
            position += SharedBytes(text, position);
        } while (position + SharedBytes(text, position) <= limit);
        remainder += position < limit;

        const int next = SharedBytes(text, position);
        if (position < text.size() && next <= remainder && !text.IsEscape(position)) {
            position += next;
            remainder -= next;
        }
        return position;
    });
    // A piece that began inside a unit could mistake a trail byte for an escape.
    if (text.escapes) MoveToUnitEnds(text, points);
    return points;
}

// Shifts and latches are not weighed.
int SegmentBits(const TezraSegment& segment, const Version& version) {
    return HeaderBits(version, segment.mode) + PayloadBits(segment.mode, segment.count);
}

int64_t SegmentListBits(const SegmentList& segments, const Version& version) {
    int64_t bits = 0;
    for (const TezraSegment& segment : segments) bits += SegmentBits(segment, version);
    return bits;
}

// The version at which a split is weighed, and the bits of the whole text.
struct Weight {
    const Version* version;
    int64_t bits;
};

Weight EstimateWeight(const SegmentList& segments, const Options& options) {
    const std::span versions = VersionsOf(options.shape);
    const auto holdsShare = [&](const Version& version, int64_t bits) {
        const int64_t symbolBits = bits / options.series.total + kSeriesHeaderBits;
        return CapacityOf(version, options.level).dataCodewords >= (symbolBits + 7) / 8;
    };
    // The narrowest count fields give the fewest bits, and so the version to start from.
    int64_t bits = SegmentListBits(segments, versions.front());
    const auto first =
        std::ranges::find_if(versions, [&](const Version& version) { return holdsShare(version, bits); });
    for (const Version& version : std::span(first, versions.end())) {
        bits = SegmentListBits(segments, version);
        if (holdsShare(version, bits)) return {&version, bits};
    }
    return {&versions.back(), bits};
}

// Where `bits` bits, counted from the start of the segment's header, run out.
int PointInSegment(const Text& text, const TezraSegment& segment, const Version& version, int64_t bits) {
    if (segment.mode == Mode::Byte) {
        const int limit = segment.start + int(bits - HeaderBits(version, Mode::Byte)) / 8;
        int position = segment.start;
        while (position < limit) position += SharedBytes(text, position);
        return position;
    }
    const int payload = PayloadBits(segment.mode, segment.count);
    const int bytes = int((bits * (segment.end - segment.start) + payload - 1) / payload);
    return segment.start + bytes + (IsTwoByteMode(segment.mode) ? bytes % 2 : 0);
}

int FindSplitPoint(const Text& text, const SegmentList& segments, const Version& version, int64_t bits) {
    for (const TezraSegment& segment : segments) {
        const int segmentBits = SegmentBits(segment, version);
        if (segmentBits >= bits) return PointInSegment(text, segment, version, bits);
        bits -= segmentBits;
    }
    return text.size();
}

using PieceSizes = FixedVector<int, kMaxSeriesTotal>;

// Moves the inner points so that the pieces would have equal sizes, if each old piece compressed evenly.
SplitPoints Balanced(const SplitPoints& old, const PieceSizes& sizes) {
    const int share = std::accumulate(sizes.begin(), sizes.end(), 0) / int(sizes.size());
    const auto bytesFor = [&](size_t piece, int64_t size) {
        return size * (old[piece + 1] - old[piece]) / sizes[piece];
    };
    SplitPoints points = old;
    size_t piece = 0;
    int carry = 0;  // what the pieces before `piece` hold beyond the latest point
    for (size_t point = 1; point < sizes.size() && piece < sizes.size(); ++point, carry -= share) {
        if (carry >= share) {
            points[point] = int(points[point - 1] + bytesFor(piece - 1, share));
            continue;
        }
        while (carry + sizes[piece] < share) carry += sizes[piece++];
        points[point] = int(old[piece] + bytesFor(piece, share - carry));
        carry += sizes[piece++];
    }
    return points;
}

}  // namespace

uint16_t CalcParity(const Text& text) {
    uint16_t crc = 0;
    text.ForEachByte(0, text.size(), [&](uint8_t byte) { crc = uint16_t(crc << 8 ^ kCrcTable[crc >> 8 ^ byte]); });
    return crc;
}

bool AnalyzeForSplit(const Text& text, const Options& options, SegmentList& stretch, SegmentList& whole) {
    whole.clear();
    for (int start = 0; start < text.size(); start += kMaxPieceBytes) {
        const int end = std::min(start + kMaxPieceBytes, text.size());
        if (!AnalyzeModes(text.Slice(start, end), options, stretch)) return false;
        for (TezraSegment segment : stretch) {
            segment.start += start;
            segment.end += start;
            whole.push_back(segment);
        }
        if (whole.size() > kMaxSeriesSegments) return false;
    }
    return true;
}

Status SplitByCapacity(const Text& text, const SegmentList& segments, const Options& options, const Version* version,
                       SplitPoints& points) {
    constexpr int kFewestBitsToWeigh = 130;  // of one symbol
    const Weight weight =
        version ? Weight{version, SegmentListBits(segments, *version)} : EstimateWeight(segments, options);

    const int total = options.series.total;
    if (weight.bits / total < kFewestBitsToWeigh) {
        points = SplitByChars(text, total);
    } else {
        points = MakePoints(text, total, [&](int piece) {
            return FindSplitPoint(text, segments, *weight.version, piece * weight.bits / total);
        });
        MoveToUnitEnds(text, points);
    }
    return FillEmptyPieces(text, points) ? Status::Ok : Status::TooLong;
}

Status SplitByCompressedSize(const Text& text, int total, DeflateBuffer& buffer, SplitPoints& points) {
    constexpr int kRounds = 5;
    SplitPoints byChars = SplitByChars(text, total);
    if (!FillEmptyPieces(text, byChars)) return Status::TooLong;

    points = byChars;
    for (int round = 0; round < kRounds && std::is_sorted(points.begin(), points.end()); ++round) {
        PieceSizes sizes;
        for (int piece = 0; piece < total; ++piece) {
            const auto compressed = DeflateData(text.Slice(points[piece], points[piece + 1]).bytes, buffer);
            if (!compressed) return Status::TooLong;
            sizes.push_back(int(compressed->size()));
        }
        points = Balanced(points, sizes);
    }
    if (!HasNoEmptyPiece(points)) points = byChars;
    return Status::Ok;
}

}  // namespace glyphor::tezra
