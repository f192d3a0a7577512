/*
 * Draws a symbol's fixed modules as text and leaves blanks where codewords go.
 * TezraFunctionModules picks the shapes by size, and a Sheet stamps them, turning the letters of
 * the information pictures into bits on the way. Since a dark mark beats a light one and either
 * beats a blank, the order of the stamps does not change the picture. TezraMaskInverts stands
 * apart and tells which modules a mask flips.
 */
#include "support/tezra_layout.h"

namespace glyphor::test {
namespace {

// In these, 'a' to 'o' are bits 0 to 14 of the format information and 'A' to 'R' bits 0 to 17 of the version's.
// clang-format off
const TezraPicture kFinder = {
    "#####",
    "#...#",
    "#.#.#",
    "#...#",
    "#####"};
const TezraPicture kBorderedRing = {
    ".....",
    ".###.",
    ".#.#.",
    ".###.",
    "....."};
const TezraPicture kTopLeftInformation = {  // at (1, 1)
    "    abA",
    "    cdB",
    "    efC",
    "    gDE",
    "hijklFG",
    "mnoJKHI",
    "LMNOPQR"};
const TezraPicture kTopRightInformation = {  // at (1, columns - 6)
    "Jh    ",
    "Ki    ",
    "Lj    ",
    "Mklmno",
    " NOPQR"};
const TezraPicture kBottomLeftInformation = {  // at (rows - 6, 1)
    "ABCD ",
    "abcE ",
    "   dF",
    "   eG",
    "   fH",
    "   gI"};
// clang-format on
const TezraPicture kRing = {"###", "#.#", "###"};

// `value`, followed by the remainder of its division by a generator of the given degree.
int WithCheckBits(int value, int generator, int degree) {
    // Long division, one bit per step: whenever the top bit is set, the generator is taken off.
    // The value must fit in `degree` bits. With value 1, degree 10 and generator 0x537, nine steps
    // give 512, the tenth leaves 0x137, and the result is 0x537.
    int remainder = value;
    for (int step = 0; step < degree; ++step) remainder = remainder * 2 ^ (remainder >> (degree - 1)) * generator;
    return value << degree | remainder;
}

class Sheet {
public:
    // The digit string maps levels 0 to 4 to the codes 1, 0, 3, 2 and 4, which fill three bits
    // below the mask. Level 2 with mask 3 gives 3 << 3 | 3, or 27, before the check bits.
    Sheet(const TezraVersion& version, int level, int mask)
        : picture(version.rows, std::string(version.columns, ' ')),
          format_(WithCheckBits(mask << 3 | ("10324"[level] - '0'), 0b101'0011'0111, 10) ^ 0b101'0100'0001'0010),
          version_(WithCheckBits(version.number, 0b1'1111'0010'0101, 12)) {}

    // What falls outside the symbol is dropped, and dark wins where shapes overlap.
    void Stamp(const TezraPicture& shape, int top, int left, int scale = 1) {
        // `top` and `left` count in units of `scale` modules, and a character becomes a square of
        // that side.
        for (int y = 0; y < std::ssize(shape) * scale; ++y) {
            for (int x = 0; x < std::ssize(shape[y / scale]) * scale; ++x) {
                Paint(top * scale + y, left * scale + x, shape[y / scale][x / scale]);
            }
        }
    }

    TezraPicture picture;

private:
    // A negative position turns into a huge size_t, so one comparison drops what lies beyond
    // either edge.
    void Paint(size_t row, size_t column, char mark) {
        if (mark == ' ' || row >= picture.size() || column >= picture[0].size()) return;
        if (mark >= 'A') mark = (mark >= 'a' ? format_ >> (mark - 'a') : version_ >> (mark - 'A')) % 2 ? '#' : '.';
        if (picture[row][column] != '#') picture[row][column] = mark;
    }

    int format_;
    int version_;
};

void StampCornerMarks(Sheet& sheet, const TezraVersion& version) {
    const int bottom = version.rows - 3, right = version.columns - 3;
    const std::string& name = version.name;
    if (name == "1" || name == "2") {
        sheet.Stamp({" ##", "  #"}, 0, right);
        sheet.Stamp({"", "#", "##"}, bottom, 0);
    } else {
        sheet.Stamp({"###", "  #", "  #"}, 0, right);
        if (version.rows >= 9) sheet.Stamp({"#", "#", "###"}, bottom, 0);
    }
    if (version.number <= 2) return sheet.Stamp({"", "", "  #"}, bottom, right);
    sheet.Stamp(name == "R3" ? TezraPicture{"", "  #", " ##"} : TezraPicture{"  #", "  #", "###"}, bottom, right);
}

void StampSmallSquare(Sheet& sheet, const TezraVersion& version) {
    const int side = version.rows;
    if (side >= 17) {
        sheet.Stamp({"###"}, side - 1, side / 2 - 1);
        sheet.Stamp({"#", "#", "#"}, side / 2 - 1, side - 1);
    }
    if (side <= 21) return StampCornerMarks(sheet, version);
    sheet.Stamp(kRing, 0, side - 3);
    sheet.Stamp(kRing, side - 3, 0);
    sheet.Stamp(kRing, side - 3, side - 3);
}

void StampSmallRectangle(Sheet& sheet, const TezraVersion& version) {
    const int columns = version.columns;
    if (columns <= 35) {
        sheet.Stamp({columns == 35 ? "###        ###" : "###"}, version.rows - 1, columns == 29 ? 13 : 10);
        return StampCornerMarks(sheet, version);
    }
    // For 47 columns `a` is 14, so rings start at 14, 30 and 44; those at 14 and 30 mirror each
    // other about the middle column, 23.
    const int a = columns / 3 - 1;
    for (const int top : {0, version.rows - 3}) {
        for (const int left : {0, a, 2 * a + 2, columns - 3}) {
            if (top == 0 && left == 0) continue;
            columns == 47 ? sheet.Stamp(kRing, top, left) : sheet.Stamp(kBorderedRing, top - 1, left - 1);
        }
    }
}

void StampRings(Sheet& sheet, const TezraVersion& version, int scale) {
    const std::vector<int>&rows = TezraRingCentres(version.rows), &columns = TezraRingCentres(version.columns);
    // Gives a corner ring's centre in scaled units. A side of 32 at scale 2 turns centre 30 into
    // 14; other values become 1, so the last centre has to lie at side - 2.
    const auto inUnits = [&](int centre, int side) { return centre == side - 2 ? side / scale - 2 : 1; };
    for (const int row : rows) {
        for (const int column : columns) {
            const bool corner = (row <= 4 || row == rows.back()) && (column <= 4 || column == columns.back());
            if (!corner) {
                sheet.Stamp(kBorderedRing, row - 2, column - 2);
            } else if (row > 4 || column > 4) {
                sheet.Stamp(kBorderedRing, inUnits(row, version.rows) - 2, inUnits(column, version.columns) - 2, scale);
            }
        }
    }
}

}  // namespace

TezraPicture TezraFunctionModules(const TezraVersion& version, int level, int mask) {
    const int scale = version.rows % 2 == 0 ? 2 : 1;
    const bool square = version.rows == version.columns;
    Sheet sheet(version, level, mask);
    sheet.Stamp(kFinder, 0, 0, scale);
    // The track starts light at unit 5, right behind the finder. The bound is in modules, so at
    // scale 2 the loop runs past the edge and Paint drops the rest.
    for (int unit = 5; version.columns >= 17 && unit < version.columns; ++unit) {
        sheet.Stamp({unit % 2 ? "." : "#"}, 0, unit, scale);
        sheet.Stamp({unit % 2 ? "." : "#"}, unit, 0, scale);
    }
    if (version.rows >= 31) {
        StampRings(sheet, version, scale);
    } else {
        square ? StampSmallSquare(sheet, version) : StampSmallRectangle(sheet, version);
    }
    if (version.HasInformation()) {
        sheet.Stamp(kTopLeftInformation, 1, 1, scale);
        sheet.Stamp(kTopRightInformation, 1, version.columns / scale - 6, scale);
        sheet.Stamp(kBottomLeftInformation, version.rows / scale - 6, 1, scale);
    }
    return sheet.picture;
}

bool TezraMaskInverts(int mask, int row, int column) {
    // At row 2, column 3 the terms are 1, 0, 2 and 0, so masks 1 and 3 invert.
    const int conditions[] = {(row + column) % 2, row % 2, (row + column) % 3, row * column % 6};
    return conditions[mask] == 0;
}

}  // namespace glyphor::test
