#include "symbology/datamatrix/encodation.h"

#include <algorithm>

#include "symbology/common/bit_writer.h"
#include "symbology/datamatrix/character_sets.h"
#include "symbology/datamatrix/look_ahead.h"

namespace glyphor::datamatrix {
namespace {

constexpr uint8_t kDigitPairs = 130;
constexpr uint8_t kLatchC40 = 230;
constexpr uint8_t kLatchBase256 = 231;
constexpr uint8_t kUpperShift = 235;
constexpr uint8_t kLatchX12 = 238;
constexpr uint8_t kLatchText = 239;
constexpr uint8_t kLatchEdifact = 240;
constexpr uint8_t kUnlatch = 254;
constexpr uint8_t kEdifactUnlatch = 31;

// The 255-state algorithm. Positions count from 1.
constexpr uint8_t RandomizeDataMatrixBase256(size_t value, size_t position) {
    return uint8_t(value + 149 * position % 255 + 1);
}

// Packs every three values of C40, Text or X12 into two codewords.
class TriplePacker {
public:
    explicit TriplePacker(Codewords& out) : out_(out) {}

    // True if the values completed a triple.
    bool Put(const Values& values) {
        const bool completes = waiting_ + values.count >= 3;
        for (const uint8_t value : std::span(values.items).first(values.count)) {
            number_ = number_ * 40 + value;
            if (++waiting_ < 3) continue;
            out_.push_back((number_ + 1) / 256);
            out_.push_back((number_ + 1) % 256);
            number_ = waiting_ = 0;
        }
        return completes;
    }

    int Waiting() const { return waiting_; }

private:
    Codewords& out_;
    int number_ = 0;
    int waiting_ = 0;
};

// Every mode is entered from ASCII and hands back to it.
class DataEncoder {
public:
    DataEncoder(std::string_view data, Sizes sizes, Codewords& out)
        : rest_(data), length_(data.size()), sizes_(sizes), out_(out), lookAhead_(data) {}

    void Run() {
        while (!rest_.empty() && !out_.overflowed()) {
            if (StartsWithDigits(rest_, 2)) {
                out_.push_back(kDigitPairs + NumberOf(Take(2)));
            } else if (!TryMode(Choose(Mode::Ascii))) {
                PutAscii(Take(1)[0]);
            }
        }
    }

private:
    Mode Choose(Mode current) { return lookAhead_.ChooseDataMatrixMode(current, length_ - rest_.size()); }
    bool StaysIn(Mode mode, size_t bytesNeeded) { return rest_.size() >= bytesNeeded && Choose(mode) == mode; }

    std::string_view Take(size_t count) { return TakeFront(rest_, count); }

    // A mode that hands back without having taken a byte would be chosen again for ever, so it is undone.
    bool TryMode(Mode mode) {
        const size_t bytesBefore = rest_.size();
        const size_t codewordsBefore = out_.size();
        switch (mode) {
            case Mode::Ascii: return false;
            case Mode::C40: PutC40OrText(mode, kLatchC40, kC40Set); break;
            case Mode::Text: PutC40OrText(mode, kLatchText, kTextSet); break;
            case Mode::Base256: PutBase256(); break;
            case Mode::X12: PutX12(); break;
            case Mode::Edifact: PutEdifact(); break;
        }
        if (rest_.size() < bytesBefore) return true;
        out_.truncate(codewordsBefore);
        return false;
    }

    void PutAscii(uint8_t byte) {
        if (IsExtended(byte)) out_.push_back(kUpperShift);
        out_.push_back(byte % 128 + 1);
    }

    void PutC40OrText(Mode mode, uint8_t latch, const CharacterSet& set) {
        out_.push_back(latch);
        TriplePacker packer(out_);
        std::string_view fromLastByte;
        while (StaysIn(mode, 2)) {
            for (bool packed = false; !packed && !rest_.empty();) {
                fromLastByte = rest_;
                packed = packer.Put(set[Take(1)[0]]);
            }
            if (rest_.empty() && packer.Waiting() == 2) packer.Put({1, {kShift1}});
        }
        // A byte with values left over is written again; those already packed are only shifts.
        if (packer.Waiting() > 0) rest_ = fromLastByte;
        if (NeedsUnlatch(1)) out_.push_back(kUnlatch);
    }

    void PutX12() {
        out_.push_back(kLatchX12);
        TriplePacker packer(out_);
        while (std::ranges::all_of(rest_.substr(0, 3), IsX12) && StaysIn(Mode::X12, 3)) {
            for (const char byte : Take(3)) packer.Put(kX12Set[byte]);
        }
        if (NeedsUnlatch(1)) out_.push_back(kUnlatch);
    }

    void PutEdifact() {
        out_.push_back(kLatchEdifact);
        while (StaysIn(Mode::Edifact, 3)) {
            const std::string_view next = rest_.substr(0, 4);
            const size_t count = std::ranges::find_if_not(next, IsEdifact) - next.begin();
            PutEdifactGroup(Take(count));
            if (count < 4) return;
        }
        if (NeedsUnlatch(2)) PutEdifactGroup("");
    }

    // A group of fewer than four bytes ends with the unlatch.
    void PutEdifactGroup(std::string_view bytes) {
        std::array<uint8_t, 3> packed;
        BitWriter bits(packed);
        for (const char byte : bytes) bits.Put(byte % 64, 6);
        if (bytes.size() < 4) bits.Put(kEdifactUnlatch, 6);
        out_.append(std::span(packed).first(bits.Finish()));
    }

    void PutBase256() {
        out_.push_back(kLatchBase256);
        const std::string_view start = rest_;
        while (StaysIn(Mode::Base256, 1)) Take(1);
        const std::string_view field = start.substr(0, start.size() - rest_.size());
        PutBase256Length(field.size());
        for (const uint8_t byte : field) PutRandomized(byte);
    }

    void PutBase256Length(size_t length) {
        if (length < 250) {
            PutRandomized(length);
        } else if (rest_.empty() && RoomWith(1 + length) == 1 + length) {
            PutRandomized(0);  // to the end of the symbol
        } else {
            PutRandomized(length / 250 + 249);
            PutRandomized(length % 250);
        }
    }

    void PutRandomized(size_t value) { out_.push_back(RandomizeDataMatrixBase256(value, out_.size() + 1)); }

    // Readers return to ASCII by themselves for the last `tail` codewords of a symbol.
    bool NeedsUnlatch(size_t tail) const {
        return rest_.size() > tail || RoomWith(rest_.size() + std::ranges::count_if(rest_, IsExtended)) > tail;
    }

    // The data codewords now free in the symbol that so many more would need; 0 if there is no such symbol.
    size_t RoomWith(size_t more) const {
        const Size* size = SelectDataMatrixSize(sizes_, out_.size() + more);
        return size != nullptr ? size->dataCodewords - out_.size() : 0;
    }

    std::string_view rest_;
    size_t length_;
    Sizes sizes_;
    Codewords& out_;
    LookAhead lookAhead_;
};

}  // namespace

void EncodeDataMatrixData(std::string_view data, Sizes sizes, Codewords& out) {
    DataEncoder(data, sizes, out).Run();
}

}  // namespace glyphor::datamatrix
