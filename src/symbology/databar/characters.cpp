/*
 * Turns the value of a DataBar character into the widths of its elements. MakeCharacter finds the
 * value's group and splits the rest into one number for the odd elements and one for the even.
 * GetDataBarWidths then finds the combination with that number, using counts from a table made at
 * compile time.
 */
#include "symbology/databar/characters.h"

#include <algorithm>

namespace glyphor::databar {
namespace {

constexpr int kMaxWidest = 8;
constexpr int kMaxElements = 7;
constexpr int kMaxModules = 19;

// [widest][elements][modules]: in how many ways that many elements can span that many modules.
constexpr auto kCombinations = [] {
    std::array<std::array<std::array<uint16_t, kMaxModules + 1>, kMaxElements>, kMaxWidest + 1> counts{};
    for (int widest = 0; widest <= kMaxWidest; ++widest) {
        auto& ways = counts[widest];
        // No elements span no modules in one way; the other counts build on this.
        ways[0][0] = 1;
        for (int elements = 1; elements < kMaxElements; ++elements) {
            for (int modules = elements; modules <= kMaxModules; ++modules) {
                for (int first = 1; first <= std::min(widest, modules); ++first) {
                    ways[elements][modules] += ways[elements - 1][modules - first];
                }
            }
        }
    }
    return counts;
}();

int CountCombinations(int elements, WidthRule rule) {
    const int all = kCombinations[rule.widest][elements][rule.modules];
    if (!rule.needsNarrow) return all;
    // A combination without a narrow element is any combination with a module added to each element.
    return all - kCombinations[rule.widest - 1][elements][rule.modules - elements];
}

// The rule for the elements that follow one of `width` modules.
WidthRule After(WidthRule rule, int width) {
    // Once an element is one module wide, the later ones are free of the demand.
    return {rule.modules - width, rule.widest, rule.needsNarrow && width > 1};
}

}  // namespace

// Writes every second place of `widths`, leaving the others to the other kind of element. `value`
// must be less than the number of combinations, or the search for a width runs too far.
void GetDataBarWidths(int value, WidthRule rule, std::span<uint8_t> widths) {
    size_t place = 0;
    for (int following = int(widths.size() - 1) / 2; following > 0; --following, place += 2) {
        int width = 1;
        // Skips the combinations that begin with a narrower element. With 2 elements, 4 modules
        // and a widest of 3, value 2 skips widths 1 and 2 and gives 3, 1.
        for (int count; value >= (count = CountCombinations(following, After(rule, width))); ++width) value -= count;
        widths[place] = width;
        rule = After(rule, width);
    }
    widths[place] = rule.modules;
}

void MakeCharacter(int value, const CharacterSet& set, std::span<uint8_t> widths) {
    const auto reached = [value](const CharacterGroup& group) { return group.firstValue <= value; };
    // Picks the last group that starts at or below `value`. This needs groups in ascending order,
    // the first of them not above `value`.
    const CharacterGroup& group = set.groups[std::count_if(set.groups.begin(), set.groups.end(), reached) - 1];
    const int rank = value - group.firstValue;
    const bool oddFastest = set.varyFastest == Elements::Odd;
    // With 10 odd combinations varying fastest, rank 23 gives odd value 3 and even value 2.
    const int oddValue = oddFastest ? rank % group.oddCombinations : rank / group.evenCombinations;
    const int evenValue = oddFastest ? rank / group.oddCombinations : rank % group.evenCombinations;

    const WidthRule odd = {group.oddModules, group.widestOdd, set.needNarrow == Elements::Odd};
    const WidthRule even = {set.modules - odd.modules, 9 - odd.widest, !odd.needsNarrow};
    GetDataBarWidths(oddValue, odd, widths);
    GetDataBarWidths(evenValue, even, widths.subspan(1));
}

}  // namespace glyphor::databar
