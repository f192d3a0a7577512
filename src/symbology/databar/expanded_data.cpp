#include "symbology/databar/expanded_data.h"

#include <algorithm>
#include <array>

#include "symbology/common/gs1_compaction.h"
#include "symbology/common/gs1_text.h"
#include "symbology/databar/expanded_method.h"

namespace glyphor::databar {
namespace {

using Mode = GeneralPurposeWriter::Mode;

constexpr int kMaxBits = kMaxDataWords * kWordBits;

// The words of the symbol that holds `bitCount` bits. Its last row must not be a single character.
int PaddedWordCount(int bitCount, int segmentsPerRow) {
    const int words = std::max(DivideRoundingUp(bitCount, kWordBits), kMinDataWords);
    return words % segmentsPerRow == 0 ? words + 1 : words;
}

// Goes back to a denser mode where the characters ahead repay the latch.
void ChooseMode(std::string_view rest, GeneralPurposeWriter& field) {
    if (field.CurrentMode() == Mode::Iso646 && RepaysLatchFromIso646(rest)) {
        field.LatchTo(StartsWithDigits(rest, 4) ? Mode::Numeric : Mode::Alphanumeric);
    } else if (field.CurrentMode() == Mode::Alphanumeric && RepaysLatchFromAlphanumeric(rest)) {
        field.LatchTo(Mode::Numeric);
    }
}

// A reader takes four bits for a digit only where the whole symbol has no room left for a pair.
bool TakesShortLastDigit(int bitCount, int segmentsPerRow) {
    return InRange(PaddedWordCount(bitCount, segmentsPerRow) * kWordBits - bitCount, 4, 6);
}

// Writes the general-purpose field and pads it. Past the longest symbol it goes on, to find bad characters.
Status CompactGeneralPurpose(std::string_view rest, int segmentsPerRow, BitWriter& bits) {
    GeneralPurposeWriter field(bits);
    while (!rest.empty() && rest != "@1") {
        ChooseMode(rest, field);
        const bool lastDigit = rest.size() == 1 && IsDigit(rest.front()) && field.CurrentMode() == Mode::Numeric;
        if (lastDigit && TakesShortLastDigit(bits.BitCount(), segmentsPerRow)) {
            bits.Put(DigitValue(rest.front()) + 1, 4);
            break;
        }
        if (!field.PutNext(rest)) return Status::BadData;
    }
    const int words = PaddedWordCount(bits.BitCount(), segmentsPerRow);
    if (words > kMaxDataWords) return Status::TooLong;
    field.PadTo(words * kWordBits);
    return Status::Ok;
}

// They tell whether the symbol has an odd number of characters, and whether it has more than fourteen.
void SetLengthBits(int position, DataWords& words) {
    const size_t characters = words.size() + 1;
    words[0] |= (characters % 2 << 1 | (characters > 14 ? 1 : 0)) << (kWordBits - 2 - position);
}

void MakeText(const ExpandedInput& input, HriText& text) {
    text.clear();
    if (input.gtin) input.gtin->AppendText(text);
    AppendGs1Text(input.rest, text);
}

}  // namespace

Status EncodeDataBarExpandedData(std::string_view data, int segmentsPerRow, bool linkage, DataWords& words,
                                 HriText& text) {
    const ExpandedInput input(data);
    std::array<uint8_t, DivideRoundingUp(kMaxBits, 8)> buffer;
    BitWriter bits(buffer);
    bits.Put(linkage ? 1 : 0, 1);
    const MethodRemainder remainder = PutEncodationMethod(input, bits);
    // The methods of fixed length fill five or seven words exactly, so they get no padding.
    const Status status = CompactGeneralPurpose(remainder.generalPurpose, segmentsPerRow, bits);
    if (status != Status::BadData) MakeText(input, text);
    if (status != Status::Ok) return status;

    const int bitCount = bits.BitCount();
    bits.Finish();
    for (int position = 0; position < bitCount; position += kWordBits) {
        words.push_back(ReadBits(buffer, position, kWordBits));
    }
    if (remainder.lengthBitsAt != 0) SetLengthBits(remainder.lengthBitsAt, words);
    return Status::Ok;
}

}  // namespace glyphor::databar
