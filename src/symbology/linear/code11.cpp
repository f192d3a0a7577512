// Code 11.

#include "symbology/linear/characters.h"

namespace glyphor::linear {
namespace {

constexpr std::string_view kCharacters = "0123456789-";
// One past the last data value, which is also the last entry of kPatterns.
constexpr uint8_t kStartStop = kCharacters.size();
constexpr int kCheckModulus = 11;

// A character with a single wide element has it three modules wide, whatever the ratio.
constexpr Pattern<5> kPatterns[] = {
    {"nnnn3"}, {"wnnnw"}, {"nwnnw"}, {"wwnnn"}, {"nnwnw"}, {"wnwnn"},  // 0
    {"nwwnn"}, {"nnnww"}, {"wnnwn"}, {"3nnnn"}, {"nn3nn"}, {"nnwwn"},  // 6
};

}  // namespace

Status EncodeCode11(const Request& request, ElementWriter& elements, HriText& text) {
    if (const Status status = CheckLimits(request, 1); status != Status::Ok) return status;
    Values values;
    if (!AppendValues(request.data, kCharacters, values)) return Status::BadData;
    // C is written whatever the option says, and K must come second because it covers C. For "12",
    // C is 2 * 1 + 1 * 2 = 4, and K is 4 + 2 * 2 + 1 * 3 = 11, so 0.
    AppendWeightedCheck(values, 10, kCheckModulus);                                      // C
    if (request.options.checkDigits > 0) AppendWeightedCheck(values, 9, kCheckModulus);  // K
    values.push_back(kStartStop);

    text.append(request.data);
    // Written apart from `values`, which keeps the start character out of the weighted sums.
    elements.Put(kPatterns[kStartStop]);
    PutWithGaps(values, kPatterns, 1, elements);
    return Status::Ok;
}

}  // namespace glyphor::linear
