#include "symbology/qr/thai_segments.h"

#include <algorithm>
#include <optional>

#include "symbology/qr/analysis.h"
#include "symbology/qr/characters.h"
#include "symbology/qr/thai_dictionary.h"

namespace glyphor::qr {
namespace {

constexpr size_t kMaxClassChanges = 800;
constexpr int kMaxThaiTakenAsBytes = 3;

bool HasTooManyRuns(std::string_view text, const Options& options) {
    size_t runs = 0;
    for (; !text.empty(); ++runs) TakeRun(text, options);
    return runs > kMaxClassChanges + 1;
}

// Every Thai run is a segment, and what lies between two of them is analysed on its own. Returns the version that
// the last analysis found.
Version Group(std::string_view text, const Options& options, SegmentList& segments) {
    const Version smallest{options.model, 1};
    Version version = smallest;
    SegmentList analysed;
    while (!text.empty()) {
        const QRSegment first = TakeRun(text, options);
        QRSegment group = first;
        while (first.mode != Mode::Thai && !text.empty() && ClassifyChar(text, 0, options) != Mode::Thai) {
            group = Joined(group, TakeRun(text, options), first.mode);
        }
        const bool isLoneRunBeforeThai = group.Length() == first.Length() && !text.empty();
        if (first.mode == Mode::Thai || isLoneRunBeforeThai) {
            segments.push_back(first);
        } else {
            version = AnalyzeModes(group.text, options, analysed).value_or(smallest);
            segments.append(analysed);
        }
    }
    return version;
}

bool IsCheaperAsPhrases(const QRSegment& segment, Version version) {
    const int ownBits = SegmentBits(segment.mode, segment.Length(), version);
    if (segment.mode == Mode::Byte) {
        return kWideCharacterBits * segment.Length() <= ownBits && std::ranges::all_of(segment.text, IsDictionaryChar);
    }
    const int phrases = DivideRoundingUp(segment.Length(), segment.mode == Mode::Numeric ? 3 : 2);
    return kWideCharacterBits * phrases < ownBits;
}

// The mode in which two neighbours become one, if they do.
std::optional<Mode> SharedMode(const QRSegment& a, const QRSegment& b, Version version) {
    if (a.mode == b.mode) return a.mode;
    const QRSegment& thai = a.mode == Mode::Thai ? a : b;
    const QRSegment& other = a.mode == Mode::Thai ? b : a;
    if (thai.mode != Mode::Thai) return std::nullopt;
    if (other.mode == Mode::Byte && thai.Length() <= kMaxThaiTakenAsBytes) return Mode::Byte;
    return IsCheaperAsPhrases(other, version) ? std::optional(Mode::Thai) : std::nullopt;
}

void MergeNeighbours(SegmentList& segments, Version version) {
    size_t carried = 0;
    for (size_t next = 1; next < segments.size(); ++next) {
        if (const std::optional mode = SharedMode(segments[carried], segments[next], version)) {
            segments[carried] = Joined(segments[carried], segments[next], *mode);
        } else {
            segments[++carried] = segments[next];
        }
    }
    segments.truncate(carried + 1);
}

// Appends the text's phrase numbers to `codes` and returns them, or nothing if the dictionary cannot cover the text.
std::optional<std::string_view> MapThaiText(std::string_view text, PhraseCodes& codes) {
    const size_t start = codes.size();
    while (!text.empty()) {
        const std::optional phrase = LongestPhrase(text);
        if (!phrase) return std::nullopt;
        codes.push_back(char(phrase->number >> 8));
        codes.push_back(char(phrase->number));
        text.remove_prefix(phrase->length);
    }
    return std::string_view(codes.data(), codes.size()).substr(start);
}

}  // namespace

Status SegmentThaiText(std::string_view text, const Options& options, SegmentList& segments, PhraseCodes& codes) {
    if (HasTooManyRuns(text, options)) return Status::BadData;
    segments.clear();
    const Version version = Group(text, options, segments);
    MergeNeighbours(segments, version);

    codes.clear();
    size_t length = 0;
    for (QRSegment& segment : segments) {
        const std::optional coded = segment.mode == Mode::Thai ? MapThaiText(segment.text, codes) : segment.text;
        if (!coded) return Status::BadCombination;
        segment.text = *coded;
        length += coded->size();
    }
    return codes.overflowed() || length > kMaxCharacters ? Status::TooLong : Status::Ok;
}

}  // namespace glyphor::qr
