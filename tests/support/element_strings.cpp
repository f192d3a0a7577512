/*
 * Builds random GS1 test data, keeping its written, scanned and printed forms in step. Fields pass
 * through AddFixed, which puts a separator in front of a field when the one before it left `open`
 * set. The generators append to an ElementStrings, so one can continue where another stopped;
 * RandomExpandedData joins them in this way.
 */
#include "support/element_strings.h"

#include <array>

#include "symbology/common/bytes.h"

namespace glyphor::test {
namespace {

constexpr std::array kDateIdentifiers = {"11", "13", "15", "17"};

// The number may have no more digits than `length`, since the subtraction is unsigned; 750 in 6
// places gives 000750.
std::string Padded(int number, size_t length) {
    const std::string digits = std::to_string(number);
    return std::string(length - digits.size(), '0') + digits;
}

// Shorter than the identifier allows: a field of full length would be ended twice, by its length and by FNC1.
std::string VariableCharacters(RandomData& random, int maxLength) {
    return RandomGs1Characters(random, random.Between(1, maxLength - 1));
}

void AddRandomElement(RandomData& random, ElementStrings& strings) {
    switch (random.Between(0, 9)) {
        case 0: return strings.AddFixed("20", random.Digits(2));
        case 1: return strings.AddFixed("410", random.Digits(13));
        case 2: return strings.AddFixed("3112", random.Digits(6));
        case 3:
        case 4: {
            const char* const identifier = random.Pick(kDateIdentifiers);
            return strings.AddFixed(identifier, RandomDate(random));
        }
        case 5: return strings.AddVariable("37", random.Digits(random.Between(1, 7)));
        case 6: return strings.AddVariable("21", VariableCharacters(random, 20));
        case 7: return strings.AddVariable("240", VariableCharacters(random, 30));
        case 8: return strings.AddVariable("91", VariableCharacters(random, 30));
        default: return strings.AddVariable("10", VariableCharacters(random, 20));
    }
}

// Adds elements while they fit into a length that is itself random.
void AddRandomElements(RandomData& random, int maxLength, ElementStrings& strings) {
    // The limit counts from what is already there, so a GTIN added before does not use it up. It
    // allows at least 4 more bytes, and 20 with its two digits takes just 4, so an empty start can
    // always get an element.
    const size_t limit = strings.data.size() + random.Between(4, maxLength);
    for (int misses = 0; misses < 4 || strings.data.empty();) {
        // Tried on a copy, so that a miss leaves neither a separator nor a changed `open` behind.
        ElementStrings longer = strings;
        AddRandomElement(random, longer);
        if (longer.data.size() <= limit) {
            strings = longer;
        } else {
            ++misses;
        }
    }
}

void AddWeight(RandomData& random, ElementStrings& strings) {
    constexpr std::array kIdentifiers = {"3103", "3202", "3203", "3100", "3109", "3205"};
    constexpr std::array kLimits = {9'999, 32'767, 99'999, 999'999};
    const char* const identifier = random.Pick(kIdentifiers);
    strings.AddFixed(identifier, Padded(random.Between(0, random.Pick(kLimits)), 6));
    if (random.OneIn(2)) return;
    const char* const dateIdentifier = random.Pick(kDateIdentifiers);
    strings.AddFixed(dateIdentifier, RandomDate(random));
}

void AddPrice(RandomData& random, ElementStrings& strings) {
    const bool hasCurrency = random.OneIn(2);
    const std::string identifier = (hasCurrency ? "393" : "392") + random.From("01234", 1);
    // With 393 three more digits come before the amount, so the value has 4 to 15 digits instead
    // of 1 to 12.
    strings.AddVariable(identifier, random.Digits(random.Between(1, 12) + (hasCurrency ? 3 : 0)));
}

}  // namespace

void ElementStrings::AddFixed(std::string_view identifier, std::string_view value) {
    // Written before the next field rather than after its own, so a variable field at the end has
    // no separator.
    if (open) {
        data += "@1";
        scanned += kGroupSeparator;
    }
    data.append(identifier).append(value);
    scanned.append(identifier).append(value);
    text.append("(").append(identifier).append(")").append(value);
    open = false;
}

void ElementStrings::AddVariable(std::string_view identifier, std::string_view value) {
    AddFixed(identifier, value);
    // Must follow AddFixed, which clears it.
    open = true;
}

void ElementStrings::AddGtin(std::string_view digits) {
    int sum = 0;
    // Weights 7 and 9 are -3 and -1 modulo 10, so the last digit of the sum is the check digit
    // itself: 0000000000012 gives 9 + 14 = 23, hence 3.
    for (size_t i = 0; i < digits.size(); ++i) sum += DigitValue(digits[i]) * (i % 2 == 0 ? 7 : 9);
    AddFixed("01", std::string(digits) + char('0' + sum % 10));
    // `scanned` and `text` keep the check digit; `data` loses it again, as its last character.
    data.pop_back();
}

std::string RandomDate(RandomData& random) {
    const int year = random.Between(0, 99);
    const int month = random.Between(1, 12);
    // Without 29 February and the 31sts, the day exists in whatever year and month were drawn.
    const int day = random.Between(1, month == 2 ? 28 : 30);
    return Padded(year * 10'000 + month * 100 + day, 6);
}

std::string RandomGs1Characters(RandomData& random, int length) {
    constexpr std::string_view kAlphabets[] = {kDigits,    kDigits, kUpperCase,         kUpperCase,
                                               kLowerCase, "*,-./", "!\"%&'()+:;<=>?_ "};
    std::string characters;
    // Runs may overshoot the length, so the last one is cut. No alphabet has an @, which would
    // begin an escape.
    while (std::ssize(characters) < length) {
        const std::string_view alphabet = random.Pick(kAlphabets);
        characters += random.From(alphabet, random.Between(1, random.OneIn(3) ? 12 : 4));
    }
    return characters.substr(0, length);
}

ElementStrings RandomElementStrings(RandomData& random, int maxLength) {
    ElementStrings strings;
    AddRandomElements(random, maxLength, strings);
    return strings;
}

ElementStrings RandomGtin(RandomData& random, int maxIndicator) {
    const std::string indicator = std::to_string(random.Between(0, maxIndicator));
    ElementStrings strings;
    strings.AddGtin(indicator + random.Digits(12));
    return strings;
}

// A symbol has 252 bits, of which a GTIN takes 48; a character takes at most 8, and latches take some more.
ElementStrings RandomExpandedData(RandomData& random) {
    ElementStrings strings;
    switch (random.Between(0, 4)) {
        case 0: return RandomElementStrings(random, 30);
        case 1:
        case 2:
            strings = RandomGtin(random);
            AddRandomElements(random, 24, strings);
            return strings;
        default:
            // The leading 9 marks an item of variable measure, which a weight or price goes with.
            strings.AddGtin("9" + random.Digits(12));
            random.OneIn(3) ? AddPrice(random, strings) : AddWeight(random, strings);
            if (random.OneIn(4)) AddRandomElements(random, 12, strings);
            return strings;
    }
}

}  // namespace glyphor::test
