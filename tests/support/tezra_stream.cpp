/*
 * Turns the bits of a Tezra symbol into bytes and notes on the way what the headers and segments
 * say. Parser moves one position forward through the string: an optional series header, an
 * optional GS1 flag, segments up to the terminator, then padding. A segment's indicator picks the
 * method that takes its values, and the free functions turn values into characters, byte pairs or
 * inflated text. Broken rules are reported through RequireOfTezra.
 */
#include "support/tezra_stream.h"

#include <zlib.h>

#include <algorithm>
#include <vector>

namespace glyphor::test {
namespace {

std::string Pair(int lead, int trail) {
    return {char(lead), char(trail)};
}

// Leads run from 0x81 to 0x9F and go on at 0xE0: value 5952 is row 31, cell 0, and gives 0xE0
// 0x40.
std::string ShiftJis(int value) {
    const int row = value / 192;
    return Pair(row < 31 ? 0x81 + row : 0xE0 + row - 31, 0x40 + value % 192);
}

std::string OfCodePage(int subset, int value) {
    // The leads jump after ten rows: value 960 gives 0xB0 0xA1.
    if (subset == 1) return Pair(value < 960 ? 0xA1 + value / 96 : 0xB0 + (value - 960) / 96, 0xA1 + value % 96);
    if (subset == 2) {
        // A row has 157 cells, 63 with trails from 0x40 and 94 with trails from 0xA1, so value 63
        // gives 0xA1 0xA1.
        const int row = value / 157, cell = value % 157;
        return Pair(row < 38 ? 0xA1 + row : 0xC9 + row - 38, cell < 63 ? 0x40 + cell : 0xA1 + cell - 63);
    }
    RequireOfTezra(subset == 3, "an unknown code page");
    // Three runs of leads, each with its first value: 954 gives 0xB0 0xA1 and 3304 gives 0xCA
    // 0xA1.
    const auto [firstLead, firstValue] = value < 954    ? std::pair(0xA1, 0)
                                         : value < 3304 ? std::pair(0xB0, 954)
                                                        : std::pair(0xCA, 3304);
    return Pair(firstLead + (value - firstValue) / 94, 0xA1 + (value - firstValue) % 94);
}

std::string OfSet(char set, int value) {
    if (set == 'C') {
        constexpr char kCharacters[] = "\0\2\3\4\n\r\34\35\36\37;<>@[]^_`{|}~\177";
        constexpr const char* kPhrases[] = {"[)>",     "[)>\03605\035", "[)>\03606\035", "",
                                            "http://", "http://www.",   "https://",      "https://www."};
        RequireOfTezra(value < 32 && value != 27, "an unused value of set C");
        return value < 24 ? std::string(1, kCharacters[value]) : kPhrases[value - 24];
    }
    RequireOfTezra(value >= 3, "a switch after a shift");
    if (value <= 28) return {char((set == 'A' ? 'A' : 'a') + value - 3)};
    if (set == 'B' && value == 44) return "\r\n";
    return {(set == 'A' ? "\t *+,:0123456789" : "!\"#$%&'()-./=?\\")[value - 29]};
}

// Starts in set A. 0 and 1 borrow one value from the other set or from C, and 2 changes the set
// until the next 2. The values 3, 2, 3, 0, 3 spell "AaA".
std::string Spell(const std::vector<int>& values) {
    std::string text;
    char set = 'A';
    for (size_t i = 0; i < values.size(); ++i) {
        const char other = set == 'A' ? 'B' : 'A';
        // This lets the cases below read values[++i] without running off the end.
        RequireOfTezra(values[i] > 2 || i + 1 < values.size(), "a switch at the end of a segment");
        switch (values[i]) {
            case 0: text += OfSet(other, values[++i]); break;
            case 1: text += OfSet('C', values[++i]); break;
            case 2: set = other; break;
            default: text += OfSet(set, values[i]);
        }
    }
    return text;
}

std::string Inflate(const std::string& stream) {
    std::string text(stream.size() * 1040, 0);  // deflate cannot do better than that
    uLongf textSize = text.size();
    uLong streamSize = stream.size();
    const int result = uncompress2(reinterpret_cast<Bytef*>(text.data()), &textSize,
                                   reinterpret_cast<const Bytef*>(stream.data()), &streamSize);
    // uncompress2 reports how much input it used, so bytes behind the end of the stream are
    // refused.
    RequireOfTezra(result == Z_OK && streamSize == stream.size(), "a bad zlib stream");
    return text.substr(0, textSize);
}

class Parser {
public:
    // Versions 1 and 2 have indicators of one and two bits, which leaves them the first two and
    // the first four modes. The parser holds references, so its arguments must outlive it.
    Parser(const std::string& bits, const TezraVersion& version, TezraReading& reading)
        : bits_(bits), version_(version), reading_(reading), indicator_(version.number > 2 ? 4 : version.number) {}

    void Parse() {
        if (indicator_ == 4 && Skip("0101")) {
            reading_.seriesIndex = Take(4) + 1;
            reading_.seriesTotal = Take(4) + 1;
            reading_.parity = Take(16);
            RequireOfTezra(reading_.seriesTotal >= std::max(2, reading_.seriesIndex), "a bad series header");
        }
        reading_.gs1 = indicator_ == 4 && Skip("1000");
        // The terminator is cut to the bits that are left, so a full symbol may end with a short
        // one or with none.
        const std::string terminator = indicator_ == 4 ? "1111" : indicator_ == 2 ? "000000" : "0000";
        while (!Skip(terminator.substr(0, bits_.size() - position_))) reading_.data += Segment(Take(indicator_));
        RequireOfTezra(!reading_.segments.empty(), "no segment");
        CheckPadding();
    }

private:
    bool Skip(const std::string& expected) {
        const bool found = bits_.compare(position_, expected.size(), expected) == 0;
        if (found) position_ += expected.size();
        return found;
    }

    // `limit` is exclusive, and its default admits the 16 bits of the parity.
    int Take(int width, int limit = 1 << 16) {
        RequireOfTezra(position_ + width <= bits_.size(), "a stream that is cut short");
        int value = 0;
        while (width-- > 0) value = value * 2 + (bits_[position_++] == '1');
        RequireOfTezra(value < limit, "a value out of range");
        return value;
    }

    int Count(char mode, int field) {
        const int count = Take(version_.countWidths[field]);
        RequireOfTezra(count > 0, "an empty segment");
        reading_.segments += (reading_.segments.empty() ? "" : " ") + (mode + std::to_string(count));
        return count;
    }

    std::string Segment(int indicator) {
        switch (indicator) {
            case 0b0000: return Digits(Count('N', 0));
            case 0b0001: return Spell(Values(Count('A', 1)));
            case 0b0010: return Bytes(Count('B', 2));
            case 0b0011: return Pairs(0, Count('K', 3));
            case 0b1011: reading_.compressed = true; return Inflate(Bytes(Count('Z', 2)));
        }
        RequireOfTezra(indicator == 0b1101, "an unknown mode");
        const int subset = Take(4);
        RequireOfTezra(subset != 0, "no code page");
        return Pairs(subset, Count('D', 3));
    }

    std::string Digits(int count) {
        std::string digits;
        // Adding 1000 and dropping the first digit keeps leading zeros: 7 becomes 1007, then
        // "007".
        for (; count >= 3; count -= 3) digits += std::to_string(1000 + Take(10, 1000)).substr(1);
        if (count == 2) digits += std::to_string(100 + Take(7, 100)).substr(1);
        if (count == 1) digits += std::to_string(Take(4, 10));
        return digits;
    }

    std::vector<int> Values(int count) {
        std::vector<int> values;
        for (; count >= 2; count -= 2) {
            // Two values share 11 bits as first * 45 + second: 137 gives 3 and 2. The limit keeps
            // both below 45.
            const int both = Take(11, 45 * 45);
            values.insert(values.end(), {both / 45, both % 45});
        }
        if (count == 1) values.push_back(Take(6, 45));
        return values;
    }

    std::string Bytes(int count) {
        std::string bytes;
        while (count-- > 0) bytes += char(Take(8));
        return bytes;
    }

    std::string Pairs(int subset, int count) {
        std::string bytes;
        while (count-- > 0) bytes += subset == 0 ? ShiftJis(Take(13)) : OfCodePage(subset, Take(13));
        return bytes;
    }

    void CheckPadding() {
        while (position_ % 8 != 0 && position_ < bits_.size()) RequireOfTezra(Skip("0"), "bits behind the terminator");
        for (int pad = 0; position_ + 8 <= bits_.size(); ++pad) {
            RequireOfTezra(Skip(pad % 2 ? "00010001" : "11101100"), "a wrong pad codeword");
        }
        // What remains after the pad codewords is shorter than eight bits and has to be zeros.
        RequireOfTezra(bits_.find('1', position_) == std::string::npos, "a padded partial codeword");
    }

    const std::string& bits_;
    const TezraVersion& version_;
    TezraReading& reading_;
    int indicator_;  // its width
    size_t position_ = 0;
};

}  // namespace

// Segments are appended to reading.data, so the caller passes a fresh reading; after a throw it
// may hold a part of the data.
void ParseTezraStream(const std::string& bits, const TezraVersion& version, TezraReading& reading) {
    Parser(bits, version, reading).Parse();
}

}  // namespace glyphor::test
