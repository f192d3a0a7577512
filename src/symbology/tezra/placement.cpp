#include "symbology/tezra/placement.h"

#include <bit>

namespace glyphor::tezra {
namespace {

// The modules of the codewords, in the order in which they are placed.
class ModuleStream {
public:
    ModuleStream(std::span<const uint8_t> codewords, const Version& version, EccLevel level)
        : codewords_(codewords), capacity_(CapacityOf(version, level)), fillers_(ModulesPerCodeword(level) - 8) {}

    bool HasNext() const { return pendingCount_ > 0 || !codewords_.empty(); }

    bool Next() {
        if (pendingCount_ == 0) LoadCodeword();
        return pending_ >> --pendingCount_ & 1;
    }

private:
    void LoadCodeword() {
        const bool lastOfData = std::ssize(codewords_) == capacity_.dataCodewords;
        const int missingBits = lastOfData ? capacity_.dataCodewords * 8 - capacity_.dataBits : 0;
        const int fillers = lastOfData ? capacity_.lastFillers : fillers_;
        pending_ = codewords_.back() >> missingBits;
        if (fillers > 0) pending_ = pending_ << fillers | (std::popcount(pending_) + 1) % (1 << fillers);
        pendingCount_ = 8 - missingBits + fillers;
        codewords_ = codewords_.first(codewords_.size() - 1);
    }

    std::span<const uint8_t> codewords_;
    Capacity capacity_;
    int fillers_;
    unsigned pending_ = 0;
    int pendingCount_ = 0;
};

// The rows at the top, and the columns at the left, that the timing patterns take.
constexpr int MarginOf(const Version& version) {
    return version.IsSquare() && version.number <= 4 ? 0 : version.Scale();
}

}  // namespace

void PlaceCodewords(ModuleGrid& grid, const Version& version, EccLevel level, std::span<const uint8_t> codewords) {
    ModuleStream stream(codewords, version, level);
    const auto visit = [&](int row, int column) {
        if (stream.HasNext() && grid.IsFree(row, column)) grid.PutData(row, column, stream.Next());
    };
    const auto visitAcross = [&](int row, int outer, int inner) {
        visit(row, outer);
        visit(row, inner);
    };
    const auto visitUpright = [&](int column, int outer, int inner) {
        visit(outer, column);
        visit(inner, column);
    };

    // Rings two modules wide, clockwise from the top of the right side. The top row and the left column of a ring
    // have the same number, `first`.
    int first = MarginOf(version), bottom = version.rows - 1, right = version.columns - 1;
    for (; stream.HasNext(); first += 2, bottom -= 2, right -= 2) {
        for (int row = first; row <= bottom; ++row) visitAcross(row, right, right - 1);
        for (int column = right - 2; column >= first; --column) visitUpright(column, bottom, bottom - 1);
        for (int row = bottom - 2; row >= first; --row) visitAcross(row, first, first + 1);
        for (int column = first + 2; column <= right - 2; ++column) visitUpright(column, first, first + 1);
    }
}

}  // namespace glyphor::tezra
