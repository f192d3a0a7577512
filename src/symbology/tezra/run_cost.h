#pragma once

#include <array>
#include <cstdint>

#include "symbology/tezra/alphanumeric.h"
#include "symbology/tezra/segment.h"

namespace glyphor::tezra {

// What a segment's header weighs while segments are chosen: prohibitive where the version lacks the mode.
class HeaderCosts {
public:
    explicit HeaderCosts(const Version& version);
    int64_t Of(Mode mode) const { return bits_[CountFieldOf(mode)]; }

private:
    std::array<int, kCountFields> bits_;
};

// A running estimate of the bits that a run takes in alphanumeric mode, each byte without a set being charged a
// segment of its own. It only steers the segmentation, and need not agree with what is written.
class RunCost {
public:
    explicit RunCost(int start = 0) : position_(start) {}

    // The estimate for the run up to `end`. This object advances only over the tokens that a later end could not
    // change, so it can be asked again as a segment grows, and no byte is walked more than a few times. Any other
    // tokens are taken by a copy in `spare`.
    const RunCost& Through(const Text& text, int end, RunCost& spare) {
        if (position_ < end) Settle(text, end);
        if (position_ == end) return *this;
        spare = *this;
        spare.Finish(text, end);
        return spare;
    }

    int64_t AlphanumericRunBits(const HeaderCosts& headers) const {
        return payload_ + PayloadBits(Mode::Alphanumeric, values_) + parts_ * headers.Of(Mode::Alphanumeric) +
               singleBytes_ * (headers.Of(Mode::Byte) + 8) + doubleBytes_ * (headers.Of(Mode::Kanji) + 8);
    }
    bool SawEscape() const { return sawEscape_; }

private:
    void Settle(const Text& text, int end);
    void Finish(const Text& text, int end);
    void Take(Token token, Token ahead, const Text& text);
    void EndPart(const Text& text);

    int position_;
    int values_ = 0;   // of the current alphanumeric part
    int payload_ = 0;  // bits of the parts before it
    int parts_ = 1;
    int singleBytes_ = 0;
    int doubleBytes_ = 0;
    TokenClass set_ = TokenClass::SetA;
    TokenClass previous_ = TokenClass::SetA;
    bool sawEscape_ = false;
};

}  // namespace glyphor::tezra
