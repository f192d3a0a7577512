#include "symbology/tezra/alphanumeric.h"

namespace glyphor::tezra {
namespace {

using namespace std::string_view_literals;

// In sets A and B these come before the characters.
constexpr int kShift = 0;
constexpr int kShiftToC = 1;
constexpr int kLatch = 2;
constexpr int kFirstCharacter = 3;

constexpr std::string_view kSetA = "ABCDEFGHIJKLMNOPQRSTUVWXYZ\t *+,:0123456789";
constexpr std::string_view kSetB = "abcdefghijklmnopqrstuvwxyz!\"#$%&'()-./=?\\";
constexpr std::string_view kSetC = "\0\x02\x03\x04\n\r\x1C\x1D\x1E\x1F;<>@[]^_`{|}~\x7F"sv;
constexpr int kLineBreak = 44;

struct Phrase {
    std::string_view bytes;
    TokenClass kind;
};

// A phrase stands before the shorter ones that it begins with.
constexpr Phrase kPhrases[] = {
    {"\r\n", TokenClass::LineBreak},           {"[)>\03605\035", TokenClass::Envelope05},
    {"[)>\03606\035", TokenClass::Envelope06}, {"[)>", TokenClass::Envelope},
    {"http://www.", TokenClass::HttpWww},      {"http://", TokenClass::Http},
    {"https://www.", TokenClass::HttpsWww},    {"https://", TokenClass::Https},
};

constexpr std::array<Token, 256> MakeByteTokens() {
    std::array<Token, 256> tokens;
    const auto addSet = [&](std::string_view set, TokenClass kind, uint8_t value) {
        for (const char c : set) tokens[c] = {kind, value++};
    };
    addSet(kSetA, TokenClass::SetA, kFirstCharacter);
    addSet(kSetB, TokenClass::SetB, kFirstCharacter);
    addSet(kSetC, TokenClass::SetC, 0);
    for (const Phrase& phrase : kPhrases) tokens[phrase.bytes[0]].mayGrow = true;
    tokens['@'].mayGrow = true;
    return tokens;
}

}  // namespace

constinit const std::array<Token, 256> kByteTokens = MakeByteTokens();

Token ClassifyLongToken(const Text& text, int position, int remaining) {
    if (text.escapes && text[position] == '@' && remaining >= 2) {
        return {text[position + 1] == '1' ? TokenClass::Fnc1 : TokenClass::Escape, 0, 2};
    }
    const std::string_view rest = text.bytes.substr(position, remaining);
    for (const auto& [bytes, kind] : kPhrases) {
        if (ByteAt(rest, 1) != uint8_t(bytes[1]) || !rest.starts_with(bytes)) continue;
        return {kind, uint8_t(kind == TokenClass::LineBreak ? kLineBreak : int(kind)), uint8_t(bytes.size())};
    }
    return kByteTokens[text[position]];
}

// The next token, an escape being replaced by what it stands for.
Token AlphanumericCoder::Resolved() const {
    const Token token = ClassifyToken(text_, position_, end_ - position_);
    if (!token.IsEscape()) return token;
    const int escaped = position_ + 1;
    Token meant = token.kind == TokenClass::Fnc1 ? kByteTokens[kGroupSeparator]
                  : text_[escaped] == '@'        ? kByteTokens['@']
                                                 : ClassifyToken(text_, escaped, end_ - escaped);
    ++meant.length;
    return meant;
}

AlphanumericCoder::Values AlphanumericCoder::Next() {
    const Token token = Resolved();
    position_ += token.length;
    const TokenClass set = token.Set();
    if (set == set_) return {Values::kNoSwitch, token.value};
    if (set != TokenClass::SetA && set != TokenClass::SetB) return {kShiftToC, token.value};

    const bool setGoesOn = position_ < end_ && ClassifyToken(text_, position_, end_ - position_).Set() == set;
    if (!setGoesOn || token.kind == TokenClass::LineBreak) return {kShift, token.value};
    set_ = set;
    return {kLatch, token.value};
}

}  // namespace glyphor::tezra
