// Code 39 (ISO/IEC 16388).

#include "symbology/linear/characters.h"

namespace glyphor::linear {
namespace {

// With 43 data characters this is 43, the last entry of kPatterns. The asterisk is not in
// kAlphanumerics, so one inside the data is refused.
constexpr uint8_t kStartStop = kAlphanumerics.size();  // written as an asterisk

constexpr Pattern<9> kPatterns[] = {
    {"nnnwwnwnn"}, {"wnnwnnnnw"}, {"nnwwnnnnw"}, {"wnwwnnnnn"}, {"nnnwwnnnw"}, {"wnnwwnnnn"},  // 0
    {"nnwwwnnnn"}, {"nnnwnnwnw"}, {"wnnwnnwnn"}, {"nnwwnnwnn"}, {"wnnnnwnnw"}, {"nnwnnwnnw"},  // 6
    {"wnwnnwnnn"}, {"nnnnwwnnw"}, {"wnnnwwnnn"}, {"nnwnwwnnn"}, {"nnnnnwwnw"}, {"wnnnnwwnn"},  // 12
    {"nnwnnwwnn"}, {"nnnnwwwnn"}, {"wnnnnnnww"}, {"nnwnnnnww"}, {"wnwnnnnwn"}, {"nnnnwnnww"},  // 18
    {"wnnnwnnwn"}, {"nnwnwnnwn"}, {"nnnnnnwww"}, {"wnnnnnwwn"}, {"nnwnnnwwn"}, {"nnnnwnwwn"},  // 24
    {"wwnnnnnnw"}, {"nwwnnnnnw"}, {"wwwnnnnnn"}, {"nwnnwnnnw"}, {"wwnnwnnnn"}, {"nwwnwnnnn"},  // 30
    {"nwnnnnwnw"}, {"wwnnnnwnn"}, {"nwwnnnwnn"}, {"nwnwnwnnn"}, {"nwnwnnnwn"}, {"nwnnnwnwn"},  // 36
    {"nnnwnwnwn"}, {"nwnnwnwnn"},                                                              // 42
};

}  // namespace

Status EncodeCode39(const Request& request, ElementWriter& elements, HriText& text) {
    const LinearOptions& options = request.options;
    if (!InRange(options.checkDigits, 0, 1) || options.characterGap > kMaxCharacterGap) return Status::BadOption;
    std::string_view data = request.data;
    if (data.starts_with('*')) data.remove_prefix(1);
    // Checked between the two removals, so a leading asterisk is not counted but a closing one is.
    // A lone asterisk is taken as the leading one and leaves empty data, which gives a symbol of
    // start and stop alone.
    if (data.size() > kMaxRatioLength) return Status::TooLong;
    if (data.ends_with('*')) data.remove_suffix(1);

    Values values;
    values.push_back(kStartStop);
    if (!AppendValues(data, kAlphanumerics, values)) return Status::BadData;
    // The sum of the data values modulo 43, taken before the stop is appended: "Z9" gives 35 + 9 =
    // 44, so the check character is 1. The subspan steps over the start character.
    if (options.checkDigits > 0) values.push_back(SumOf(std::span(values).subspan(1)) % kAlphanumerics.size());
    values.push_back(kStartStop);

    // The text shows the asterisks and any check character, and lower case appears as the upper
    // case that was encoded.
    for (const uint8_t value : values) text.push_back(value == kStartStop ? '*' : kAlphanumerics[value]);
    PutWithGaps(values, kPatterns, options.characterGap, elements);
    return Status::Ok;
}

}  // namespace glyphor::linear
