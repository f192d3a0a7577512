/*
 * Writes text as six-bit codewords in one pass from the front. Each turn of Run writes nine digits
 * as one number, writes a byte that the current set has, or calls LeaveSet for one that it lacks.
 * A shift serves the bytes right behind it and leaves set_ alone; Latch is the one place that
 * changes set_, in step with the codeword it writes.
 */
#include "symbology/maxicode/text_encoder.h"

#include <algorithm>

#include "symbology/common/bytes.h"
#include "symbology/maxicode/code_sets.h"

namespace glyphor::maxicode {
namespace {

constexpr size_t kNumericShiftDigits = 9;
constexpr size_t kLatchRun = 4;  // so many bytes of another set are worth staying in it

class TextEncoder {
public:
    TextEncoder(std::string_view text, Codewords& out) : rest_(text), out_(out) {}

    void Run() {
        while (!rest_.empty()) {
            // Digits are tried first, whatever the set: nine of them take six codewords here
            // instead of nine.
            if (StartsWithDigits(rest_, kNumericShiftDigits)) {
                PutMaxiCodeNumericShift();
            } else if (kCharacters[rest_[0]].IsIn(set_)) {
                PutValues(set_, 1);
            } else {
                LeaveSet(kCharacters[rest_[0]].home);
            }
        }
    }

private:
    void PutMaxiCodeNumericShift() {
        const int number = NumberOf(TakeFront(rest_, kNumericShiftDigits));
        out_.push_back(kNumericShift);
        // Nine digits fit in 30 bits, written from the top six down: 123456789 becomes 7, 22, 60,
        // 52, 21.
        for (int shift = 24; shift >= 0; shift -= kCodewordBits) out_.push_back(number >> shift & 63);
    }

    void PutValues(CodeSet set, size_t count) {
        for (const uint8_t byte : TakeFront(rest_, count)) out_.push_back(kCharacters[byte].ValueIn(set));
    }

    void LeaveSet(CodeSet target) {
        if (target >= CodeSet::C) {
            ShiftOrLockIn(target);
        } else if (set_ == CodeSet::A) {
            ShiftOrLatchMaxiCodeB();
        } else if (set_ == CodeSet::B) {
            ShiftOrLatchMaxiCodeA();
        } else {
            // This writes no byte; the next turn of Run finds it in the new set.
            Latch(target == CodeSet::A ? kLatchA : kLatchAOrB, target);
        }
    }

    void Latch(uint8_t latch, CodeSet target) {
        out_.push_back(latch);
        set_ = target;
    }

    void ShiftOrLatchMaxiCodeB() {
        if (RunLength([](const Character& c) { return c.home == CodeSet::B; }) > 1) {
            Latch(kLatchAOrB, CodeSet::B);
        } else {
            out_.push_back(kShiftAOrB);
        }
        PutValues(CodeSet::B, 1);
    }

    void ShiftOrLatchMaxiCodeA() {
        const size_t run = RunLength([](const Character& c) { return c.IsIn(CodeSet::A) && !c.IsIn(CodeSet::B); });
        // The shift covers exactly `run` bytes, so they must follow it at once. Four stands for
        // four or more, hence the latch.
        switch (run) {
            case 1: out_.push_back(kShiftAOrB); break;
            case 2: out_.push_back(kTwoShiftA); break;
            case 3: out_.push_back(kThreeShiftA); break;
            default: Latch(kLatchAOrB, CodeSet::A);
        }
        PutValues(CodeSet::A, run);
    }

    void ShiftOrLockIn(CodeSet target) {
        const uint8_t shift = kShiftC + int(target) - int(CodeSet::C);
        const size_t run = RunLength([target](const Character& c) { return c.IsIn(target); });
        // Locking in is the same codeword twice, the second through Latch so that set_ follows,
        // and the bytes are left to Run. Four bytes then take six codewords, against eight with a
        // shift for each.
        if (run == kLatchRun) {
            out_.push_back(shift);
            Latch(shift, target);
            return;
        }
        for (size_t i = 0; i < run; ++i) {
            out_.push_back(shift);
            PutValues(target, 1);
        }
    }

    // How many of the next bytes pass the test, up to kLatchRun.
    template <class Test>
    size_t RunLength(Test test) const {
        const std::string_view next = rest_.substr(0, kLatchRun);
        return std::ranges::find_if_not(next, [&](uint8_t byte) { return test(kCharacters[byte]); }) - next.begin();
    }

    std::string_view rest_;
    Codewords& out_;
    CodeSet set_ = CodeSet::A;
};

}  // namespace

void EncodeMaxiCodeText(std::string_view text, Codewords& out) {
    TextEncoder(text, out).Run();
}

}  // namespace glyphor::maxicode
