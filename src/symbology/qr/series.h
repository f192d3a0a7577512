#pragma once

#include <cstdint>
#include <string_view>

#include "symbology/qr/options.h"

// How data are shared out over a structured-append series. Every symbol works the division out afresh.

namespace glyphor::qr {

struct Range {
    size_t start = 0;
    size_t end = 0;
};

// Of the bytes that the whole series holds.
uint8_t Parity(std::string_view data);

// Equal shares; the first symbols get the bytes left over. If any symbol would get nothing, every piece is empty.
Range PieceOfBytes(size_t length, SeriesPosition series);

// Shares that take about the same number of bits. If any symbol would get nothing, every symbol's piece is empty.
Range PieceOfText(std::string_view text, const Options& options);

}  // namespace glyphor::qr
