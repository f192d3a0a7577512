/*
 * Estimates the bits of a run in alphanumeric mode, token by token, so that segments can be
 * chosen. Settle advances the object itself and stops near `end`, where more text could change a
 * token; Finish takes the rest on a copy. Both feed Take, which counts values and hands a byte
 * without a set to EndPart.
 */
#include "symbology/tezra/run_cost.h"

namespace glyphor::tezra {

HeaderCosts::HeaderCosts(const Version& version) {
    constexpr int kMissingMode = 99'999;
    for (int field = 0; field < kCountFields; ++field) {
        const int width = version.countWidths[field];
        bits_[field] = version.IndicatorWidth() + (width > 0 ? width : kMissingMode);
    }
}

void RunCost::Settle(const Text& text, int end) {
    while (position_ < end) {
        const Token token = ClassifyToken(text, position_, kLongestToken);
        const Token ahead = ClassifyToken(text, position_ + 1, kLongestToken);
        if (std::max(token.length, ahead.length) > end - position_) break;
        Take(token, ahead, text);
    }
}

void RunCost::Finish(const Text& text, int end) {
    while (position_ < end) {
        const int remaining = end - position_;
        Take(ClassifyToken(text, position_, remaining), ClassifyToken(text, position_ + 1, remaining), text);
    }
}

// `ahead` is the token that starts one byte on, however long `token` is.
inline void RunCost::Take(Token token, Token ahead, const Text& text) {
    if (token.kind == TokenClass::NoSet) {
        EndPart(text);
    } else if (token.kind == TokenClass::SetC || token.kind == TokenClass::Fnc1) {
        values_ += 2;
    } else if (token.kind == previous_ || token.kind == set_) {
        values_ += 1;
    } else {
        values_ += 2;
        // The second value is a switch: a latch if the token one byte on has the same set, which
        // then costs one value a token, else a shift.
        if (token.kind == ahead.Set()) set_ = token.kind;
        sawEscape_ |= ahead.IsEscape();
    }
    if (previous_ == TokenClass::NoSet && token.kind != TokenClass::NoSet) ++parts_;
    sawEscape_ |= token.IsEscape();
    // Last, since the tests above need the kind of the token before.
    previous_ = token.kind;
    position_ += token.length;
}

// At a byte without a set, which is judged by what follows it.
void RunCost::EndPart(const Text& text) {
    ++(text.ClassifyChar(position_ + 1) == Mode::Byte ? singleBytes_ : doubleBytes_);
    payload_ += PayloadBits(Mode::Alphanumeric, values_);
    values_ = 0;
    set_ = TokenClass::SetA;
}

}  // namespace glyphor::tezra
