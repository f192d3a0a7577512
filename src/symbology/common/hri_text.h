#pragma once

#include <string_view>

#include "symbology/common/fixed_vector.h"

namespace glyphor {

// The human-readable text of a symbol. It has room for the longest one, that of a full CC-C composite.
class HriText {
public:
    HriText() {}  // not defaulted, or `HriText{}` would clear all the room

    void push_back(char c) { characters_.push_back(c); }
    void append(std::string_view text) { characters_.append(text); }
    void clear() { characters_.clear(); }

    std::string_view view() const { return {characters_.data(), characters_.size()}; }

private:
    FixedVector<char, 4096> characters_;
};

}  // namespace glyphor
