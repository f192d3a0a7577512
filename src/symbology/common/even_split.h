#pragma once

#include <cstddef>
#include <string_view>

#include "symbology/common/double_byte.h"

namespace glyphor {

// Divides a text into pieces of about equal length without cutting a double-byte character. The first pieces
// get the bytes that are left over. The pieces are found in order, in one pass over the text.
class EvenSplit {
public:
    using IsPairAt = bool (*)(int codePage, std::string_view text, size_t index);

    EvenSplit(std::string_view text, int pieces, int codePage, IsPairAt isPairAt = IsDoubleByteAt);

    // Where piece `number` (from 1) begins; the number after the last gives the end. Numbers must not fall.
    size_t GetSplitPoint(int number);

private:
    size_t CharacterBytes(size_t position) const { return isPairAt_(codePage_, text_, position) ? 2 : 1; }
    size_t CountCharacters() const;

    std::string_view text_;
    int codePage_;
    IsPairAt isPairAt_;
    bool byBytes_;  // pieces shorter than two bytes are measured in characters instead
    double share_;
    size_t position_ = 0;
    size_t characters_ = 0;
};

}  // namespace glyphor
