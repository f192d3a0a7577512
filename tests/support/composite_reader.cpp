/*
 * Decodes the two-dimensional component of a composite symbol from modules to text, and corrects
 * nothing on the way. ReadCompositeComponent runs the stages in order: modules to codewords, error
 * correction checked and dropped, codewords to a string of bits, bits to element strings. The
 * component's kind, A, B or C, follows from its width and first codeword, and decides both the
 * number of correction codewords and the packing. A fault in a stage is thrown and comes back as
 * text in brackets in place of the data.
 */
#include "support/composite_reader.h"

#include <algorithm>
#include <map>
#include <stdexcept>
#include <vector>

#include "symbology/pdf417/patterns.h"

namespace glyphor::test {
namespace {

using Codewords = std::vector<int>;
using Bits = std::string;  // of '0' and '1'

constexpr int kCompositeFlag = 920;

void Require(bool condition, const char* fault) {
    if (!condition) throw std::runtime_error(fault);
}

// A row's fields from the left: 'd' a data codeword, 's' and 'c' a side and a centre address, '-' 17 other modules.
std::string RowFormat(int width) {
    // The fields and one closing bar make up the width: "sdds" has 10 + 17 + 17 + 10 + 1 = 55. In
    // the wide kind all but the data columns take 69, so a width of 103 leaves two of them.
    const std::map<int, std::string> micro = {{55, "sdds"}, {72, "dcdds"}, {82, "sdcdds"}, {99, "sddcdds"}};
    if (micro.contains(width)) return micro.at(width);
    Require(width > 69 && width % 17 == 1, "no such width");
    return "--" + std::string((width - 69) / 17, 'd') + "--";
}

// The index of the pattern at a place, or -1.
int Find(std::span<const uint32_t> patterns, const PackedModuleMatrix& matrix, int row, int column, int width) {
    uint32_t modules = 0;
    // The leftmost module is the lowest bit, and the pattern tables must have it so too.
    for (int i = 0; i < width; ++i) modules |= uint32_t{matrix.IsDark(row, column + i)} << i;
    const auto found = std::ranges::find(patterns, modules);
    return found == patterns.end() ? -1 : int(found - patterns.begin());
}

// Each address is the successor of the one above it.
void CheckAddresses(std::span<const uint32_t> patterns, const PackedModuleMatrix& matrix, int column) {
    const int first = Find(patterns, matrix, 0, column, 10);
    for (int row = 0; row < matrix.rows; ++row) {
        // Addresses wrap, so 51 is followed by 0. Without the test of first, a top row with no
        // known pattern would pass, as -1 equals -1.
        Require(first >= 0 && Find(patterns, matrix, row, column, 10) == (first + row) % 52, "a bad row address");
    }
}

Codewords ReadColumn(const PackedModuleMatrix& matrix, int column) {
    // Rows run through the three clusters in turn, but where the top row starts is not known, so
    // each start is tried until one finds a pattern in every row.
    for (int firstCluster = 0; firstCluster < 3; ++firstCluster) {
        Codewords codewords;
        for (int row = 0; row < matrix.rows; ++row) {
            codewords.push_back(Find(pdf417::kClusters[(firstCluster + row) % 3], matrix, row, column, 17));
        }
        if (std::ranges::count(codewords, -1) == 0) return codewords;
    }
    throw std::runtime_error("a bad codeword pattern");
}

Codewords ReadCodewords(const PackedModuleMatrix& matrix) {
    std::vector<Codewords> columns;
    int x = 0;
    for (const char field : RowFormat(matrix.columns)) {
        if (field == 'd') columns.push_back(ReadColumn(matrix, x));
        if (field == 's') CheckAddresses(pdf417::kSideAddressPatterns, matrix, x);
        if (field == 'c') CheckAddresses(pdf417::kCentreAddressPatterns, matrix, x);
        x += field == 's' || field == 'c' ? 10 : 17;
    }
    Codewords codewords;
    for (int row = 0; row < matrix.rows; ++row) {
        Require(matrix.IsDark(row, x), "no closing bar");
        for (const Codewords& column : columns) codewords.push_back(column[row]);
    }
    return codewords;
}

int EccCount(char kind, const Codewords& codewords, int rows) {
    const int columns = int(codewords.size()) / rows;
    // In kind C the first codeword counts the data codewords, itself included; the rest is error
    // correction. The other kinds go by shape: kind A with 2 columns and 5 rows has 10 codewords,
    // 4 of them for correction.
    if (kind == 'C') return int(codewords.size()) - codewords[0];
    if (kind == 'A' && columns == 2) return (rows + 3) / 2;
    if (kind == 'A') return columns == 3 ? std::min(rows, 7) : rows + 1;
    if (columns > 2) return rows == 4 ? 8 : rows + 6;
    return std::map<int, int>{{8, 8}, {11, 9}, {14, 9}, {17, 10}, {20, 11}, {23, 13}, {26, 15}}.at(rows);
}

// As a polynomial, the codewords have the roots 3, 3^2 and so on, modulo 929.
void CheckAndDropEcc(Codewords& codewords, int count) {
    // A kind C count comes out of the symbol itself and can be negative or too large.
    Require(count >= 2 && count < std::ssize(codewords), "a bad length descriptor");
    for (int i = 0, root = 3; i < count; ++i, root = root * 3 % 929) {
        int value = 0;
        for (const int codeword : codewords) value = (value * root + codeword) % 929;
        Require(value == 0, "wrong error correction");
    }
    codewords.resize(codewords.size() - count);
}

// Halves the number again and again.
Bits BitsOf(std::span<const int> digits, int base, size_t width) {
    Codewords number(digits.begin(), digits.end());
    Bits bits;
    while (bits.size() < width) {
        // One pass divides the whole number by 2, from its highest digit down, and the carry left
        // over is the next bit, lowest first. In base 900 with a width of 8, the digit 5 gives
        // 00000101, while 300 leaves 1 and is refused.
        int carry = 0;
        for (int& digit : number) {
            digit += carry * base;
            carry = digit % 2;
            digit /= 2;
        }
        bits.insert(0, carry == 1 ? "1" : "0");
    }
    Require(std::ranges::max(number) == 0, "a group too large for its bits");
    return bits;
}

Bits UnpackBase928(std::span<const int> codewords) {
    Bits bits;
    while (!codewords.empty()) {
        // Seven codewords carry 69 bits, and a shorter last group of three carries 29.
        const size_t count = std::min<size_t>(codewords.size(), 7);
        bits += BitsOf(codewords.first(count), 928, 10 * count - 1);
        codewords = codewords.subspan(count);
    }
    return bits;
}

Bits UnpackBytes(std::span<const int> codewords) {
    Require(codewords.size() > 2 && codewords[0] == kCompositeFlag, "no composite flag");
    const int latch = codewords[1];
    Require(latch == 901 || latch == 924, "no byte latch");
    codewords = codewords.subspan(2);
    while (!codewords.empty() && codewords.back() == 900) codewords = codewords.first(codewords.size() - 1);

    Bits bits;
    // Five codewords hold six bytes. Latch 901 means that single bytes follow, so its last one to
    // five codewords are left for the loop below: 8 codewords give 6 + 3 bytes.
    for (; codewords.size() >= (latch == 924 ? 5 : 6); codewords = codewords.subspan(5)) {
        bits += BitsOf(codewords.first(5), 900, 48);
    }
    Require(codewords.empty() == (latch == 924), "the wrong byte latch");
    for (const int& byte : codewords) bits += BitsOf({&byte, 1}, 900, 8);
    return bits;
}

class StreamReader {
public:
    explicit StreamReader(std::string_view bits) : bits_(bits) {}

    std::string ElementString() {
        if (Skip("0")) return GeneralField();
        Require(Skip("10") && bits_.size() > 17, "an unknown encodation method");
        const int date = Take(16);
        const int identifier = Take(1) == 0 ? 11 : 17;
        // The date is year * 384 + (month - 1) * 32 + day: 9295 gives 24, 3 and 15, so with
        // identifier 11 the digits are 11240315.
        const int digits = ((identifier * 100 + date / 384) * 100 + date / 32 % 12 + 1) * 100 + date % 32;
        const std::string rest = GeneralField();
        // A separator here means that there is no lot number; otherwise the rest starts with one
        // and gets its identifier 10.
        return std::to_string(digits) + (rest.starts_with("@1") ? rest.substr(2) : "10" + rest);
    }

private:
    enum class Mode { Numeric, Alphanumeric, Iso646 };

    std::string GeneralField() {
        std::string text;
        while (bits_.size() >= (mode_ == Mode::Numeric ? 4 : 5)) text += mode_ == Mode::Numeric ? Pair() : Character();
        return text;
    }

    std::string Pair() {
        if (Skip("0000")) return Enter(Mode::Alphanumeric);
        const auto digit = [](int value) { return value == 10 ? "@1" : std::to_string(value); };
        // Near the end a single digit takes 4 bits, stored one higher so that 0000 stays free.
        // Otherwise 7 bits hold two: 0010100 is 20, less 8 is 12, which gives 1 and 1.
        if (bits_.size() < 7) return digit(Take(4) - 1);
        const int pair = Take(7) - 8;
        return digit(pair / 11) + digit(pair % 11);
    }

    std::string Character() {
        // The mode switches must be tested before the digits, whose codes also begin with 0.
        if (Skip("000")) return Enter(Mode::Numeric);
        if (Skip("00100")) return Enter(mode_ == Mode::Iso646 ? Mode::Alphanumeric : Mode::Iso646);
        if (Skip("01111")) return Enter(Mode::Numeric) + "@1";
        if (bits_.starts_with("0")) return std::to_string(Take(5) - 5);
        if (mode_ == Mode::Alphanumeric) return One("ABCDEFGHIJKLMNOPQRSTUVWXYZ*,-./", Take(6) - 32);
        // Strings of equal length compare like the numbers they spell, so this picks out the 8-bit
        // codes, which start at 11101000, or 232.
        if (bits_.substr(0, 5) >= "11101") return One("!\"%&'()*+,-./:;<=>?_ ", Take(8) - 232);
        return One("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz", Take(7) - 64);
    }

    static std::string One(std::string_view set, int index) { return {set.at(index)}; }

    std::string Enter(Mode mode) {
        mode_ = mode;
        return "";
    }

    bool Skip(std::string_view code) {
        const bool found = bits_.starts_with(code);
        if (found) bits_.remove_prefix(code.size());
        return found;
    }

    int Take(size_t width) {
        Require(width <= bits_.size(), "a character cut short");
        const int value = std::stoi(Bits(bits_.substr(0, width)), nullptr, 2);
        bits_.remove_prefix(width);
        return value;
    }

    std::string_view bits_;
    Mode mode_ = Mode::Numeric;
};

}  // namespace

ComponentReading ReadCompositeComponent(const PackedModuleMatrix& matrix) try {
    Codewords codewords = ReadCodewords(matrix);
    const char kind = RowFormat(matrix.columns)[0] == '-' ? 'C' : codewords.at(0) == kCompositeFlag ? 'B' : 'A';
    CheckAndDropEcc(codewords, EccCount(kind, codewords, matrix.rows));
    // Kind C still has its length descriptor in front of the flag, so that is skipped.
    const Bits bits =
        kind == 'A' ? UnpackBase928(codewords) : UnpackBytes(std::span(codewords).subspan(kind == 'C' ? 1 : 0));

    std::string data = StreamReader(bits).ElementString();
    while (data.ends_with("@1")) data.resize(data.size() - 2);
    return {kind, data, bits};
} catch (const std::exception& fault) {
    return {.data = std::string("(") + fault.what() + ")"};
}

}  // namespace glyphor::test
