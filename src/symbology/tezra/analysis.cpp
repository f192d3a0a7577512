#include "symbology/tezra/analysis.h"

#include <algorithm>
#include <array>

#include "symbology/tezra/alphanumeric.h"
#include "symbology/tezra/segment_window.h"

namespace glyphor::tezra {
namespace {

constexpr int kMaxPasses = 4;

bool NeedsCodePage(std::span<const TezraSegment> segments) {
    return std::ranges::any_of(segments, [](const TezraSegment& segment) { return segment.mode >= Mode::DoubleByte; });
}

// What a list of segments asks of a version.
class Demand {
public:
    Demand(std::span<const TezraSegment> segments, const Options& options)
        : level_(options.level),
          fullIndicator_(options.NeedsFullIndicator() || NeedsCodePage(segments)),
          fixedBits_(options.HeaderBits()) {
        for (const TezraSegment& segment : segments) {
            ++segmentCounts_[CountFieldOf(segment.mode)];
            fixedBits_ += PayloadBits(segment.mode, segment.count + segment.extra);
        }
    }

    bool IsMetBy(const Version& version) const {
        if (fullIndicator_ && version.IndicatorWidth() < kFullIndicatorWidth) return false;
        int bits = fixedBits_;
        for (int field = 0; field < kCountFields; ++field) {
            if (segmentCounts_[field] > 0 && version.countWidths[field] == 0) return false;
            bits += segmentCounts_[field] * (version.IndicatorWidth() + version.countWidths[field]);
        }
        const Capacity capacity = CapacityOf(version, level_);
        return capacity.blocks > 0 && bits <= capacity.dataBits;
    }

private:
    EccLevel level_;
    bool fullIndicator_;
    int fixedBits_;
    std::array<int, kCountFields> segmentCounts_{};
};

// The characters from `start` on that share their mode and, in byte mode, the class of their tokens.
Run RunAt(const Text& text, int start) {
    const Mode mode = text.ClassifyChar(start);
    const TokenClass kind = ClassifyToken(text, start, text.size() - start).kind;
    TezraSegment run{mode, start, start};
    while (run.end < text.size() && text.ClassifyChar(run.end) == mode) {
        const Token token = ClassifyToken(text, run.end, text.size() - run.end);
        if (token.kind != kind) break;
        const int length = std::max<int>(token.length, text.UnitLength(run.end));
        run.count += length - text.IsEscape(run.end);
        run.end += length;
    }
    return {run, kind == TokenClass::Fnc1};
}

// Alphanumeric neighbours stay apart: each was counted as starting in set A.
void JoinEqualModes(SegmentList& segments) {
    size_t last = 0;
    for (const TezraSegment& segment : std::span(segments).subspan(1)) {
        if (segment.mode == segments[last].mode && segment.mode != Mode::Alphanumeric) {
            segments[last].Append(segment);
        } else {
            segments[++last] = segment;
        }
    }
    segments.truncate(last + 1);
}

struct Pass {
    bool complete = false;
    bool sawEscape = false;
};

Pass RunPass(const Text& text, const Version& assumed, SegmentList& segments) {
    segments.clear();
    SegmentWindow window(text, assumed, segments);
    for (int position = 0; position < text.size();) {
        const Run run = RunAt(text, position);
        window.Add(run);
        // A text that is read to its end is judged by its finished list instead.
        const bool lastCharacter = position + (IsTwoByteMode(run.segment.mode) ? 2 : 1) == text.size();
        if (segments.size() >= kMaxSymbolSegments && !lastCharacter) return {};
        position = run.segment.end;
    }
    window.Flush();
    if (segments.overflowed()) return {};
    JoinEqualModes(segments);
    return {true, window.SawEscape()};
}

TezraSegment AsBytes(const Text& text) {
    TezraSegment segment{Mode::Byte, 0, text.size()};
    text.ForEachByte(0, text.size(), [&](uint8_t) { ++segment.count; });
    return segment;
}

bool IsSmallerAsBytes(const Text& text, const Options& options, const Version& version) {
    const TezraSegment bytes = AsBytes(text);
    const Version* forBytes = SelectVersion({&bytes, 1}, options);
    return bytes.count == text.size() && forBytes && forBytes->number < version.number;
}

// The smallest version that has the level and the indicators, whether or not it has room for the headers.
const Version* FirstAssumption(const Options& options) {
    const std::span versions = VersionsOf(options.shape);
    return &*std::ranges::find_if(versions, [&](const Version& version) {
        const bool hasIndicators = !options.NeedsFullIndicator() || version.IndicatorWidth() == kFullIndicatorWidth;
        return hasIndicators && CapacityOf(version, options.level).blocks > 0;
    });
}

}  // namespace

bool AnalyzeModes(const Text& text, const Options& options, SegmentList& segments) {
    // The costs depend on the version and the version on the segments, so the two are settled in turn.
    const Version* version = FirstAssumption(options);
    bool sawEscape = false;
    for (int passes = 0; passes < kMaxPasses; ++passes) {
        const Version* assumed = version;
        const Pass pass = RunPass(text, *assumed, segments);
        if (!pass.complete) return false;
        sawEscape |= pass.sawEscape;
        version = SelectVersion(segments, options);
        if (!version || version == assumed) break;
    }

    // Plain bytes are the last resort of code-page text that fits nowhere, and may beat any text without escapes.
    const bool asBytes = version ? !sawEscape && IsSmallerAsBytes(text, options, *version) : NeedsCodePage(segments);
    if (asBytes) MakeOneByteSegment(text, segments);
    return true;
}

void MakeOneByteSegment(const Text& text, SegmentList& segments) {
    segments.clear();
    segments.push_back(AsBytes(text));
}

const Version* SelectVersion(std::span<const TezraSegment> segments, const Options& options, int requested) {
    const Demand demand(segments, options);
    for (const Version& version : VersionsOf(options.shape)) {
        if ((requested == 0 || version.number == requested) && demand.IsMetBy(version)) return &version;
    }
    return nullptr;
}

}  // namespace glyphor::tezra
