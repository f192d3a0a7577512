#pragma once

#include <string_view>

#include "symbology/pdf417/codewords.h"

namespace glyphor::pdf417 {

// Appends the data in text, numeric and byte compaction (ISO/IEC 15438). `out` must hold the length descriptor, if
// the symbol has one: a reader starts in text compaction only behind it.
void CompactPdf417Data(std::string_view data, Codewords& out);

// Appends one group of at most 44 digits, without a latch.
void CompactPdf417Numeric(std::string_view digits, Codewords& out);

// Appends the latch to byte compaction and the bytes.
void CompactPdf417Bytes(std::string_view bytes, Codewords& out);

}  // namespace glyphor::pdf417
