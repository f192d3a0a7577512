#pragma once

#include <cstdint>
#include <span>

// Padding, blocks and interleaving as in ISO/IEC 18004.

namespace glyphor {

// Fills `room` with 0xEC and 0x11 in turn.
void PadCodewords(std::span<uint8_t> room);

// Pads the data codewords after the first `used`, which the stream filled. A last codeword of less than eight
// bits, such as the four of Micro QR M1 and M3, is never padded: where the stream does not reach it, it is 0.
void PadDataCodewords(std::span<uint8_t> codewords, size_t used, int dataBits);

// Deals `data` out to `blockCount` blocks, of which the last ones are one longer where the count does not divide
// evenly. Fills `out` with the interleaved data and then the interleaved check codewords: the room behind the data
// gives their number. The last codeword of the data stays their last.
void InterleaveBlocks(std::span<const uint8_t> data, int blockCount, std::span<uint8_t> out);

}  // namespace glyphor
