#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "symbology/qr/options.h"
#include "symbology/qr/segment.h"

namespace glyphor::qr {

// Cuts a text into segments, in one pass. Runs of one class move through a window of three, in which neighbours are
// joined where that saves bits at the assumed version.
class Segmenter {
public:
    Segmenter(std::string_view text, const Options& options, Version assumed)
        : rest_(text), options_(options), assumed_(assumed) {}

    // Gives nothing once the text is used up.
    std::optional<QRSegment> Next();

private:
    enum class Step { JoinFirstPair, JoinSecondPair, Emit };

    Step ChooseAmongTwo() const;
    Step ChooseAmongThree() const;
    std::optional<Mode> ClassBehindWindow() const;
    int Bits(const QRSegment& segment) const { return SegmentBits(segment.mode, segment.Length(), assumed_); }
    void Remove(size_t index);

    std::string_view rest_;
    const Options& options_;
    Version assumed_;
    std::array<QRSegment, 3> window_{};
    size_t count_ = 0;
};

}  // namespace glyphor::qr
