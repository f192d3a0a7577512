#pragma once

#include <cstdint>
#include <iterator>
#include <random>
#include <string>
#include <string_view>

namespace glyphor::test {

constexpr std::string_view kDigits = "0123456789";
constexpr std::string_view kUpperCase = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
constexpr std::string_view kLowerCase = "abcdefghijklmnopqrstuvwxyz";

// Seeded test data, the same on every platform.
class RandomData {
public:
    explicit RandomData(uint32_t seed = 1) : engine_(seed) {}

    int Between(int low, int high) { return int(low + int64_t(engine_() % (int64_t{high} - low + 1))); }
    bool OneIn(int count) { return Between(1, count) == 1; }

    template <class Choices>
    auto Pick(const Choices& choices) {
        return std::data(choices)[Between(0, int(std::size(choices)) - 1)];
    }

    std::string From(std::string_view alphabet, int length);
    std::string Digits(int length) { return From(kDigits, length); }
    std::string Bytes(int length);

    // Words, capitals, numbers and punctuation, as on a shipping label. Holds no at sign.
    std::string MixedText(int length);

    // Short runs of every class of byte, control characters and Shift-JIS pairs among them.
    std::string EveryClass(int length);

private:
    std::mt19937 engine_;
};

}  // namespace glyphor::test
