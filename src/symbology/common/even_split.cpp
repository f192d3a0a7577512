#include "symbology/common/even_split.h"

#include "symbology/common/double_byte.h"

namespace glyphor {
namespace {

size_t CharacterBytes(std::string_view text, size_t position, int codePage) {
    return IsDoubleByteAt(codePage, text, position) ? 2 : 1;
}

size_t CountCharacters(std::string_view text, int codePage) {
    size_t count = 0;
    for (size_t position = 0; position < text.size(); position += CharacterBytes(text, position, codePage)) ++count;
    return count;
}

}  // namespace

EvenSplit::EvenSplit(std::string_view text, int pieces, int codePage)
    : text_(text),
      codePage_(codePage),
      byBytes_(text.size() >= 2 * size_t(pieces)),
      share_(double(byBytes_ ? text.size() : CountCharacters(text, codePage)) / pieces) {}

size_t EvenSplit::GetSplitPoint(int number) {
    const double budget = (number - 1) * share_;
    while (position_ < text_.size() && double(byBytes_ ? position_ : characters_) < budget) {
        position_ += CharacterBytes(text_, position_, codePage_);
        ++characters_;
    }
    return position_;
}

}  // namespace glyphor
