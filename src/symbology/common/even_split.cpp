/*
 * Finds where each piece of a text begins by walking forward character by character and keeping
 * the position between calls.
 */
#include "symbology/common/even_split.h"

namespace glyphor {

EvenSplit::EvenSplit(std::string_view text, int pieces, int codePage, IsPairAt isPairAt)
    : text_(text),
      codePage_(codePage),
      isPairAt_(isPairAt),
      byBytes_(text.size() >= 2 * size_t(pieces)),
      share_(double(byBytes_ ? text.size() : CountCharacters()) / pieces) {}

size_t EvenSplit::GetSplitPoint(int number) {
    const double budget = (number - 1) * share_;
    // Stops at the first character boundary at or past the budget: 10 single bytes in 3 pieces
    // share 3.33 each, so the pieces begin at 0, 4 and 7.
    while (position_ < text_.size() && double(byBytes_ ? position_ : characters_) < budget) {
        position_ += CharacterBytes(position_);
        ++characters_;
    }
    return position_;
}

size_t EvenSplit::CountCharacters() const {
    size_t count = 0;
    for (size_t position = 0; position < text_.size(); position += CharacterBytes(position)) ++count;
    return count;
}

}  // namespace glyphor
