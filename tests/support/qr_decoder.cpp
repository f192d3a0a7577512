/*
 * Reads a QR symbol's matrix back into its bytes. DecodeQr takes mask and level from the format
 * bits and the version from the size; UnmaskedCodewords then walks the free modules, DataInOrder
 * undoes the interleaving, and StreamReader decodes the segments. Nothing is corrected, and the
 * error correction codewords play no part in the result.
 */
#include "support/qr_decoder.h"

#include <memory>
#include <stdexcept>

#include "symbology/common/bit_writer.h"
#include "symbology/qr/function_patterns.h"
#include "symbology/qr/thai_dictionary.h"

namespace glyphor::test {
namespace {

std::vector<uint8_t> UnmaskedCodewords(const PackedModuleMatrix& matrix, qr::Version version, int mask) {
    const auto grid = std::make_unique<ModuleGrid>();
    const auto inverted = std::make_unique<ModulePlane>();
    qr::PutFunctionPatterns(*grid, version);
    grid->Mask(MaskPattern(mask), *inverted);

    std::vector<uint8_t> codewords(qr::kMaxCodewords);
    BitWriter out(codewords);
    const int size = matrix.rows;
    for (int lane = 0; lane < size / 2; ++lane) {
        // Lanes are two columns wide and run from the right; from column 6 on they move one left,
        // past the vertical timing pattern. With 21 columns, lane 6 starts at 8, lane 7 at 5 and
        // lane 9 at 1.
        const int right = size - 1 - 2 * lane - (size - 1 - 2 * lane <= 6);
        for (int i = 0; i < 2 * size; ++i) {
            // Even lanes go up and odd ones down, the right module before the left.
            const int row = lane % 2 == 0 ? size - 1 - i / 2 : i / 2, column = right - i % 2;
            if (grid->IsFree(row, column)) out.Put(matrix.IsDark(row, column) != inverted->Get(row, column), 1);
        }
    }
    return codewords;
}

std::vector<uint8_t> DataInOrder(const std::vector<uint8_t>& interleaved, const qr::Capacity& capacity) {
    const int blocks = capacity.blocks, longBlocks = capacity.dataCodewords % blocks;
    std::vector<uint8_t> data;
    for (int block = 0; block < blocks; ++block) {
        for (int i = 0; i < capacity.dataCodewords / blocks; ++i) data.push_back(interleaved[i * blocks + block]);
        // Longer blocks come last, and their extra codewords follow all the others: 62 codewords
        // in 4 blocks make 15, 15, 16 and 16, with the extra ones at 60 and 61.
        if (block >= blocks - longBlocks) data.push_back(interleaved[capacity.dataCodewords - blocks + block]);
    }
    return data;
}

// A code page's characters, row by row, in the order of their 13-bit values.
struct ByteRange {
    int first;
    int last;
};

void AppendRows(std::string& table, std::initializer_list<ByteRange> leads, std::initializer_list<ByteRange> trails) {
    for (const ByteRange& leadRange : leads) {
        for (int lead = leadRange.first; lead <= leadRange.last; ++lead) {
            for (const auto& [first, last] : trails) {
                for (int trail = first; trail <= last; ++trail) table += {char(lead), char(trail)};
            }
        }
    }
}

std::string CharacterTable(char mode) {
    std::string table;
    // Each lead byte needs the 192 entries that the 13-bit values count for it, even where a trail
    // byte is not valid: 0x93 0x5F is 18 * 192 + 31 = 3487.
    if (mode == 'J') AppendRows(table, {{0x81, 0x9F}, {0xE0, 0xEB}}, {{0x40, 0xFF}});
    // 0x100 is no trail byte, but fills each row up to 96 entries.
    if (mode == 'S') AppendRows(table, {{0xA1, 0xAA}, {0xB0, 0xFA}}, {{0xA1, 0x100}});
    if (mode == 'C') AppendRows(table, {{0xA1, 0xC6}, {0xC9, 0xD7}}, {{0x40, 0x7E}, {0xA1, 0xFE}});
    if (mode == 'K') {
        AppendRows(table, {{0xA1, 0xAA}}, {{0xA1, 0xFE}});
        AppendRows(table, {{0xAB, 0xAB}}, {{0xA1, 0xAE}});
        AppendRows(table, {{0xB0, 0xC8}, {0xCA, 0xFD}}, {{0xA1, 0xFE}});
    }
    return table;
}

std::string PhraseText(int number) {
    if (number < 2750) return std::string(qr::ListedPhrase(number));
    // The added 1000 keeps leading zeros: 2757 gives 1007 and so 007.
    if (number < 3750) return std::to_string(1000 + number - 2750).substr(1);
    // 3750 is AA and 3777 is BB.
    return {char('A' + (number - 3750) / 26), char('A' + (number - 3750) % 26)};
}

class StreamReader {
public:
    StreamReader(std::vector<uint8_t> data, int version) : data_(std::move(data)), version_(version) {}

    QrContent ReadAll() {
        while (BitsLeft() >= 4) {
            const int indicator = Take(4);
            if (indicator == 0) break;
            if (indicator == 0b0011) {
                // The position, total and parity of a structured append, 16 bits in all, are
                // skipped.
                Take(16);
            } else if (indicator == 0b0101) {
                gs1_ = true;
            } else {
                // The indicator is the index of the mode's letter; after 1101 a second number
                // selects among four more. ReadSegment throws on a question mark, and `at` throws
                // beyond the end.
                ReadSegment(indicator == 0b1101 ? std::string_view("?SCKT").at(Take(4))
                                                : std::string_view("?NA?B???J").at(indicator));
            }
        }
        return content_;
    }

private:
    int BitsLeft() const { return 8 * int(data_.size()) - position_; }

    int Take(int width) {
        if (width > BitsLeft()) throw std::runtime_error("the stream is cut short");
        position_ += width;
        return int(ReadBits(data_, position_ - width, width));
    }

    void ReadSegment(char mode) {
        if (mode == '?') throw std::runtime_error("an unknown mode");
        const int wider = version_ < 10 ? 0 : version_ < 27 ? 2 : 4;
        // The count field grows at versions 10 and 27: for N it has 10, 12 or 14 bits, but for B 8
        // and then 16.
        const int count = Take(mode == 'B' ? (wider > 0 ? 16 : 8) : wider + (mode == 'N' ? 10 : mode == 'A' ? 9 : 8));
        content_.segments += (content_.segments.empty() ? "" : " ") + (mode + std::to_string(count));
        switch (mode) {
            case 'N': return ReadNumeric(count);
            case 'A': return ReadAlphanumeric(count);
            case 'B': return ReadBytes(count);
            case 'T': return ReadPhrases(count);
            default: return ReadPairs(count, CharacterTable(mode));
        }
    }

    void ReadNumeric(int count) {
        for (; count > 0; count -= 3) {
            const int digits = std::min(count, 3);
            // Three digits take 10 bits, two take 7 and one takes 4. A 7 in a group of two becomes
            // 1007, cut to 07.
            content_.bytes += std::to_string(1000 + Take(3 * digits + 1)).substr(4 - digits);
        }
    }

    void ReadAlphanumeric(int count) {
        std::string alphabet = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ $%*+-./:";
        // After the FNC1 indicator a percent sign stands for GS.
        if (gs1_) alphabet[alphabet.find('%')] = kGroupSeparator;
        for (; count > 0; count -= 2) {
            const int value = Take(count > 1 ? 11 : 6);
            // A pair is 45 times the first value plus the second: 462 is 10 and 12, so AC.
            if (count > 1) content_.bytes += alphabet.at(value / 45);
            content_.bytes += alphabet.at(value % 45);
        }
    }

    void ReadBytes(int count) {
        while (count-- > 0) content_.bytes += char(Take(8));
    }

    void ReadPairs(int count, const std::string& table) {
        while (count-- > 0) content_.bytes += table.substr(2 * Take(13), 2);
    }

    void ReadPhrases(int count) {
        while (count-- > 0) content_.bytes += PhraseText(content_.phrases.emplace_back(Take(13)));
    }

    std::vector<uint8_t> data_;
    int version_;
    int position_ = 0;
    bool gs1_ = false;
    QrContent content_;
};

}  // namespace

QrContent DecodeQr(const PackedModuleMatrix& matrix) {
    int format = 0;
    for (int column = 0; column < 5; ++column) format = format << 1 | matrix.IsDark(8, column);
    // Undoes the fixed mask on the first five format bits, two for the level and three for the
    // mask: 11101 becomes 01000, so mask 0.
    format ^= 0b10101;
    const int mask = format % 8;
    // From lowest to highest, the symbol numbers the levels 1, 0, 3, 2; flipping the low bit puts
    // them in order.
    const auto level = qr::EccLevel(format / 8 ^ 1);

    const qr::Version version{qr::Model::Two, (matrix.rows - 17) / 4};
    const std::vector<uint8_t> codewords = UnmaskedCodewords(matrix, version, mask);
    QrContent content = StreamReader(DataInOrder(codewords, version.CapacityAt(level)), version.number).ReadAll();
    content.mask = mask;
    return content;
}

}  // namespace glyphor::test
