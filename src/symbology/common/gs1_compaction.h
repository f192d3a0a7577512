#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "symbology/common/bit_writer.h"
#include "symbology/common/bytes.h"

// What the bit streams of DataBar Expanded (ISO/IEC 24724) and of the composite component (ISO/IEC 24723) share.
// In their element strings "@1" stands for FNC1.

namespace glyphor {

enum class Gs1CharClass : uint8_t {
    None = 0,  // cannot be encoded
    Digit = 1,
    Upper = 2,
    Lower = 4,
    Iso646Punct = 8,
    AlnumPunct = 10,  // in the ISO/IEC 646 set too
};

Gs1CharClass GetGs1CharClass(char c);

// Both give 0 for a character outside their set.
int GetGs1AlnumPunctValue(char c);
int GetIso646PunctValue(char c);

// Whether `rest` begins with enough characters of a denser mode to repay the latch to it.
bool RepaysLatchFromAlphanumeric(std::string_view rest);  // digits
bool RepaysLatchFromIso646(std::string_view rest);        // digits and other alphanumerics

constexpr size_t kGs1DateLength = 6;  // YYMMDD

// Whether `text` begins with a date of the calendar. Day 00 is none.
bool IsValidGs1Date(std::string_view text);

// Writes the date that `text` begins with in 16 bits, or the value for "no date" when there is none.
void PutGs1Date(std::string_view text, BitWriter& bits);

// Writes a general-purpose field. It latches by itself only where the current mode lacks a character; going back
// to a denser mode is the caller's choice.
class GeneralPurposeWriter {
public:
    enum class Mode : uint8_t { Numeric, Alphanumeric, Iso646 };

    explicit GeneralPurposeWriter(BitWriter& bits) : bits_(bits) {}

    Mode CurrentMode() const { return mode_; }

    // Writes nothing when `mode` is in use already.
    void LatchTo(Mode mode);

    // Writes the first character or FNC1 of `rest`, or in numeric mode the first pair, and removes it from `rest`.
    // A last digit is paired with FNC1. A last "@" is dropped, and so is a last FNC1 in numeric mode.
    // False for a character or an escape that cannot be encoded.
    [[nodiscard]] bool PutNext(std::string_view& rest);

    // Writes FNC1, paired with the first character of `rest` when that is a digit and the mode is numeric.
    void PutFnc1(std::string_view& rest);

    // Fills the stream with latches until it is `bitCount` bits long.
    void PadTo(int bitCount);

private:
    bool PutEscape(std::string_view& rest);
    bool PutNumeric(std::string_view& rest);
    bool PutCharacter(char c);
    void PutPair(int first, int second);

    BitWriter& bits_;
    Mode mode_ = Mode::Numeric;
};

}  // namespace glyphor
