#pragma once

#include <cstdint>
#include <span>

// Padding, blocks and interleaving as in ISO/IEC 18004.

namespace glyphor {

// Fills `room` with 0xEC and 0x11 in turn.
void PadCodewords(std::span<uint8_t> room);

// Deals `data` out to `blockCount` blocks, of which the last ones are one longer where the count does not divide
// evenly. Fills `out` with the interleaved data and then the interleaved check codewords: the room behind the data
// gives their number. The last codeword of the data stays their last.
void InterleaveBlocks(std::span<const uint8_t> data, int blockCount, std::span<uint8_t> out);

}  // namespace glyphor
