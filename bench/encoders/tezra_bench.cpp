/*
 * Times the shared Tezra generator on short mixed text, on English-like sentences and on random
 * bytes. AtLevel supplies the encoding at a given level, and English the sentences. All four rows
 * use the Text method, the random bytes included.
 */
#include "encoders/measure.h"
#include "symbology/tezra/tezra_generator.h"

namespace glyphor::bench {
namespace {

using test::RandomData;

constexpr int kLevelL = 0;
constexpr int kLevelM = 1;

Measurement::Encode AtLevel(int level) {
    return [level](std::string_view data, SymbolBlock out) {
        // The generator is shared by rows of different levels, so the level is set before each
        // encoding and not left to whichever row ran last.
        theTezragen.SetEccLevel(level);
        return theTezragen.Encode(CTezragen::Method::Text, data, out, 0);
    };
}

Measurement::MakeInput English(size_t length) {
    return [length](RandomData& random) {
        constexpr std::string_view kWords[] = {"the",  "the",    "of",        "and",    "to",     "a",     "in",
                                               "is",   "that",   "with",      "this",   "should", "be",    "kept",
                                               "from", "light",  "take",      "one",    "tablet", "after", "each",
                                               "meal", "parcel", "delivered", "before", "doctor", "Monday"};
        std::string text;
        while (text.size() < length) {
            // Remembers where the sentence begins, so that its first letter can be made a capital
            // once the words are there.
            const size_t sentence = text.size();
            for (int words = random.Between(5, 18); words > 0; --words) {
                text += random.Pick(kWords);
                // The count runs down to 1, so the last word gets the full stop and the others a
                // space or now and then a comma.
                text += words == 1 ? ". " : random.OneIn(10) ? ", " : " ";
            }
            text[sentence] = ToUpper(text[sentence]);
        }
        // Whole sentences overshoot the length, and the cut, which may fall inside a word, makes
        // it exact.
        return text.substr(0, length);
    };
}

const Measurement kSmall(
    "Tezra, 30 bytes of mixed text", 15, [](RandomData& r) { return r.MixedText(30); }, AtLevel(kLevelM));
const Measurement kMedium("Tezra, 2,000 bytes of English", 1'000, English(2'000), AtLevel(kLevelM));
const Measurement kLarge("Tezra, 16,000 bytes of English at level L", 20'000, English(16'000), AtLevel(kLevelL));
const Measurement kBinary(
    "Tezra, 16,000 random bytes at level L", 20'000, [](RandomData& r) { return r.Bytes(16'000); }, AtLevel(kLevelL));

}  // namespace
}  // namespace glyphor::bench
