#pragma once

#include <array>
#include <cstdint>

#include "symbology/common/bytes.h"

namespace glyphor::maxicode {

enum class CodeSet : uint8_t { A, B, C, D, E };
constexpr int kCodeSetCount = 5;

// The values that are not bytes.
constexpr uint8_t kNumericShift = 31;
constexpr uint8_t kPad = 33;          // in sets A and B
constexpr uint8_t kTwoShiftA = 56;    // in set B
constexpr uint8_t kThreeShiftA = 57;  // in set B
constexpr uint8_t kLatchA = 58;       // in sets C, D and E
constexpr uint8_t kShiftAOrB = 59;    // from the one of the two to the other
constexpr uint8_t kShiftC = 60;       // Shift D and Shift E follow; a shift given twice locks its set in
constexpr uint8_t kLatchAOrB = 63;    // from set B to set A, and from every other set to B

constexpr int kNone = -1;

// The byte of each value in the code sets of ISO/IEC 16023. Carriage return is left out of set E, so that it is
// always written in set A.
// clang-format off
constexpr int16_t kCodeSetBytes[kCodeSetCount][64] = {
    {   // A
         0x0D,   'A',   'B',   'C',   'D',   'E',   'F',   'G',   'H',   'I',   'J',   'K',   'L',   'M',   'N',   'O',
          'P',   'Q',   'R',   'S',   'T',   'U',   'V',   'W',   'X',   'Y',   'Z', kNone,  0x1C,  0x1D,  0x1E, kNone,
          ' ', kNone,   '"',   '#',   '$',   '%',   '&',  '\'',   '(',   ')',   '*',   '+',   ',',   '-',   '.',   '/',
          '0',   '1',   '2',   '3',   '4',   '5',   '6',   '7',   '8',   '9',   ':', kNone, kNone, kNone, kNone, kNone,
    },
    {   // B
          '`',   'a',   'b',   'c',   'd',   'e',   'f',   'g',   'h',   'i',   'j',   'k',   'l',   'm',   'n',   'o',
          'p',   'q',   'r',   's',   't',   'u',   'v',   'w',   'x',   'y',   'z', kNone,  0x1C,  0x1D,  0x1E, kNone,
          '{', kNone,   '}',   '~',  0x7F,   ';',   '<',   '=',   '>',   '?',   '[',  '\\',   ']',   '^',   '_',   ' ',
          ',',   '.',   '/',   ':',   '@',   '!',   '|', kNone, kNone, kNone, kNone, kNone, kNone, kNone, kNone, kNone,
    },
    {   // C
         0xC0,  0xC1,  0xC2,  0xC3,  0xC4,  0xC5,  0xC6,  0xC7,  0xC8,  0xC9,  0xCA,  0xCB,  0xCC,  0xCD,  0xCE,  0xCF,
         0xD0,  0xD1,  0xD2,  0xD3,  0xD4,  0xD5,  0xD6,  0xD7,  0xD8,  0xD9,  0xDA, kNone,  0x1C,  0x1D,  0x1E, kNone,
         0xDB,  0xDC,  0xDD,  0xDE,  0xDF,  0xAA,  0xAC,  0xB1,  0xB2,  0xB3,  0xB5,  0xB9,  0xBA,  0xBC,  0xBD,  0xBE,
         0x80,  0x81,  0x82,  0x83,  0x84,  0x85,  0x86,  0x87,  0x88,  0x89, kNone,   ' ', kNone, kNone, kNone, kNone,
    },
    {   // D
         0xE0,  0xE1,  0xE2,  0xE3,  0xE4,  0xE5,  0xE6,  0xE7,  0xE8,  0xE9,  0xEA,  0xEB,  0xEC,  0xED,  0xEE,  0xEF,
         0xF0,  0xF1,  0xF2,  0xF3,  0xF4,  0xF5,  0xF6,  0xF7,  0xF8,  0xF9,  0xFA, kNone,  0x1C,  0x1D,  0x1E, kNone,
         0xFB,  0xFC,  0xFD,  0xFE,  0xFF,  0xA1,  0xA8,  0xAB,  0xAF,  0xB0,  0xB4,  0xB7,  0xB8,  0xBB,  0xBF,  0x8A,
         0x8B,  0x8C,  0x8D,  0x8E,  0x8F,  0x90,  0x91,  0x92,  0x93,  0x94, kNone,   ' ', kNone, kNone, kNone, kNone,
    },
    {   // E
         0x00,  0x01,  0x02,  0x03,  0x04,  0x05,  0x06,  0x07,  0x08,  0x09,  0x0A,  0x0B,  0x0C, kNone,  0x0E,  0x0F,
         0x10,  0x11,  0x12,  0x13,  0x14,  0x15,  0x16,  0x17,  0x18,  0x19,  0x1A, kNone, kNone, kNone,  0x1B, kNone,
         0x1C,  0x1D,  0x1E,  0x1F,  0x9F,  0xA0,  0xA2,  0xA3,  0xA4,  0xA5,  0xA6,  0xA7,  0xA9,  0xAD,  0xAE,  0xB6,
         0x95,  0x96,  0x97,  0x98,  0x99,  0x9A,  0x9B,  0x9C,  0x9D,  0x9E, kNone,   ' ', kNone, kNone, kNone, kNone,
    },
};
// clang-format on

// Where a byte is found.
struct Character {
    std::array<int8_t, kCodeSetCount> values{kNone, kNone, kNone, kNone, kNone};
    CodeSet home{};  // the first set that holds it

    constexpr bool IsIn(CodeSet set) const { return values[int(set)] != kNone; }
    constexpr uint8_t ValueIn(CodeSet set) const { return values[int(set)]; }
};

inline constexpr auto kCharacters = [] {
    ByteTable<Character> characters{};
    for (int set = kCodeSetCount - 1; set >= 0; --set) {
        for (int value = 0; value < 64; ++value) {
            const int byte = kCodeSetBytes[set][value];
            if (byte == kNone) continue;
            characters[byte].values[set] = int8_t(value);
            characters[byte].home = CodeSet(set);
        }
    }
    return characters;
}();

}  // namespace glyphor::maxicode
