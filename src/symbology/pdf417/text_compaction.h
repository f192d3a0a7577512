#pragma once

#include <cstdint>
#include <string_view>

#include "symbology/pdf417/codewords.h"

namespace glyphor::pdf417 {

enum class Submode : uint8_t { Alpha, Lower, Mixed, Punctuation };

// The four sub-modes hold all of printable ASCII between them.
constexpr bool IsTextCharacter(char c) {
    return (c >= ' ' && c <= '~') || c == '\t' || c == '\n' || c == '\r';
}

// Starts in `submode`, and leaves there the sub-mode that a reader is in afterwards.
void CompactPdf417Text(std::string_view text, Submode& submode, Codewords& out);

}  // namespace glyphor::pdf417
