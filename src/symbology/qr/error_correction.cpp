#include "symbology/qr/error_correction.h"

#include <algorithm>

#include "symbology/common/codeword_blocks.h"
#include "symbology/common/reed_solomon.h"

namespace glyphor::qr {
namespace {

// All the data come first, then the check codewords block after block, then padding where a few are left over.
void AppendBlocks(std::span<const uint8_t> data, size_t blocks, std::span<uint8_t> out) {
    std::ranges::copy(data, out.begin());
    const std::span checks = out.subspan(data.size());
    const size_t length = data.size() / blocks, checkCount = checks.size() / blocks;
    const ReedSolomon code(kQrField, int(checkCount));
    for (size_t i = 0; i < blocks; ++i) code.Compute(data.subspan(i * length, length), checks.subspan(i * checkCount));
    PadCodewords(checks.subspan(blocks * checkCount));
}

// A last data codeword of four bits counts as if four zeros followed; the check codewords take their place.
void AppendToHalfCodeword(std::span<const uint8_t> data, std::span<uint8_t> out) {
    std::ranges::copy(data, out.begin());
    out[data.size() - 1] &= 0xF0;
    ReedSolomon(kQrField, int(out.size() - data.size())).Compute(out.first(data.size()), out.subspan(data.size()));
    for (size_t i = data.size(); i < out.size(); ++i) {
        out[i - 1] |= out[i] >> 4;
        out[i] <<= 4;
    }
}

}  // namespace

void AddErrorCorrection(std::span<const uint8_t> data, Model model, const Capacity& capacity, std::span<uint8_t> out) {
    if (model == Model::Two) {
        InterleaveBlocks(data, capacity.blocks, out);
    } else if (capacity.dataBits % 8 == 0) {
        AppendBlocks(data, capacity.blocks, out);
    } else {
        AppendToHalfCodeword(data, out);
    }
}

}  // namespace glyphor::qr
