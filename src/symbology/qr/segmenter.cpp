/*
 * Yields the segments of a text one at a time by joining neighbouring runs. Next refills the
 * window, asks for a step, and either joins a pair and starts over or gives out the front segment.
 * The choices compare bit costs at the assumed version and may peek at the character behind the
 * window.
 */
#include "symbology/qr/segmenter.h"

#include <algorithm>

#include "symbology/qr/characters.h"

namespace glyphor::qr {
namespace {

QRSegment Merged(const QRSegment& first, const QRSegment& second) {
    // Joined adds both lengths to the first pointer, so the second segment must start right behind
    // the first.
    return Joined(first, second, CommonMode(first.mode, second.mode));
}

}  // namespace

std::optional<QRSegment> Segmenter::Next() {
    while (true) {
        while (count_ < window_.size() && !rest_.empty()) window_[count_++] = TakeRun(rest_, options_);
        if (count_ == 0) return std::nullopt;

        // The window was just refilled, so fewer than three runs mean that the text is used up.
        const Step step = count_ == 3 ? ChooseAmongThree() : count_ == 2 ? ChooseAmongTwo() : Step::Emit;
        if (step == Step::Emit) break;
        const size_t first = step == Step::JoinFirstPair ? 0 : 1;
        window_[first] = Merged(window_[first], window_[first + 1]);
        Remove(first + 1);
    }
    const QRSegment front = window_[0];
    Remove(0);
    return front;
}

Segmenter::Step Segmenter::ChooseAmongTwo() const {
    // Ties join. At versions 1 to 9 of Model 2, "123" and "AB" cost 24 + 24 bits apart, but 41 as
    // one alphanumeric segment.
    const bool pays = Bits(Merged(window_[0], window_[1])) <= Bits(window_[0]) + Bits(window_[1]);
    return pays ? Step::JoinFirstPair : Step::Emit;
}

Segmenter::Step Segmenter::ChooseAmongThree() const {
    const auto& [a, b, c] = window_;
    const QRSegment ab = Merged(a, b), bc = Merged(b, c);
    const QRSegment abc = Joined(ab, c, CommonMode(ab.mode, bc.mode));
    const int allApart = Bits(a) + Bits(b) + Bits(c);
    const int firstJoined = Bits(ab) + Bits(c);
    const int secondJoined = Bits(a) + Bits(bc);
    const int allJoined = Bits(abc);
    const bool secondPairPays = secondJoined <= allApart;

    // Even when joining all three is cheapest, just the first pair is joined now; the third run is
    // judged again with the next one in view.
    if (std::min(firstJoined, allJoined) <= std::min(secondJoined, allApart)) {
        // An alphanumeric stretch that goes on behind the window may yet outgrow the bytes before it.
        const bool swallowedByBytes = allJoined <= firstJoined && abc.mode == Mode::Byte;
        if (!swallowedByBytes || !secondPairPays) return Step::JoinFirstPair;
        const std::optional next = ClassBehindWindow();
        return next && CommonMode(bc.mode, *next) == Mode::Alphanumeric ? Step::JoinSecondPair : Step::JoinFirstPair;
    }
    if (bc.mode != Mode::Byte && secondPairPays) return Step::JoinSecondPair;
    // Bytes that follow bring a header which the pair can share.
    const bool cheaperAsBytes = PayloadBits(Mode::Byte, bc.Length()) < Bits(b) + Bits(c);
    // At versions 1 to 9 of Model 2, one byte and two alphanumeric characters cost 20 + 24 bits
    // apart, but add only 24 to a byte segment that follows.
    return cheaperAsBytes && ClassBehindWindow() == Mode::Byte ? Step::JoinSecondPair : Step::Emit;
}

std::optional<Mode> Segmenter::ClassBehindWindow() const {
    if (rest_.empty()) return std::nullopt;
    return ClassifyChar(rest_, 0, options_);
}

void Segmenter::Remove(size_t index) {
    for (--count_; index < count_; ++index) window_[index] = window_[index + 1];
}

}  // namespace glyphor::qr
