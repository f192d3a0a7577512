/*
 * Splits data among numeric, text and byte compaction in one pass. Each turn of Compactor::Run
 * offers the front of the data to TakeDigits, then to TakeText, and what both refuse goes to
 * TakeByte. A byte is either shifted in between text or just counted; the counted ones are written
 * together when a latch to another mode or the end of the data flushes them.
 */
#include "symbology/pdf417/compaction.h"

#include <algorithm>

#include "symbology/common/bytes.h"
#include "symbology/pdf417/text_compaction.h"

namespace glyphor::pdf417 {
namespace {

constexpr size_t kDigitsPerGroup = 44;
constexpr size_t kBytesPerGroup = 6;
constexpr size_t kCodewordsPerByteGroup = 5;

// The shortest runs that pay for a change of mode.
constexpr size_t kMinNumericRun = 13;
constexpr size_t kMinTextRun = 5;

// The text characters that `data` begins with, up to digits that are better off in numeric compaction.
size_t TextRun(std::string_view data) {
    size_t length = 0;
    for (size_t digits = 0; length < data.size() && IsTextCharacter(data[length]);) {
        digits = IsDigit(data[length++]) ? digits + 1 : 0;
        // The run ends in front of the digits: "AB" and thirteen digits give 2.
        if (digits == kMinNumericRun) return length - digits;
    }
    return length;
}

class Compactor {
public:
    Compactor(std::string_view data, Codewords& out) : data_(data), out_(out) {}

    void Run() {
        while (position_ < data_.size()) {
            if (!TakeDigits() && !TakeText()) TakeByte();
        }
        FlushBytes();
    }

private:
    enum class Mode { Text, Numeric };

    std::string_view Ahead(size_t count) const { return data_.substr(position_, count); }

    bool TakeDigits() {
        const size_t count = CountDigits(Ahead(kDigitsPerGroup));
        // A long run goes 44 digits at a time, and the lower threshold keeps the rest in numeric
        // mode: 50 digits are 44 and 6 under one latch.
        if (count < (mode_ == Mode::Numeric ? 2 : kMinNumericRun)) return false;
        // The latch must come before Take, because it flushes the pending bytes, which FlushBytes
        // finds by counting back from position_.
        if (!IsIn(Mode::Numeric)) Latch(kNumericLatch, Mode::Numeric);
        CompactPdf417Numeric(Take(count), out_);
        return true;
    }

    bool TakeText() {
        const size_t count = TextRun(data_.substr(position_));
        if (count < (IsIn(Mode::Text) ? 1 : kMinTextRun)) return false;
        EnterText();
        CompactPdf417Text(Take(count), submode_, out_);
        return true;
    }

    void TakeByte() {
        const uint8_t byte = Take(1).front();
        // The position is already past the byte, so TextFollows looks at what comes behind it. The
        // shift costs one extra codeword and stays in text.
        if (IsIn(Mode::Text) && TextFollows()) {
            EnterText();
            out_.push_back(kByteShift);
            out_.push_back(byte);
        } else {
            ++pendingBytes_;
        }
    }

    bool TextFollows() const {
        return std::ranges::count_if(Ahead(kMinTextRun), IsTextCharacter) == kMinTextRun &&
               !StartsWithDigits(data_.substr(position_), kMinNumericRun);
    }

    std::string_view Take(size_t count) {
        const std::string_view taken = Ahead(count);
        position_ += count;
        return taken;
    }

    bool IsIn(Mode mode) const { return mode_ == mode && pendingBytes_ == 0; }

    void EnterText() {
        // Empty output means that there is no length descriptor, so even the initial Text mode
        // needs its latch.
        if (!IsIn(Mode::Text) || out_.empty()) Latch(kTextLatch, Mode::Text);
    }

    void Latch(Codeword latch, Mode mode) {
        FlushBytes();
        out_.push_back(latch);
        mode_ = mode;
        submode_ = Submode::Alpha;
    }

    void FlushBytes() {
        // A reader is in byte compaction after this while mode_ still names the older mode, so a
        // latch or the end of the data must follow.
        if (pendingBytes_ > 0) CompactPdf417Bytes(data_.substr(position_ - pendingBytes_, pendingBytes_), out_);
        pendingBytes_ = 0;
    }

    std::string_view data_;
    Codewords& out_;
    size_t position_ = 0;
    size_t pendingBytes_ = 0;  // just before the position; their latch depends on how many they come to be
    Mode mode_ = Mode::Text;   // as it was before the pending bytes
    Submode submode_ = Submode::Alpha;
};

}  // namespace

void CompactPdf417Data(std::string_view data, Codewords& out) {
    Compactor(data, out).Run();
}

void CompactPdf417Numeric(std::string_view digits, Codewords& out) {
    // 44 digits need 15 codewords, all that LongNumber has room for. "012" becomes 1012, which is
    // 1 and 112 in base 900.
    LongNumber<kDataValues> number(digits.size() / 3 + 1);
    number.MultiplyAndAdd(0, 1);  // a leading 1 keeps the leading zeros
    for (const char digit : digits) number.MultiplyAndAdd(10, DigitValue(digit));
    out.append(number.Digits());
}

void CompactPdf417Bytes(std::string_view bytes, Codewords& out) {
    out.push_back(bytes.size() % kBytesPerGroup == 0 ? kWholeGroupsByteLatch : kByteLatch);
    for (; bytes.size() >= kBytesPerGroup; bytes.remove_prefix(kBytesPerGroup)) {
        uint64_t group = 0;
        for (const uint8_t byte : bytes.substr(0, kBytesPerGroup)) group = group << 8 | byte;
        // Five codewords are enough for the 48 bits, as 900^5 is above 2^48. Eight bytes thus make
        // five codewords and two single ones behind the latch.
        LongNumber<kDataValues> number(kCodewordsPerByteGroup);
        number.MultiplyAndAdd(0, group);
        out.append(number.Digits());
    }
    for (const uint8_t byte : bytes) out.push_back(byte);
}

}  // namespace glyphor::pdf417
