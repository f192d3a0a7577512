/*
 * Draws element lists as bars, and makes random Code 128 samples that pair the data to encode with
 * the text a reader should return.
 */
#include "support/linear_symbols.h"

#include "symbology/common/element.h"

namespace glyphor::test {

Image ImageOfElements(ConstSymbolBlock elements, int wideModules) {
    constexpr int kModule = 2;
    constexpr int kMargin = 30 * kModule;
    constexpr int kHeight = 20;
    const auto widthOf = [&](uint8_t element) { return WidthOf(element, kModule, wideModules * kModule); };

    int width = 2 * kMargin;
    for (const uint8_t element : elements) width += widthOf(element);
    Image image(width, kHeight);
    int left = kMargin;
    for (const uint8_t element : elements) {
        if (IsBar(element)) image.Darken(left, 0, widthOf(element), kHeight);
        left += widthOf(element);
    }
    return image;
}

LinearSample RandomCode128Sample(RandomData& random) {
    // The empty pair stands twice, so that runs without an escape between them come up more often.
    // @4 adds 128 to the next character: 1 is 0x31 and is read as 0xB1.
    const LinearSample kEscapes[] = {
        {"", ""},   {"", ""},   {"@@", "@"}, {"@\\", "\\"}, {"@1", "\x1D"},  {"@A", ""},
        {"@B", ""}, {"@C", ""}, {"@S", ""},  {"@2", ""},    {"@41", "\xB1"}, {"@S@4Z", "\xDA"},
    };
    // FNC1 directly behind the first character would be a flag, not a separator.
    const std::string first = random.From(random.OneIn(2) ? kDigits : kUpperCase, random.Between(3, 6));
    LinearSample sample{first, first};
    for (int pieces = random.Between(0, 6); pieces > 0; --pieces) {
        const LinearSample escape = random.Pick(kEscapes);
        const std::string run = random.From(random.OneIn(3) ? kUpperCase : kDigits, random.Between(1, 9));
        // Both strings take the same run, so they differ only by the escapes.
        sample.data += escape.data + run;
        sample.scanned += escape.scanned + run;
    }
    return sample;
}

}  // namespace glyphor::test
