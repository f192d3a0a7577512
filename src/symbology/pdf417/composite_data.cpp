#include "symbology/pdf417/composite_data.h"

#include <algorithm>
#include <array>

#include "symbology/common/gs1_compaction.h"
#include "symbology/pdf417/compaction.h"
#include "symbology/pdf417/symbol_size.h"

namespace glyphor::pdf417 {
namespace {

using Mode = GeneralPurposeWriter::Mode;

constexpr size_t kMaxStreamBytes = 1107;  // a CC-C of 928 codewords at level 0

// The codewords in front of the bytes: the flag and the latch, and in a CC-C the length descriptor.
constexpr int kCcBOverhead = 2;
constexpr int kCcCOverhead = 3;

// A CC-A holds 69 bits in seven codewords of base 928, and 10 n - 1 bits in n codewords that are left over.
constexpr int kCcAGroupBits = 69;
constexpr int kCcAGroupCodewords = 7;

// A production or expiry date at the start has a short form, which also implies a lot number behind it.
void PutEncodationMethod(std::string_view& rest, BitWriter& bits, GeneralPurposeWriter& field) {
    const bool isExpiry = rest.starts_with("17");
    if (!(isExpiry || rest.starts_with("11")) || !IsValidGs1Date(rest.substr(2))) return bits.Put(0b0, 1);

    bits.Put(0b10, 2);
    PutGs1Date(rest.substr(2), bits);
    bits.Put(isExpiry ? 1 : 0, 1);
    rest.remove_prefix(2 + kGs1DateLength);

    // FNC1 in this place says that there is no lot number, so an empty one must keep its identifier.
    if (rest.starts_with("10") && rest.size() > 2 && rest[2] != '@') {
        rest.remove_prefix(2);
    } else {
        field.PutFnc1(rest);
    }
}

// The mode to go on in: a denser one when enough of the characters ahead suit it.
Mode ChooseMode(Mode mode, std::string_view rest) {
    if (mode == Mode::Numeric) return mode;
    if (mode == Mode::Alphanumeric) return RepaysLatchFromAlphanumeric(rest) ? Mode::Numeric : mode;

    if (StartsWithDigits(rest, 4)) return Mode::Numeric;
    if (!RepaysLatchFromIso646(rest)) return mode;
    if (StartsWithDigits(rest, 2)) return Mode::Numeric;
    return std::ranges::none_of(rest.substr(0, 5), IsDigit) ? Mode::Alphanumeric : mode;
}

[[nodiscard]] bool PutElementString(std::string_view rest, BitWriter& bits, GeneralPurposeWriter& field) {
    PutEncodationMethod(rest, bits, field);
    while (!rest.empty()) {
        field.LatchTo(ChooseMode(field.CurrentMode(), rest));
        if (!field.PutNext(rest)) return false;
    }
    return true;
}

int BitsInByteCompaction(int codewords) {
    return 8 * (codewords + codewords / 5);
}

int BitsInBase928(int codewords) {
    return 10 * codewords - DivideRoundingUp(codewords, kCcAGroupCodewords);
}

// The bits of the smallest CC-A or CC-B with at least one to spare, or 0.
int CapacityFromTable(const Pdf417Options& options, int bitCount) {
    for (const SymbolSize& size : SizeTable(options.model)) {
        if (size.columns != options.layout.columns) continue;
        const int capacity = options.model == Pdf417Model::CcA
                                 ? BitsInBase928(size.dataCodewords)
                                 : BitsInByteCompaction(size.dataCodewords - kCcBOverhead);
        if (capacity > bitCount) return capacity;
    }
    return 0;
}

int GetCcCDataCapacity(const Pdf417Options& options, int bitCount, int& eccLevel) {
    const int codewords = bitCount / 48 * 5 + DivideRoundingUp(bitCount % 48, 8);
    eccLevel = ChooseEccLevel(options.eccSetting, codewords);
    const auto size = ChooseSize(options.model, options.layout, codewords + kCcCOverhead, eccLevel);
    return size ? BitsInByteCompaction(size->dataCodewords - kCcCOverhead) : 0;
}

void PackBitsBase928(std::span<const uint8_t> stream, int bitCount, Codewords& out) {
    for (int position = 0; position < bitCount;) {
        const int groupEnd = std::min(position + kCcAGroupBits, bitCount);
        LongNumber<928> number((groupEnd - position) / 10 + 1);
        while (position < groupEnd) {
            const int width = std::min(groupEnd - position, 48);
            number.MultiplyAndAdd(uint64_t{1} << width, ReadBits(stream, position, width));
            position += width;
        }
        out.append(number.Digits());
    }
}

void CompactCompositeBytes(std::span<const uint8_t> stream, Codewords& out) {
    out.push_back(kCompositeFlag);
    CompactPdf417Bytes({reinterpret_cast<const char*>(stream.data()), stream.size()}, out);
}

}  // namespace

Status EncodeCompositeData(std::string_view elementString, const Pdf417Options& options, Codewords& out,
                           int& eccLevel) {
    std::array<uint8_t, kMaxStreamBytes> buffer;
    BitWriter bits(buffer);
    GeneralPurposeWriter field(bits);
    if (!PutElementString(elementString, bits, field)) return Status::BadData;

    const int capacity = options.model == Pdf417Model::CcC ? GetCcCDataCapacity(options, bits.BitCount(), eccLevel)
                                                           : CapacityFromTable(options, bits.BitCount());
    if (capacity == 0 || elementString.empty()) return Status::TooLong;
    field.PadTo(capacity);

    const auto stream = std::span(buffer).first(bits.Finish());
    if (options.model == Pdf417Model::CcA) {
        PackBitsBase928(stream, capacity, out);
    } else {
        CompactCompositeBytes(stream, out);
    }
    return Status::Ok;
}

}  // namespace glyphor::pdf417
