/*
 * Packs GS1 element strings into bits: a table sorts characters into classes, dates become one
 * 16-bit number, and a writer keeps the current mode between calls. Its PutNext hands escapes,
 * digit pairs and single characters to separate helpers and shortens the caller's text as it goes.
 * LatchTo changes the mode, except after FNC1, which itself returns the stream to numeric. PadTo
 * does not record the latches it writes, so it must be the last call.
 */
#include "symbology/common/gs1_compaction.h"

#include <algorithm>
#include <array>

namespace glyphor {
namespace {

// In the order of their values.
constexpr std::string_view kAlnumPunctuation = "*,-./";
constexpr std::string_view kIso646Punctuation = "!\"%&'()*+,-./:;<=>?_ ";

constexpr int PunctValue(std::string_view set, int firstValue, char c) {
    const size_t index = set.find(c);
    return index == std::string_view::npos ? 0 : firstValue + int(index);
}

constexpr auto kCharClasses = [] {
    ByteTable<Gs1CharClass> classes{};
    for (char c = '0'; c <= '9'; ++c) classes[c] = Gs1CharClass::Digit;
    for (char c = 'A'; c <= 'Z'; ++c) classes[c] = Gs1CharClass::Upper;
    for (char c = 'a'; c <= 'z'; ++c) classes[c] = Gs1CharClass::Lower;
    for (const char c : kIso646Punctuation) classes[c] = Gs1CharClass::Iso646Punct;
    // Has to follow the loop above: these five characters are in both sets, and the later class
    // must win for IsAlphanumeric to accept them.
    for (const char c : kAlnumPunctuation) classes[c] = Gs1CharClass::AlnumPunct;
    return classes;
}();

bool IsAlphanumeric(char c) {
    return IsDigit(c) || IsUpper(c) || GetGs1CharClass(c) == Gs1CharClass::AlnumPunct;
}

struct Date {
    explicit Date(std::string_view digits)
        : year(NumberOf(digits.substr(0, 2))),
          month(NumberOf(digits.substr(2, 2))),
          day(NumberOf(digits.substr(4, 2))) {}

    int year;
    int month;
    int day;
};

struct Code {
    int value;
    int width;
};

constexpr Code kLeaveNumeric = {0b0000, 4};  // for alphanumeric mode
constexpr Code kEnterNumeric = {0b000, 3};
constexpr Code kSwapLetterModes = {0b00100, 5};  // between alphanumeric and ISO/IEC 646 mode, either way
constexpr Code kFnc1 = {0b01111, 5};             // also returns to numeric mode
constexpr int kFnc1AsDigit = 10;

void Put(BitWriter& bits, Code code) {
    bits.Put(code.value, code.width);
}

// As much of `code` as fits into a stream of `bitCount` bits.
void PutUpTo(BitWriter& bits, Code code, int bitCount) {
    // Keeps the leading bits: with room for two, 00100 is written as 00. A stream that is already
    // full gets nothing.
    const int width = std::clamp(bitCount - bits.BitCount(), 0, code.width);
    bits.Put(code.value >> (code.width - width), width);
}

Code AlphanumericCode(char c) {
    if (IsDigit(c)) return {DigitValue(c) + 5, 5};
    return {IsUpper(c) ? c - 'A' + 32 : GetGs1AlnumPunctValue(c), 6};
}

Code Iso646Code(char c) {
    // Digits take 00101 to 01110, which lie between the mode swap 00100 and FNC1 01111, so five
    // bits tell them apart.
    if (IsDigit(c)) return {DigitValue(c) + 5, 5};
    if (IsUpper(c)) return {c - 'A' + 64, 7};
    if (IsLower(c)) return {c - 'a' + 90, 7};
    return {GetIso646PunctValue(c), 8};
}

}  // namespace

Gs1CharClass GetGs1CharClass(char c) {
    return kCharClasses[c];
}

int GetGs1AlnumPunctValue(char c) {
    return PunctValue(kAlnumPunctuation, 58, c);
}

int GetIso646PunctValue(char c) {
    return PunctValue(kIso646Punctuation, 232, c);
}

bool RepaysLatchFromAlphanumeric(std::string_view rest) {
    constexpr size_t kRunInside = 6;
    constexpr size_t kRunAtEnd = 4;
    const size_t digits = CountDigits(rest.substr(0, kRunInside));
    // Six digits repay the latch anywhere, four or five only when they end the text: "1234" does,
    // "1234A" does not.
    return digits == kRunInside || (digits >= kRunAtEnd && digits == rest.size());
}

bool RepaysLatchFromIso646(std::string_view rest) {
    constexpr size_t kRun = 10;
    // An FNC1 escape within the ten characters breaks the run, since '@' belongs to no class.
    return rest.size() >= kRun && std::ranges::all_of(rest.substr(0, kRun), IsAlphanumeric);
}

bool IsValidGs1Date(std::string_view text) {
    constexpr std::array kMonthLengths = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (!StartsWithDigits(text, kGs1DateLength)) return false;
    const Date date(text);
    if (!InRange(date.month, 1, 12)) return false;
    const bool hasLeapDay = date.month == 2 && date.year % 4 == 0;
    return InRange(date.day, 1, kMonthLengths[date.month - 1] + (hasLeapDay ? 1 : 0));
}

void PutGs1Date(std::string_view text, BitWriter& bits) {
    constexpr int kNoDate = 38400;
    if (!IsValidGs1Date(text)) return bits.Put(kNoDate, 16);
    const Date date(text);
    // 240229 gives (24 * 12 + 1) * 32 + 29 = 9277. The largest date, 991231, gives 38399, one
    // below the value for no date.
    bits.Put((date.year * 12 + date.month - 1) * 32 + date.day, 16);
}

void GeneralPurposeWriter::LatchTo(Mode mode) {
    if (mode == mode_) return;
    if (mode_ == Mode::Numeric) {
        Put(bits_, kLeaveNumeric);
        // Numeric mode leads only to alphanumeric, so ISO/IEC 646 mode takes a second latch.
        if (mode == Mode::Iso646) Put(bits_, kSwapLetterModes);
    } else {
        Put(bits_, mode == Mode::Numeric ? kEnterNumeric : kSwapLetterModes);
    }
    mode_ = mode;
}

bool GeneralPurposeWriter::PutNext(std::string_view& rest) {
    const char c = rest.front();
    if (c == '@') return PutEscape(rest);
    // A digit that cannot be paired stays in `rest` and is written as a character below, which
    // latches out of numeric mode.
    if (mode_ == Mode::Numeric && IsDigit(c) && PutNumeric(rest)) return true;
    rest.remove_prefix(1);
    return PutCharacter(c);
}

void GeneralPurposeWriter::PutFnc1(std::string_view& rest) {
    if (mode_ == Mode::Numeric && IsDigit(ByteAt(rest, 0))) {
        PutPair(kFnc1AsDigit, DigitValue(rest.front()));
        rest.remove_prefix(1);
        return;
    }
    // FNC1 has no code of its own in numeric mode, so without a digit to pair with it is written
    // from alphanumeric mode.
    if (mode_ == Mode::Numeric) Put(bits_, kLeaveNumeric);
    Put(bits_, kFnc1);
    mode_ = Mode::Numeric;
}

void GeneralPurposeWriter::PadTo(int bitCount) {
    // With 11 bits left in numeric mode this writes 0000, then 00100, then the cut latch 00.
    if (mode_ == Mode::Numeric) PutUpTo(bits_, kLeaveNumeric, bitCount);
    while (bits_.BitCount() < bitCount) PutUpTo(bits_, kSwapLetterModes, bitCount);
}

bool GeneralPurposeWriter::PutEscape(std::string_view& rest) {
    if (rest == "@" || (rest == "@1" && mode_ == Mode::Numeric)) {
        rest = {};
        return true;
    }
    if (!rest.starts_with("@1")) return false;
    rest.remove_prefix(2);
    PutFnc1(rest);
    return true;
}

// False when the digit that `rest` begins with has nothing to pair with.
bool GeneralPurposeWriter::PutNumeric(std::string_view& rest) {
    const int digit = DigitValue(rest.front());
    if (IsDigit(ByteAt(rest, 1))) {
        PutPair(digit, DigitValue(rest[1]));
        rest.remove_prefix(2);
        return true;
    }
    // A digit can pair with FNC1 only if the text ends here or "@1" comes next; before anything
    // else it is refused.
    if (rest.size() > 1 && !rest.substr(1).starts_with("@1")) return false;
    PutPair(digit, kFnc1AsDigit);
    // Takes the digit together with the "@1" it was paired with, or the digit alone at the end.
    rest.remove_prefix(std::min<size_t>(rest.size(), 3));
    return true;
}

bool GeneralPurposeWriter::PutCharacter(char c) {
    if (GetGs1CharClass(c) == Gs1CharClass::None) return false;
    // ISO/IEC 646 mode has codes for the alphanumerics too, so the writer stays in it until the
    // caller latches back.
    LatchTo(mode_ != Mode::Iso646 && IsAlphanumeric(c) ? Mode::Alphanumeric : Mode::Iso646);
    Put(bits_, mode_ == Mode::Alphanumeric ? AlphanumericCode(c) : Iso646Code(c));
    return true;
}

void GeneralPurposeWriter::PutPair(int first, int second) {
    // Pairs run from 8 for 0 and 0 to 127 for FNC1 and 9. The first four bits are thus never 0000,
    // which is the latch out of numeric mode. Two FNC1 would give 128 and not fit, so one of the
    // two must be a digit.
    bits_.Put(11 * first + second + 8, 7);
}

}  // namespace glyphor
