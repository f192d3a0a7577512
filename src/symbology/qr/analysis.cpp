/*
 * Splits a text into segments and finds the smallest version that holds them. AnalyzeModes
 * segments the text for an assumed version, measures the result with SelectVersion, and goes round
 * again while NextAssumption offers another version to try. Holds puts the same test of modes and
 * bits to a single version.
 */
#include "symbology/qr/analysis.h"

#include <algorithm>

#include "symbology/qr/bit_stream.h"
#include "symbology/qr/characters.h"
#include "symbology/qr/segmenter.h"

namespace glyphor::qr {
namespace {

// The version and the segments depend on each other, and in Micro QR they need not settle.
constexpr int kMaxPasses = 4;

bool HasModes(Version version, const SegmentList& segments) {
    if (!version.IsMicro() || version.number >= 3) return true;
    // The comparison below relies on the order of Mode: M1 takes only digits, and M2 adds
    // Alphanumeric.
    const Mode widest = version.number == 1 ? Mode::Numeric : Mode::Alphanumeric;
    return std::ranges::all_of(segments, [&](const QRSegment& segment) { return segment.mode <= widest; });
}

// A text that is cut here is still too long for every version.
std::string_view WithinCharacterLimit(std::string_view text, int codePage) {
    // A character takes at least one byte, so a text of so few bytes cannot pass the limit.
    if (text.size() <= kMaxCharacters) return text;
    size_t length = 0;
    for (size_t count = 0; count < kMaxCharacters && length < text.size(); ++count) {
        length += IsTwoByteCharAt(codePage, text, length) ? 2 : 1;
    }
    return text.substr(0, length);
}

// The version to assume in another pass, after one that assumed `assumed` and needs `needed`.
std::optional<Version> NextAssumption(Version assumed, std::optional<Version> needed) {
    // Outside Micro QR the assumption only ever rises to a higher group, so it cannot swing back
    // and forth. In Micro QR it may move either way, and a text that fits no version is tried with
    // the last one.
    if (!assumed.IsMicro()) return needed && needed->Group() > assumed.Group() ? needed : std::nullopt;
    const Version next = needed.value_or(Version{Model::Micro, LastVersionNumber(Model::Micro)});
    return next.number != assumed.number ? std::optional(next) : std::nullopt;
}

}  // namespace

bool Holds(Version version, const SegmentList& segments, const Options& options) {
    return HasModes(version, segments) &&
           StreamBits(segments, options, version) <= version.CapacityAt(options.level).dataBits;
}

std::optional<Version> SelectVersion(const SegmentList& segments, const Options& options) {
    int bits = 0;
    for (int number = 1, group = -1; number <= LastVersionNumber(options.model); ++number) {
        const Version version{options.model, number};
        // Header widths stay the same within a group, so the bits are counted again only when the
        // group changes. The initial -1 forces the first count.
        if (version.Group() != group) bits = StreamBits(segments, options, version);
        group = version.Group();
        if (bits <= version.CapacityAt(options.level).dataBits && HasModes(version, segments)) return version;
    }
    return std::nullopt;
}

std::optional<Version> AnalyzeModes(std::string_view text, const Options& options, SegmentList& segments) {
    text = WithinCharacterLimit(text, options.codePage);
    std::optional<Version> needed;
    std::optional<Version> assumed = Version{options.model, options.model == Model::Micro ? 2 : 1};
    for (int pass = 0; pass < kMaxPasses && assumed; ++pass) {
        segments.clear();
        Segmenter segmenter(text, options, *assumed);
        while (const std::optional segment = segmenter.Next()) segments.push_back(*segment);
        needed = SelectVersion(segments, options);
        assumed = NextAssumption(*assumed, needed);
    }
    // This version and the segments come from the same pass, so they match even when the passes
    // run out.
    return needed;
}

}  // namespace glyphor::qr
