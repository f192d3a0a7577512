/*
 * Readies data codewords for a symbol: unused room is filled with alternating pad values, then the
 * data is cut into blocks that each get Reed-Solomon check codewords, and both are interleaved.
 * Padding has to come first, because the check codewords are computed over whatever the data
 * holds.
 */
#include "symbology/common/codeword_blocks.h"

#include <array>

#include "symbology/common/reed_solomon.h"

namespace glyphor {

void PadCodewords(std::span<uint8_t> room) {
    for (size_t i = 0; i < room.size(); ++i) room[i] = i % 2 == 0 ? 0xEC : 0x11;
}

void PadDataCodewords(std::span<uint8_t> codewords, size_t used, int dataBits) {
    const std::span whole = codewords.first(dataBits / 8);
    if (used < whole.size()) PadCodewords(whole.subspan(used));
    if (used < codewords.size() && whole.size() < codewords.size()) codewords.back() = 0;
}

void InterleaveBlocks(std::span<const uint8_t> data, int blockCount, std::span<uint8_t> out) {
    const size_t blocks = blockCount, dataCount = data.size();
    const size_t shortLength = dataCount / blocks, shortBlocks = blocks - dataCount % blocks;
    const size_t checkCount = (out.size() - dataCount) / blocks;
    const ReedSolomon code(kQrField, int(checkCount));
    std::array<uint8_t, ReedSolomon::kMaxCheckCount> check;

    for (size_t index = 0; index < blocks; ++index) {
        const bool isLong = index >= shortBlocks;
        const std::span block = data.first(shortLength + isLong);
        data = data.subspan(block.size());
        code.Compute(block, check);

        for (size_t i = 0; i < shortLength; ++i) out[i * blocks + index] = block[i];
        // With 10 codewords in 4 blocks, shortLength and shortBlocks are both 2, so blocks 2 and 3
        // put their third codeword at out[8] and out[9].
        if (isLong) out[shortLength * blocks + index - shortBlocks] = block.back();
        for (size_t i = 0; i < checkCount; ++i) out[dataCount + i * blocks + index] = check[i];
    }
}

}  // namespace glyphor
