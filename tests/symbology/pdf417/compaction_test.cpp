/*
 * Pins the exact codewords that PDF417 data compaction chooses. The helpers put some codewords in
 * the list, run the compaction on it and return just what was added. What stands in front matters:
 * behind a length descriptor text needs no latch, while in an empty list it begins with 900.
 */
#include "symbology/pdf417/compaction.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace glyphor::pdf417 {
namespace {

using List = std::vector<int>;

List Compacted(std::string_view data, const List& before) {
    Codewords codewords;
    codewords.append(before);
    CompactPdf417Data(data, codewords);
    return {codewords.begin() + before.size(), codewords.end()};
}

List BehindLengthDescriptor(std::string_view data) {
    return Compacted(data, {0});
}

// Any of the modes would scan; these are the choices that keep a symbol the same from release to release.
TEST(Pdf417Compaction, ChoosesModes) {
    // Text packs two values into a codeword as 30 * first + second, with 29 as filler: ABC is 0,
    // 1, 2, 29 and gives 1 and 89. Digits get a 1 in front and are written in base 900, and six
    // bytes become five codewords. After a single byte, five letters go back to text, but four are
    // written as bytes.
    const struct {
        const char* name;
        std::string data;
        List expected;
    } cases[] = {
        {"an odd text is filled up", "ABC", {1, 89}},
        {"a latch pairs with a character", "abc", {810, 32}},
        {"shifts", "aB;", {810, 811, 870}},
        {"from punctuation to lower and mixed", "1;a1;1", {841, 750, 897, 28, 55, 29, 841}},
        {"twelve digits stay text", "000000000000", {840, 0, 0, 0, 0, 0, 29}},
        {"thirteen digits", "1234567890123", {902, 17, 110, 836, 811, 223}},
        {"a short text after digits", "1234567890123AB", {902, 17, 110, 836, 811, 223, 901, 65, 66}},
        {"a long text after digits", "1234567890123ABCDE", {902, 17, 110, 836, 811, 223, 900, 1, 63, 149}},
        {"one byte before a long text", "A\200BCDEF", {29, 913, 128, 32, 94, 179}},
        {"one byte before a short text", "A\200BCDE", {29, 901, 128, 66, 67, 68, 69}},
        {"one byte before digits", "\2001234567890123", {901, 128, 902, 17, 110, 836, 811, 223}},
        {"the filler leaves punctuation", "1;;\200ABCDE", {841, 750, 29, 913, 128, 1, 63, 149}},
        {"six bytes", "\x80\x81\x82\x83\x84\x85", {924, 215, 318, 502, 193, 33}},
        {"seven bytes", "\x80\x81\x82\x83\x84\x85\x86", {901, 215, 318, 502, 193, 33, 0x86}},
    };
    for (const auto& [name, data, expected] : cases) EXPECT_EQ(BehindLengthDescriptor(data), expected) << name;
}

TEST(Pdf417Compaction, GoesOnInNumericModeForTwoDigitsOrMore) {
    const auto afterFullGroup = [](const char* rest) {
        // The 902 latch and 15 codewords for 44 digits make 16 to skip. Behind them 12 gets its
        // leading 1 and becomes 112.
        const List codewords = BehindLengthDescriptor(std::string(44, '7') + rest);
        return List(codewords.begin() + 16, codewords.end());
    };
    EXPECT_EQ(afterFullGroup("12"), (List{112}));
    EXPECT_EQ(afterFullGroup("1A"), (List{901, '1', 'A'}));
}

TEST(Pdf417Compaction, LatchesToTextAtTheStartOfAMicroSymbol) {
    EXPECT_EQ(Compacted("ABC", {}), (List{900, 1, 89}));
    EXPECT_EQ(Compacted("\200ABCDE", {}), (List{900, 913, 128, 1, 63, 149}));
    EXPECT_EQ(Compacted("\200AB", {}), (List{901, 128, 65, 66}));
}

}  // namespace
}  // namespace glyphor::pdf417
