/*
 * Turns a message into the module grid of a MaxiCode symbol. BuildMaxiCodeCodewords lines up the
 * data codewords and pads them to the exact number the mode holds, AddMaxiCodeEcc splits them into
 * blocks and adds the check codewords, and PlaceMaxiCodeModules spreads their bits over the rows.
 * Each step relies on the full length left by the one before. SplitMaxiCodeMessage is called
 * separately, to cut the input into the two parts that EncodeMaxiCode takes.
 */
#include "symbology/maxicode/maxicode_encoder.h"

#include <algorithm>
#include <array>

#include "symbology/common/reed_solomon.h"
#include "symbology/maxicode/code_sets.h"
#include "symbology/maxicode/module_sequence.h"
#include "symbology/maxicode/primary_message.h"
#include "symbology/maxicode/text_encoder.h"

namespace glyphor {
namespace {

using namespace maxicode;
using SymbolCodewords = std::array<uint8_t, kCodewordCount>;

// Index and total, each less one, must fit in three bits of the series codeword.
constexpr int kMaxSeries = 8;
constexpr int kEnhancedMode = 5;
constexpr int kPrimaryCheckCodewords = 10;

constexpr int ModeOf(int setting) {
    return setting + 1;
}

// More than any mode holds. Such a message is too long before its settings are even looked at.
bool IsOversized(const MaxiCodeMessage& message, SeriesPosition series) {
    const size_t maxBytes = series.IsSeries() ? 156 : 161;
    return message.primary.size() + message.secondary.size() > maxBytes;
}

constexpr int SecondaryCheckCodewords(int mode) {
    // The 16 additional check codewords of mode 5 are taken from the room for data.
    return mode == kEnhancedMode ? 56 : 40;
}

// Primary and secondary together.
constexpr size_t DataCodewordCount(int mode) {
    return kCodewordCount - kPrimaryCheckCodewords - SecondaryCheckCodewords(mode);
}

// The latch counts as one codeword: a message that is one short gets the latch alone, and a full
// one gets neither latch nor padding.
void Pad(Codewords& codewords, size_t count) {
    if (codewords.size() < count) codewords.push_back(kLatchAOrB);  // whatever the set, this leads to one with kPad
    while (codewords.size() < count) codewords.push_back(kPad);
}

Status BuildMaxiCodeCodewords(const MaxiCodeMessage& message, int mode, SeriesPosition series, Codewords& codewords) {
    bool badFields = false;  // reported only if the message fits
    if (HasPrimaryFields(mode)) {
        const auto primary = MakeMaxiCodePrimary(ReadPrimaryFields(message.primary), mode);
        badFields = !primary;
        // Bad fields still put a block of codewords in place, so that the length test below sees
        // the true size and TooLong wins over BadData.
        codewords.append(primary.value_or(PrimaryCodewords{}));
    } else {
        // Without fields the mode takes one codeword, and the text that follows fills the rest of
        // the primary block.
        codewords.push_back(mode);
    }
    if (series.IsSeries()) {
        codewords.push_back(kPad);
        // Symbol 2 of 5 gives 1 << 3 | 4, which is 12.
        codewords.push_back((series.index - 1) << 3 | (series.total - 1));
    }
    EncodeMaxiCodeText(message.secondary, codewords);
    if (codewords.size() > DataCodewordCount(mode)) return Status::TooLong;
    if (badFields) return Status::BadData;
    Pad(codewords, DataCodewordCount(mode));
    return Status::Ok;
}

// The primary message is one block; the secondary message is two, interleaved.
SymbolCodewords AddMaxiCodeEcc(std::span<const uint8_t> data, int mode) {
    const auto primary = data.first(kPrimaryCodewords);
    const auto secondary = data.subspan(kPrimaryCodewords);
    SymbolCodewords symbol;
    const auto primaryCheck = std::span(symbol).subspan(kPrimaryCodewords);
    const auto secondaryCheck = std::span(symbol).last(SecondaryCheckCodewords(mode));

    std::ranges::copy(primary, symbol.begin());
    ReedSolomon(kMaxiCodeField, kPrimaryCheckCodewords).Compute(primary, primaryCheck);
    // `primaryCheck` runs on to the end of the symbol, so the secondary data starts after the ten
    // check codewords of the primary message.
    std::ranges::copy(secondary, primaryCheck.subspan(kPrimaryCheckCodewords).begin());
    const ReedSolomon code(kMaxiCodeField, SecondaryCheckCodewords(mode) / 2);
    // Block 0 takes the even places and block 1 the odd ones, in the data as in the check
    // codewords. Each block has 20 check codewords, or 28 in mode 5.
    for (const int block : {0, 1}) code.Compute(secondary.subspan(block), secondaryCheck.subspan(block), 2);
    return symbol;
}

void PlaceMaxiCodeModules(const SymbolCodewords& codewords, SymbolBlock out) {
    // One word for each row, with the column as the bit number; 30 columns fit in 32 bits.
    std::array<uint32_t, MaxiCodeGrid::kRows> rows{};
    for (const Module module : kOrientationModules) rows[module.row] |= 1u << module.position;
    for (int index = 0; index < kCodewordCount; ++index) {
        // Counts down before use, so the first module of a codeword gets its highest bit.
        unsigned bit = kCodewordBits;
        for (const Module module : kModuleSequence[index]) {
            rows[module.row] |= (codewords[index] >> --bit & 1u) << module.position;
        }
    }
    // Writes the lowest byte of each row first, whatever the byte order of the machine: byte 5
    // holds columns 8 to 15 of row 1. `out` needs room for 132 bytes.
    for (size_t byte = 0; byte < sizeof rows; ++byte) out[byte] = uint8_t(rows[byte / 4] >> byte % 4 * 8);
}

}  // namespace

// Both parts are views into `input`, which must outlive them. In a mode without fields the primary
// part is empty and everything is secondary.
MaxiCodeMessage SplitMaxiCodeMessage(std::string_view input, int modeSetting) {
    const size_t length = HasPrimaryFields(ModeOf(modeSetting)) ? ReadPrimaryFields(input).length : 0;
    return {input.substr(0, length), input.substr(length)};
}

Status EncodeMaxiCode(const MaxiCodeMessage& message, int modeSetting, SeriesPosition series, SymbolBlock out) {
    const int mode = ModeOf(modeSetting);
    if (IsOversized(message, series)) return Status::TooLong;
    if (!InRange(mode, 2, 6)) return Status::BadModel;
    // Must come before the codewords are built, because the series codeword has no room for an
    // index or total above eight.
    if (series.IsSeries() && !series.IsValid(kMaxSeries)) return Status::BadSeries;

    Codewords codewords;
    const Status status = BuildMaxiCodeCodewords(message, mode, series, codewords);
    // `out` is written only on success; a failure leaves it as it was.
    if (status == Status::Ok) PlaceMaxiCodeModules(AddMaxiCodeEcc(codewords, mode), out);
    return status;
}

}  // namespace glyphor
