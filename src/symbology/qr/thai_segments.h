#pragma once

#include <string_view>

#include "symbology/common/status.h"
#include "symbology/qr/options.h"
#include "symbology/qr/segment.h"

namespace glyphor::qr {

// The phrase numbers that finished Thai segments refer to.
using PhraseCodes = FixedVector<char, kMaxCharacters>;

// Replaces `segments` with those of a text in the Thai code page. Runs of Thai letters, and neighbours that are
// cheaper that way, become phrases.
Status SegmentThaiText(std::string_view text, const Options& options, SegmentList& segments, PhraseCodes& codes);

}  // namespace glyphor::qr
