#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace glyphor {

// Data travel as chars, which may be signed. A byte's value is read as uint8_t, which holds 0x80 and above as such.

constexpr char kGroupSeparator = 0x1D;  // how readers transmit FNC1

// An entry for each byte value. A char finds its entry through the conversion to uint8_t.
template <class Entry>
class ByteTable {
public:
    constexpr Entry& operator[](uint8_t byte) { return entries_[byte]; }
    constexpr const Entry& operator[](uint8_t byte) const { return entries_[byte]; }
    constexpr void fill(const Entry& entry) { entries_.fill(entry); }

private:
    std::array<Entry, 256> entries_{};
};

constexpr bool InRange(int value, int low, int high) {
    return low <= value && value <= high;
}
constexpr bool IsDigit(char c) {
    return InRange(c, '0', '9');
}
constexpr bool IsUpper(char c) {
    return InRange(c, 'A', 'Z');
}
constexpr bool IsLower(char c) {
    return InRange(c, 'a', 'z');
}
constexpr char ToUpper(char c) {
    return IsLower(c) ? c - 'a' + 'A' : c;
}
constexpr int DigitValue(char c) {
    return c - '0';
}

// How many digits `text` begins with.
constexpr size_t CountDigits(std::string_view text) {
    size_t count = 0;
    while (count < text.size() && IsDigit(text[count])) ++count;
    return count;
}

// True for an empty text too.
constexpr bool IsAllDigits(std::string_view text) {
    return CountDigits(text) == text.size();
}

constexpr bool StartsWithDigits(std::string_view text, size_t count) {
    return text.size() >= count && IsAllDigits(text.substr(0, count));
}

// The number that at most nine decimal digits spell.
constexpr int NumberOf(std::string_view digits) {
    int number = 0;
    for (const char digit : digits) number = number * 10 + DigitValue(digit);
    return number;
}

// For looking ahead: the bytes behind a text read as 0.
constexpr uint8_t ByteAt(std::string_view text, size_t index) {
    return index < text.size() ? text[index] : 0;
}

// Removes the first `count` bytes, which must be there, and returns them.
constexpr std::string_view TakeFront(std::string_view& text, size_t count) {
    const std::string_view front = text.substr(0, count);
    text.remove_prefix(count);
    return front;
}

constexpr std::string_view UpToZero(std::string_view text) {
    return text.substr(0, text.find('\0'));
}

constexpr int DivideRoundingUp(int value, int divisor) {
    return (value + divisor - 1) / divisor;
}

}  // namespace glyphor
