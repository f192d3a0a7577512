#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "symbology/common/hri_text.h"

// Users write GS1 element strings without parentheses and with "@1" for FNC1: 10ABC@117010203.
// The human-readable text shows each application identifier in parentheses: (10)ABC(17)010203.

namespace glyphor {

// Consecutive application identifiers that have one format.
struct AiTableEntry {
    std::string_view firstKey;  // a key may leave out an identifier's last digit: "310" stands for 3100 to 3109
    std::string_view lastKey;
    // The characters of the identifier, then those of each field (negative: at most so many); a 0 ends them.
    std::array<int8_t, 5> lengths;
};

// The entry of the application identifier with which `text` begins, or null.
const AiTableEntry* FindAiEntry(std::string_view text);

// Appends element strings to a text one character at a time. From an unknown identifier on, the text is plain.
class Gs1TextBuilder {
public:
    explicit Gs1TextBuilder(HriText& text) : text_(text) {}

    // Where an element string is due, opens the one with which `rest` begins. Call it before every character.
    void LookUpIdentifier(std::string_view rest) {
        if (state_ == State::BetweenElements) OpenElement(rest);
    }

    void PutHriChar(char c) {
        text_.push_back(c);
        if (state_ == State::InElement && --remaining_ == 0) CompleteColumn();
    }

    // FNC1 ends a field before its full length.
    void PutFnc1() {
        if (state_ == State::InElement) EnterColumn(column_ + 1);
    }

private:
    enum class State { Plain, BetweenElements, InElement };

    void OpenElement(std::string_view rest);
    void CompleteColumn();
    void EnterColumn(size_t column);

    HriText& text_;
    State state_ = State::BetweenElements;
    const AiTableEntry* entry_ = nullptr;
    size_t column_ = 0;  // an index into entry_->lengths
    int remaining_ = 0;  // characters that the column can still take
};

// Appends the text of whole element strings. "@@" shows as an at sign, and no other escape shows.
void AppendGs1Text(std::string_view elementStrings, HriText& text);

// The text of a composite symbol's 2D component.
HriText MakeCompositeHriText(std::string_view elementStrings);

}  // namespace glyphor
