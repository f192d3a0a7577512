#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "symbology/tezra/text.h"

// The alphanumeric mode: three sets of characters, and phrases that take one value each.

namespace glyphor::tezra {

enum class TokenClass : uint8_t {
    SetA,
    SetB,
    SetC,
    NoSet,
    LineBreak,  // CR LF, a value of set B
    Escape,
    Fnc1,
    // The phrases, numbered by their values in set C.
    Envelope = 24,
    Envelope05,
    Envelope06,
    Http = 28,
    HttpWww,
    Https,
    HttpsWww,
};

struct Token {
    TokenClass kind = TokenClass::NoSet;
    uint8_t value = 0;
    uint8_t length = 1;
    bool mayGrow = false;  // a longer token starts with the same byte

    constexpr TokenClass Set() const { return kind == TokenClass::LineBreak ? TokenClass::SetB : kind; }
    constexpr bool IsEscape() const { return kind == TokenClass::Escape || kind == TokenClass::Fnc1; }
};

constexpr int kLongestToken = 12;

extern const std::array<Token, 256> kByteTokens;
Token ClassifyLongToken(const Text& text, int position, int remaining);

// The longest token at `position` that has at most `remaining` bytes.
inline Token ClassifyToken(const Text& text, int position, int remaining) {
    const Token token = kByteTokens[text[position]];
    return token.mayGrow ? ClassifyLongToken(text, position, remaining) : token;
}

// Reads a stretch of text as the values of an alphanumeric segment.
class AlphanumericCoder {
public:
    static constexpr int kValueCount = 45;

    // A token's value, and the shift or latch that must go before it.
    struct Values {
        static constexpr int kNoSwitch = -1;

        int setSwitch;
        int value;

        bool HasSwitch() const { return setSwitch != kNoSwitch; }
    };

    AlphanumericCoder(const Text& text, int start, int end) : text_(text), position_(start), end_(end) {}

    // False at the end, and before a character that is in no set.
    bool HasNext() const { return position_ < end_ && Resolved().kind != TokenClass::NoSet; }
    Values Next();
    int position() const { return position_; }

private:
    Token Resolved() const;

    const Text& text_;
    int position_;
    int end_;
    TokenClass set_ = TokenClass::SetA;
};

}  // namespace glyphor::tezra
