#pragma once

#include <string>
#include <vector>

#include "symbology/common/symbol.h"

// Reads the modes that no outside reader knows: Korean, Traditional Chinese and Thai phrases. It takes a Model 2
// symbol's layout and its codewords on trust; the outside reader judges those.

namespace glyphor::test {

struct QrContent {
    std::string bytes;
    std::string segments;      // the mode letter and the count of each, such as "B3 N12 T2"
    std::vector<int> phrases;  // the numbers of the Thai phrases
    int mask = 0;
};

// The letters are N numeric, A alphanumeric, B byte, J kanji, S Simplified Chinese, C Traditional Chinese, K Korean
// and T Thai. Throws if the stream makes no sense.
QrContent DecodeQr(const PackedModuleMatrix& matrix);

}  // namespace glyphor::test
