#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "symbology/tezra/segment.h"

namespace glyphor::tezra {

using DeflateBuffer = std::array<char, kMaxPieceBytes + 1>;

// The zlib stream (RFC 1950) of `source`, in `buffer`; nothing if zlib fails. A stream that fills the buffer may be
// cut short, but no symbol holds that much.
std::optional<std::string_view> DeflateData(std::string_view source, DeflateBuffer& buffer);

}  // namespace glyphor::tezra
