// Interleaved 2 of 5 (ISO/IEC 16390) and Standard 2 of 5, whose spaces carry no data.

#include "symbology/common/gs1_check_digit.h"
#include "symbology/linear/characters.h"

namespace glyphor::linear {
namespace {

// Indexed by the digit. Two of the five elements are wide in each, so all digits are equally long.
constexpr Pattern<5> kDigitPatterns[] = {
    {"nnwwn"}, {"wnnnw"}, {"nwnnw"}, {"wwnnn"}, {"nnwnw"}, {"wnwnn"}, {"nwwnn"}, {"nnnww"}, {"wnnwn"}, {"nwnwn"},
};
constexpr Pattern kNarrowSpaces = "nnnnn";

constexpr Pattern kShortStart = "nnnn";
constexpr Pattern kShortStop = "wnn";
constexpr Pattern kNormalStart = "wnwnnn";
constexpr Pattern kNormalStop = "wnnnw";

const Pattern<5>& PatternOf(char digit) {
    return kDigitPatterns[DigitValue(digit)];
}

// Counts on the writer standing at a bar, and leaves it at one after ten elements. The pair 0 and
// 1 merges nnwwn and wnnnw into nwnnwnwnnw.
void PutInterleaved(const Pattern<5>& bars, const Pattern<5>& spaces, ElementWriter& elements) {
    for (size_t i = 0; i < bars.widths.size(); ++i) {
        elements.Put(bars.widths[i]);
        elements.Put(spaces.widths[i]);
    }
}

// A template because the starts and stops differ in length. A start must have an even number of
// elements, so that the digits land on bars and the filling on spaces.
template <class Start, class Stop>
void PutStf(const Start& start, std::string_view digits, const Stop& stop, ElementWriter& elements) {
    elements.Put(start);
    for (const char digit : digits) PutInterleaved(PatternOf(digit), kNarrowSpaces, elements);
    elements.Put(stop);
}

}  // namespace

Status EncodeItf(const Request& request, ElementWriter& elements, HriText& text) {
    if (const Status status = CheckDigitData(request, 1); status != Status::Ok) return status;
    text.append(request.data);
    // Digits come in pairs. The filling zero goes behind the data, not in front: hosts rely on that.
    if ((request.data.size() + request.options.checkDigits) % 2 != 0) text.push_back('0');
    // Comes after the filling zero because the check digit covers it: 12 becomes 120 and then
    // 1205.
    if (request.options.checkDigits > 0) text.push_back(Gs1CheckDigit(text.view()));

    const std::string_view digits = text.view();
    elements.Put(kShortStart);
    // Reading digits[i + 1] relies on the filling above, which makes the length even, check digit
    // included.
    for (size_t i = 0; i < digits.size(); i += 2) {
        PutInterleaved(PatternOf(digits[i]), PatternOf(digits[i + 1]), elements);
    }
    elements.Put(kShortStop);
    return Status::Ok;
}

Status EncodeStf(const Request& request, ElementWriter& elements, HriText& text) {
    if (const Status status = CheckDigitData(request, 1); status != Status::Ok) return status;
    text.append(request.data);
    // Each digit stands alone here, so an odd length needs no filling zero.
    if (request.options.checkDigits > 0) text.push_back(Gs1CheckDigit(request.data));

    // Only the start and stop differ between the two variants; the digits are drawn alike.
    if (request.id == LinearEncoderId::StfShort) {
        PutStf(kShortStart, text.view(), kShortStop, elements);
    } else {
        PutStf(kNormalStart, text.view(), kNormalStop, elements);
    }
    return Status::Ok;
}

}  // namespace glyphor::linear
