/*
 * Encodes a PDF417 family symbol on construction and offers its modules, a picture with rows three
 * modules high and the scanned text.
 */
#pragma once

#include <string>
#include <vector>

#include "support/reader.h"
#include "symbology/pdf417/pdf417_encoder.h"
#include "symbology/pdf417/symbol_size.h"

namespace glyphor::test {

struct Symbol {
    static constexpr uint8_t kUnwritten = 0xAA;

    Symbol(std::string_view data, const Pdf417Options& options)
        : format(pdf417::IsMicro(options.model) ? "MicroPDF417" : "PDF417"),
          status(EncodePdf417(data, options, block, size)) {}

    PackedModuleMatrix Matrix() const { return {block, size.high, size.low}; }
    Image Picture() const { return ImageOf(Matrix(), {.rowHeight = 3}); }
    std::string Scan() const { return test::Scan(Picture(), format); }

    std::string_view format;
    std::vector<uint8_t> block = std::vector<uint8_t>(8000, kUnwritten);
    SymbolSizeWord size;
    // Must stay the last member: its initialiser makes the encoder fill `block` and `size`, which
    // have to be constructed by then.
    Status status;
};

}  // namespace glyphor::test
