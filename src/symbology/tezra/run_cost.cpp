#include "symbology/tezra/run_cost.h"

#include "symbology/tezra/segment.h"

namespace glyphor::tezra {

int HeaderCost(const Version& version, Mode mode) {
    constexpr int kMissingMode = 99'999;
    return HeaderBits(version, mode) + (CountWidth(version, mode) == 0 ? kMissingMode : 0);
}

RunCost RunCost::Through(const Text& text, int end) {
    while (position_ < end && !DependsOnEnd(text, end)) TakeToken(text, end);
    RunCost cost = *this;
    while (cost.position_ < end) cost.TakeToken(text, end);
    return cost;
}

int64_t RunCost::Bits(const Version& version) const {
    return payload_ + PayloadBits(Mode::Alphanumeric, values_) + parts_ * HeaderCost(version, Mode::Alphanumeric) +
           int64_t{singleBytes_} * (HeaderCost(version, Mode::Byte) + 8) +
           int64_t{doubleBytes_} * (HeaderCost(version, Mode::Kanji) + 8);
}

// Whether `end` cuts short the next token, or the one that the look-ahead finds.
bool RunCost::DependsOnEnd(const Text& text, int end) const {
    const int remaining = end - position_;
    return ClassifyToken(text, position_, kLongestToken).length > remaining ||
           ClassifyToken(text, position_ + 1, kLongestToken).length > remaining;
}

Token RunCost::Classify(const Text& text, int position, int remaining) {
    const Token token = ClassifyToken(text, position, remaining);
    sawEscape_ |= token.kind == TokenClass::Escape || token.kind == TokenClass::Fnc1;
    return token;
}

void RunCost::TakeToken(const Text& text, int end) {
    const int remaining = end - position_;
    const Token token = Classify(text, position_, remaining);
    if (token.kind == TokenClass::NoSet) {
        EndPart(text.ClassifyChar(position_ + 1));
    } else if (token.kind == TokenClass::SetC || token.kind == TokenClass::Fnc1) {
        values_ += 2;
    } else if (token.kind == previous_ || token.kind == set_) {
        values_ += 1;
    } else {
        const TokenClass next = Classify(text, position_ + 1, remaining).kind;
        if (token.kind == (next == TokenClass::LineBreak ? TokenClass::SetB : next)) set_ = token.kind;
        values_ += 2;
    }
    if (previous_ == TokenClass::NoSet && token.kind != TokenClass::NoSet) ++parts_;
    previous_ = token.kind;
    position_ += token.length;
}

void RunCost::EndPart(Mode following) {
    ++(following == Mode::Byte ? singleBytes_ : doubleBytes_);
    payload_ += PayloadBits(Mode::Alphanumeric, values_);
    values_ = 0;
    set_ = TokenClass::SetA;
}

}  // namespace glyphor::tezra
