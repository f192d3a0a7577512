#pragma once

#include <optional>
#include <string_view>

#include "symbology/qr/options.h"
#include "symbology/qr/segment.h"

namespace glyphor::qr {

// Whether the version has the level and the segments' modes, and room for every bit of the segments.
bool Holds(Version version, const SegmentList& segments, const Options& options);

// The smallest version that holds the segments, if there is one.
std::optional<Version> SelectVersion(const SegmentList& segments, const Options& options);

// Replaces `segments` with those of the text, and returns the smallest version that holds them.
std::optional<Version> AnalyzeModes(std::string_view text, const Options& options, SegmentList& segments);

}  // namespace glyphor::qr
