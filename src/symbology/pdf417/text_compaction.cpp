#include "symbology/pdf417/text_compaction.h"

#include <array>

namespace glyphor::pdf417 {
namespace {

using namespace std::string_view_literals;

// The characters of each sub-mode in the order of their values (ISO/IEC 15438). The gap in Mixed is a latch.
constexpr std::array kSubmodeCharacters = {
    "ABCDEFGHIJKLMNOPQRSTUVWXYZ "sv,
    "abcdefghijklmnopqrstuvwxyz "sv,
    "0123456789&\r\t,:#-.$/+%*=^\0 "sv,
    ";<>@[\\]_`~!\r\t,:\n-.$/\"|*()?{}'"sv,
};

constexpr int kValuesPerSubmode = 30;
constexpr int kNone = -1;

constexpr int kPunctuationLatch = 25;  // in Mixed
constexpr int kLowerLatch = 27;        // in Alpha and Mixed
constexpr int kAlphaShift = 27;        // in Lower
constexpr int kMixedLatch = 28;        // in Alpha and Lower
constexpr int kAlphaLatchInMixed = 28;
constexpr int kPunctuationShift = 29;  // in all but Punctuation
constexpr int kAlphaLatchInPunctuation = 29;
constexpr int kFiller = 29;

constexpr auto kValues = [] {
    std::array<std::array<int8_t, 128>, kSubmodeCharacters.size()> values{};
    for (size_t submode = 0; submode < values.size(); ++submode) {
        values[submode].fill(kNone);
        int8_t value = 0;
        for (const char c : kSubmodeCharacters[submode]) values[submode][c] = value++;
    }
    return values;
}();

int ValueIn(Submode submode, char c) {
    return kValues[size_t(submode)][c];
}

Submode FirstSubmodeWith(char c) {
    for (const Submode submode : {Submode::Alpha, Submode::Lower, Submode::Mixed}) {
        if (ValueIn(submode, c) != kNone) return submode;
    }
    return Submode::Punctuation;
}

// Pairs values into codewords.
class TextWriter {
public:
    TextWriter(Submode submode, Codewords& out) : submode_(submode), out_(out) {}

    void PutCharacter(char c) {
        const Submode home = ValueIn(submode_, c) != kNone ? submode_ : SwitchPdf417TextSubmode(FirstSubmodeWith(c));
        Put(ValueIn(home, c));
    }

    // Completes the last codeword. Returns the sub-mode after it.
    Submode Finish() {
        if (pending_ == kNone) return submode_;
        Put(kFiller);
        // A reader ignores the filler where it is a shift, but obeys it where it is a latch.
        return submode_ == Submode::Punctuation ? Submode::Alpha : submode_;
    }

private:
    // Writes the shift or the latches that lead to `target`, and returns it.
    Submode SwitchPdf417TextSubmode(Submode target) {
        using enum Submode;
        if (submode_ == Punctuation) Latch(kAlphaLatchInPunctuation, Alpha);
        if (submode_ == target) return target;
        switch (target) {
            case Alpha: submode_ == Mixed ? Latch(kAlphaLatchInMixed, Alpha) : Put(kAlphaShift); break;
            case Lower: Latch(kLowerLatch, Lower); break;
            case Mixed: Latch(kMixedLatch, Mixed); break;
            case Punctuation: submode_ == Mixed ? Latch(kPunctuationLatch, Punctuation) : Put(kPunctuationShift); break;
        }
        return target;
    }

    void Latch(int value, Submode target) {
        Put(value);
        submode_ = target;
    }

    void Put(int value) {
        if (pending_ == kNone) {
            pending_ = value;
        } else {
            out_.push_back(pending_ * kValuesPerSubmode + value);
            pending_ = kNone;
        }
    }

    Submode submode_;
    Codewords& out_;
    int pending_ = kNone;
};

}  // namespace

void CompactPdf417Text(std::string_view text, Submode& submode, Codewords& out) {
    TextWriter writer(submode, out);
    for (const char c : text) writer.PutCharacter(c);
    submode = writer.Finish();
}

}  // namespace glyphor::pdf417
