/*
 * Builds strings of an exact length from draws on one seeded engine. A result depends on the seed
 * and on the draws made before it, so adding or reordering a draw changes the data of later calls.
 */
#include "support/random_data.h"

namespace glyphor::test {

// The alphabet must not be empty: Pick would take a remainder by 0.
std::string RandomData::From(std::string_view alphabet, int length) {
    std::string text(length, 0);
    for (char& c : text) c = Pick(alphabet);
    return text;
}

std::string RandomData::Bytes(int length) {
    std::string bytes(length, 0);
    for (char& byte : bytes) byte = char(Between(0, 255));
    return bytes;
}

std::string RandomData::MixedText(int length) {
    constexpr std::string_view kAlphabets[] = {kLowerCase, kLowerCase, kUpperCase, kDigits};
    std::string text;
    while (std::ssize(text) < length) {
        const std::string_view alphabet = Pick(kAlphabets);
        text += From(alphabet, Between(2, 10));
        text += From("    ,.-/:", 1);
    }
    return text.substr(0, length);
}

std::string RandomData::EveryClass(int length) {
    using namespace std::string_view_literals;
    // The sv suffix matters: without it, the set that opens with a null would have length 0.
    constexpr std::string_view kAlphabets[] = {
        kDigits,
        kUpperCase,
        kLowerCase,
        " $%*+-./:",
        "!\"#&'(),;<=>?@[\\]^_`{|}~",
        "\0\t\n\r\x1C\x1D\x1E\x7F"sv,
        "\x88\x9F\x93\xE0",
        "AB12 *>\r",
    };
    std::string text;
    while (std::ssize(text) < length) {
        const int run = Between(1, OneIn(4) ? 24 : 6);
        text += OneIn(9) ? Bytes(run) : From(Pick(kAlphabets), run);
    }
    return text.substr(0, length);
}

}  // namespace glyphor::test
