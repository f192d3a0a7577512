#pragma once

#include <cstdint>

#include "symbology/tezra/alphanumeric.h"
#include "symbology/tezra/text.h"
#include "symbology/tezra/versions.h"

namespace glyphor::tezra {

// What a segment's header weighs while segments are chosen: prohibitive where the version lacks the mode.
int HeaderCost(const Version& version, Mode mode);

// A running estimate of the bits that a run takes in alphanumeric mode, each byte without a set being charged a
// segment of its own. It only steers the segmentation, and need not agree with what is written.
class RunCost {
public:
    explicit RunCost(int start) : position_(start) {}

    // The estimate for the run up to `end`. This object advances only over the tokens that a later end could not
    // change, so it can be asked again as a segment grows, and no byte is walked more than a few times.
    RunCost Through(const Text& text, int end);

    int64_t Bits(const Version& version) const;
    bool SawEscape() const { return sawEscape_; }

private:
    bool DependsOnEnd(const Text& text, int end) const;
    Token Classify(const Text& text, int position, int remaining);
    void TakeToken(const Text& text, int end);
    void EndPart(Mode following);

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
