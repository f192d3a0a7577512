#include "symbology/databar/expanded_symbol.h"

#include <algorithm>
#include <array>

#include "symbology/databar/characters.h"

namespace glyphor::databar {
namespace {

// The tables are those of ISO/IEC 24724.
constexpr CharacterGroup kGroups[] = {
    {0, 12, 7, 87, 4}, {348, 10, 5, 52, 20}, {1388, 8, 4, 30, 52}, {2948, 6, 3, 10, 104}, {3988, 4, 1, 1, 204},
};
constexpr CharacterSet kCharacters = {
    .groups = kGroups, .modules = 17, .needNarrow = Elements::Odd, .varyFastest = Elements::Even};

// A symbol has many characters and a group has few combinations, so these are worked out beforehand.
struct GroupWidths {
    std::array<Widths<4>, kGroups[0].oddCombinations> odd;
    std::array<Widths<4>, kGroups[4].evenCombinations> even;
};

constexpr GroupWidths ListWidths(size_t group) {
    GroupWidths widths{};
    for (int value = 0; value < kGroups[group].oddCombinations; ++value) {
        widths.odd[value] = GetDataBarWidths<4>(value, kCharacters.OddRule(group));
    }
    for (int value = 0; value < kGroups[group].evenCombinations; ++value) {
        widths.even[value] = GetDataBarWidths<4>(value, kCharacters.EvenRule(group));
    }
    return widths;
}

constexpr GroupWidths kGroupWidths[] = {ListWidths(0), ListWidths(1), ListWidths(2), ListWidths(3), ListWidths(4)};

enum Finder : uint8_t { A1, A2, B1, B2, C1, C2, D1, D2, E1, E2, F1, F2 };

constexpr std::array<Widths<5>, 12> kFinders = {{
    {1, 8, 4, 1, 1},
    {1, 1, 4, 8, 1},
    {3, 6, 4, 1, 1},
    {1, 1, 4, 6, 3},
    {3, 4, 6, 1, 1},
    {1, 1, 6, 4, 3},
    {3, 2, 8, 1, 1},
    {1, 1, 8, 2, 3},
    {2, 6, 5, 1, 1},
    {1, 1, 5, 6, 2},
    {2, 2, 9, 1, 1},
    {1, 1, 9, 2, 2},
}};

// One finder pattern stands in the middle of each pair of characters.
using FinderSequence = std::array<Finder, kMaxSymbolCharacters / 2>;
constexpr std::array<FinderSequence, 10> kFinderSequences = {{
    {A1, A2},
    {A1, B2, B1},
    {A1, C2, B1, D2},
    {A1, E2, B1, D2, C1},
    {A1, E2, B1, D2, D1, F2},
    {A1, E2, B1, D2, E1, F2, F1},
    {A1, A2, B1, B2, C1, C2, D1, D2},
    {A1, A2, B1, B2, C1, C2, D1, E2, E1},
    {A1, A2, B1, B2, C1, C2, D1, E2, F1, F2},
    {A1, A2, B1, B2, C1, D2, D1, E2, E1, F2, F1},
}};

constexpr int kChecksumModulus = 211;

struct Symbol {
    int count;
    FinderSequence finders;
    std::array<Widths<8>, kMaxSymbolCharacters> characters;  // the check character first
};

Widths<8> MakeDataBarExpandedChar(int value) {
    const CharacterParts parts = kCharacters.Split(value);
    const GroupWidths& widths = kGroupWidths[parts.group];
    return Interleave(widths.odd[parts.oddValue], widths.even[parts.evenValue]);
}

int DataBarExpandedChecksum(const Symbol& symbol) {
    // Each side of each finder pattern has its own weights, but for the left of A1, where the check character is.
    const auto& weights = kChecksumWeights<kChecksumModulus, (2 * kFinders.size() - 1) * 8>;
    int sum = 0;
    for (int i = 1; i < symbol.count; ++i) {
        sum += WeightedSum(symbol.characters[i], weights, 2 * symbol.finders[i / 2] + i % 2 - 1);
    }
    return sum % kChecksumModulus;
}

Symbol MakeDataBarExpandedChars(const DataWords& words) {
    const int dataCount = int(words.size());
    Symbol symbol = {dataCount + 1, kFinderSequences[(dataCount - 2) / 2]};
    for (int i = 0; i < dataCount; ++i) symbol.characters[i + 1] = MakeDataBarExpandedChar(words[i]);
    const int checkValue = kChecksumModulus * (dataCount - kMinDataWords) + DataBarExpandedChecksum(symbol);
    symbol.characters[0] = MakeDataBarExpandedChar(checkValue);
    return symbol;
}

// Which characters a row holds, and how it is set.
struct RowPlan {
    int first;
    int end;
    bool reversed;
    bool shifted;  // one module to the right
};

// Every second row runs from right to left where that makes it begin with a bar, as it does with an even number
// of finder patterns. A short last row that cannot follow suit is shifted instead.
RowPlan PlanRow(const Symbol& symbol, int first, int segmentsPerRow) {
    const int end = std::min(first + segmentsPerRow, symbol.count);
    const bool turns = first / segmentsPerRow % 2 != 0 && segmentsPerRow % 4 == 0;
    const bool evenFinders = DivideRoundingUp(end - first, 2) % 2 == 0;
    return {first, end, turns && evenFinders, turns && !evenFinders};
}

// Before any reversal. Each pair of characters has the colours that it would have in a symbol of one row.
Row MakeRow(const Symbol& symbol, const RowPlan& plan) {
    Row row(plan.first % 4 == 0 ? Row::Start::Space : Row::Start::Bar);
    row.Add(plan.shifted ? 2 : 1);
    row.Add(1);
    for (int i = plan.first; i < plan.end; i += 2) {
        row.Add(symbol.characters[i]);
        row.Add(kFinders[symbol.finders[i / 2]]);
        if (i + 1 < plan.end) row.AddReversed(symbol.characters[i + 1]);
    }
    row.AddGuard();
    return row;
}

void PutStackedRow(const Symbol& symbol, const RowPlan& plan, BlockWriter& out) {
    Row row = MakeRow(symbol, plan);
    Modules pattern = ComplementOf(row);
    if (plan.reversed) {
        row.Reverse();
        std::reverse(pattern.begin(), pattern.end());
    }
    // These separators end before their right margin, but the middle one ends with a light module.
    const size_t length = pattern.size() - kSeparatorMargin;
    const Row separator = MakeSeparator(pattern, length);

    if (plan.first > 0) out.Put(separator);
    out.Put(row);
    if (plan.end == symbol.count) return;
    out.Put(separator);
    out.Put(MakeSeparator(AlternatingModules(pattern.size()), length | 1));
}

}  // namespace

void WriteDataBarExpanded(const DataWords& words, int segmentsPerRow, BlockWriter& out) {
    const Symbol symbol = MakeDataBarExpandedChars(words);
    if (symbol.count <= segmentsPerRow) return out.Put(MakeRow(symbol, PlanRow(symbol, 0, segmentsPerRow)));
    for (int first = 0; first < symbol.count; first += segmentsPerRow) {
        PutStackedRow(symbol, PlanRow(symbol, first, segmentsPerRow), out);
    }
}

}  // namespace glyphor::databar
