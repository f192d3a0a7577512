// Codabar, also called NW-7 (EN 798).

#include "symbology/linear/characters.h"

namespace glyphor::linear {
namespace {

constexpr std::string_view kCharacters = "0123456789-$:/.+ABCD";
// Start and stop letters are left out, so one in the middle of the data is refused.
constexpr std::string_view kDataCharacters = kCharacters.substr(0, kCharacters.find('A'));

// Indexed by position in kCharacters, so both must keep the same order.
constexpr Pattern<7> kPatterns[] = {
    {"nnnnnww"}, {"nnnnwwn"}, {"nnnwnnw"}, {"wwnnnnn"}, {"nnwnnwn"},  // 0
    {"wnnnnwn"}, {"nwnnnnw"}, {"nwnnwnn"}, {"nwwnnnn"}, {"wnnwnnn"},  // 5
    {"nnnwwnn"}, {"nnwwnnn"}, {"wnnnwnw"}, {"wnwnnnw"}, {"wnwnwnn"},  // 10
    {"nnwnwnw"}, {"nnwwnwn"}, {"nwnwnnw"}, {"nnnwnww"}, {"nnnwwwn"},  // 15
};

bool IsStartOrStop(char c) {
    return InRange(ToUpper(c), 'A', 'D');
}

uint8_t ValueOf(char startOrStop) {
    return uint8_t(kCharacters.find(ToUpper(startOrStop)));
}

// Removes the start character from the data. Without one, the symbol starts with A.
uint8_t TakeStart(std::string_view& data) {
    if (data.empty() || !IsStartOrStop(data.front())) return ValueOf('A');
    const uint8_t start = ValueOf(data.front());
    data.remove_prefix(1);
    return start;
}

// Removes the stop character from the data. Without one, the symbol stops as it started.
uint8_t TakeStop(std::string_view& data, uint8_t start) {
    if (data.empty() || !IsStartOrStop(data.back())) return start;
    const uint8_t stop = ValueOf(data.back());
    data.remove_suffix(1);
    return stop;
}

}  // namespace

Status EncodeNw7(const Request& request, ElementWriter& elements, HriText& text) {
    if (request.options.characterGap > kMaxCharacterGap) return Status::BadOption;
    // The length is checked before the start and stop letters are removed, so they count towards
    // it.
    if (const Status status = CheckLimits(request, 1); status != Status::Ok) return status;
    std::string_view data = request.data;
    const uint8_t start = TakeStart(data);
    // Must follow TakeStart: data of a lone "B" are then used up as the start, and the stop
    // repeats it.
    const uint8_t stop = TakeStop(data, start);

    Values values;
    values.push_back(start);
    if (!AppendValues(data, kDataCharacters, values)) return Status::BadData;
    // The sum covers start and stop too, and the stop is added by hand because it is not in
    // `values` yet. For "A12B" it is 16 + 1 + 2 + 17 = 36, which 12 brings up to 48, so the check
    // character is a colon. The result is at most 15, which is always a data character.
    if (request.options.checkDigits > 0) values.push_back(Complement(SumOf(values) + stop, 16));
    values.push_back(stop);

    // The text shows start, stop and any check character, with letters in upper case.
    for (const uint8_t value : values) text.push_back(kCharacters[value]);
    PutWithGaps(values, kPatterns, request.options.characterGap, elements);
    return Status::Ok;
}

}  // namespace glyphor::linear
