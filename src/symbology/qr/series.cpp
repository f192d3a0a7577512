/*
 * Finds which bytes of the data one symbol of a series carries, and the parity of the data. Raw
 * bytes are shared out by count. Text is split so that the pieces cost about the same number of
 * bits: one pass over its segments adds up the weights, and a second sets the split points. Micro
 * QR and short or light texts are split by characters instead. An empty range means that the split
 * failed.
 */
#include "symbology/qr/series.h"

#include <algorithm>
#include <optional>

#include "symbology/common/even_split.h"
#include "symbology/qr/characters.h"
#include "symbology/qr/segmenter.h"

namespace glyphor::qr {
namespace {

// Where each piece begins, and where the last one ends.
using SplitPoints = FixedVector<size_t, kMaxSeriesTotal + 1>;

// Weights are tenths of a bit.
constexpr int kWideCharacterWeight = 130;

struct Character {
    size_t length;
    int weight;
};

Character CharacterAt(const QRSegment& segment, size_t index, int codePage) {
    if (IsTwoByteMode(segment.mode)) return {2, kWideCharacterWeight};
    // Three digits take 10 bits and two alphanumeric characters 11, hence 33 and 55 tenths for
    // one.
    if (segment.mode != Mode::Byte) return {1, segment.mode == Mode::Numeric ? 33 : 55};
    // A two-byte character is counted whole in byte mode too, so SplitByWeight sets no point
    // inside it.
    return IsTwoByteCharAt(codePage, segment.text, index) ? Character{2, 160} : Character{1, 80};
}

template <class Visit>
void ForEachCharacter(std::string_view text, const Options& options, Visit visit) {
    // Both passes assume version 2, so they see the same segments and reach the same total weight.
    Segmenter segmenter(text, options, {options.model, 2});
    while (const std::optional segment = segmenter.Next()) {
        for (size_t index = 0; index < segment->text.size();) {
            const Character character = CharacterAt(*segment, index, options.codePage);
            visit(character);
            index += character.length;
        }
    }
}

int WeighSegments(std::string_view text, const Options& options) {
    int weight = 0;
    ForEachCharacter(text, options, [&](Character character) { weight += character.weight; });
    return weight;
}

// A piece ends behind the character that uses up its budget; the last budget is exactly the whole weight.
SplitPoints SplitByWeight(std::string_view text, const Options& options, int weight) {
    SplitPoints points;
    points.push_back(0);
    size_t position = 0;
    int spent = 0;
    ForEachCharacter(text, options, [&](Character character) {
        position += character.length;
        spent += character.weight;
        // With three symbols and a weight of 1000, the budgets end at 333.3, 666.7 and 1000. A
        // character that reaches two of them stores the same point twice, and PieceOfText then
        // refuses the split.
        while (spent >= double(points.size()) * weight / options.series.total) {
            points.push_back(position);
        }
    });
    return points;
}

SplitPoints SplitByCharacters(std::string_view text, const Options& options) {
    EvenSplit split(text, options.series.total, options.codePage, IsTwoByteCharAt);
    SplitPoints points;
    for (int number = 1; number <= options.series.total + 1; ++number) points.push_back(split.GetSplitPoint(number));
    return points;
}

SplitPoints FindSplitPoints(std::string_view text, const Options& options) {
    const int total = options.series.total;
    if (options.model == Model::Micro || std::ssize(text) <= total) return SplitByCharacters(text, options);
    const int weight = WeighSegments(text, options);
    // Below this a piece's share is less than one wide character. Four symbols need 520, while ten
    // digits bring 330.
    if (weight < total * kWideCharacterWeight) return SplitByCharacters(text, options);
    return SplitByWeight(text, options, weight);
}

}  // namespace

uint8_t Parity(std::string_view data) {
    uint8_t parity = 0;
    for (const uint8_t byte : data) parity ^= byte;
    return parity;
}

Range PieceOfBytes(size_t length, SeriesPosition series) {
    if (length < size_t(series.total)) return {};
    const size_t share = length / series.total, leftOver = length % series.total;
    // The first `leftOver` symbols take one byte more: 10 bytes over 4 symbols are cut at 0, 3, 6,
    // 8 and 10.
    const auto lengthOfFirst = [&](size_t symbols) { return symbols * share + std::min(symbols, leftOver); };
    return {lengthOfFirst(series.index - 1), lengthOfFirst(series.index)};
}

Range PieceOfText(std::string_view text, const Options& options) {
    const SplitPoints points = FindSplitPoints(text, options);
    // Two equal points mean an empty piece. One anywhere refuses the whole series, whichever index
    // is asked for.
    if (std::ranges::adjacent_find(points) != points.end()) return {};
    return {points[options.series.index - 1], points[options.series.index]};
}

}  // namespace glyphor::qr
