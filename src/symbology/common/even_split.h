#pragma once

#include <cstddef>
#include <string_view>

namespace glyphor {

// Divides a text into pieces of about equal length without cutting a double-byte character. The first pieces
// get the bytes that are left over. The pieces are found in order, in one pass over the text.
class EvenSplit {
public:
    EvenSplit(std::string_view text, int pieces, int codePage);

    // Where piece `number` (from 1) begins; the number after the last gives the end. Numbers must not fall.
    size_t GetSplitPoint(int number);

private:
    std::string_view text_;
    int codePage_;
    bool byBytes_;  // pieces shorter than two bytes are measured in characters instead
    double share_;
    size_t position_ = 0;
    size_t characters_ = 0;
};

}  // namespace glyphor
