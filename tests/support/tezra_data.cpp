/*
 * Supplies both sides of an escape test: input dense with escapes, phrases and byte pairs, and the
 * plain bytes that such input stands for under a given code page.
 */
#include "support/tezra_data.h"

#include "symbology/common/double_byte.h"

namespace glyphor::test {

// Pieces join without separators, so neighbours can form something new: "@" followed by "1" reads
// as the escape "@1".
std::string AwkwardTezraData(RandomData& random, int pieces) {
    constexpr std::string_view kPieces[] = {"@",
                                            "@1",
                                            "@@",
                                            "@a",
                                            "\r\n",
                                            "\r",
                                            "http://",
                                            "https://www.",
                                            "http://www.",
                                            "https://",
                                            "ttp://",
                                            "[)>",
                                            "[)>\03605\035",
                                            "[)>\03606\035",
                                            "\x88\x9F",
                                            "\x81@",
                                            "\x81h",
                                            "\x81[",
                                            "\xB0\xA1",
                                            "\xE0\xA1",
                                            "\xA4@",
                                            "\xB0\xE0",
                                            "\x01",
                                            "\xFF",
                                            "1",
                                            "a",
                                            "A"};
    std::string data;
    while (pieces-- > 0) {
        if (random.OneIn(4)) data += random.EveryClass(random.Between(1, 12));
        const std::string_view piece = random.Pick(kPieces);
        for (int times = random.OneIn(4) ? random.Between(2, 12) : 1; times > 0; --times) data += piece;
    }
    return data;
}

std::string WithoutTezraEscapes(std::string_view data, int codePage) {
    std::string meant;
    while (!data.empty()) {
        // An at sign at the very end has nothing to escape and stays as data.
        const bool escape = data.size() > 1 && data[0] == '@';
        data.remove_prefix(escape);
        // Measured after the at sign is gone, and a pair is taken whole. Otherwise the trail byte
        // of a pair such as 0x81 0x40, itself an at sign, would pass for an escape on the next
        // turn.
        const size_t length = IsDoubleByteAt(codePage, data, 0) ? 2 : 1;
        // So "@1" gives 0x1D, "@@" gives "@" and "@a" gives "a".
        meant += escape && data[0] == '1' ? "\x1D" : data.substr(0, length);
        data.remove_prefix(length);
    }
    return meant;
}

}  // namespace glyphor::test
