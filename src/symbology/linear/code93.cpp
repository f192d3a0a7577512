// Code 93 (AIM USS-93).

#include "symbology/linear/characters.h"

namespace glyphor::linear {
namespace {

constexpr std::string_view kShifts = "$%/+";  // written behind an at sign; their values follow the characters'
// The shifts take the values 43 to 46 and this one 47. Check characters are remainders modulo 47,
// so they can be shifts but never the start or stop.
constexpr uint8_t kStartStop = kAlphanumerics.size() + kShifts.size();
constexpr int kCheckModulus = 47;

constexpr Pattern<6> kPatterns[] = {
    {"131112"}, {"111213"}, {"111312"}, {"111411"}, {"121113"}, {"121212"}, {"121311"}, {"111114"},  // 0
    {"131211"}, {"141111"}, {"211113"}, {"211212"}, {"211311"}, {"221112"}, {"221211"}, {"231111"},  // 8
    {"112113"}, {"112212"}, {"112311"}, {"122112"}, {"132111"}, {"111123"}, {"111222"}, {"111321"},  // 16
    {"121122"}, {"131121"}, {"212112"}, {"212211"}, {"211122"}, {"211221"}, {"221121"}, {"222111"},  // 24
    {"112122"}, {"112221"}, {"122121"}, {"123111"}, {"121131"}, {"311112"}, {"311211"}, {"321111"},  // 32
    {"112131"}, {"113121"}, {"211131"}, {"121221"}, {"312111"}, {"311121"}, {"122211"}, {"111141"},  // 40
};
constexpr Pattern kTerminationBar = "1";

// An at sign at the very end is dropped.
bool AppendData(std::string_view data, Values& values) {
    for (size_t i = 0; i < data.size(); ++i) {
        if (data[i] != '@') {
            // Unlike Code 39, lower case is not folded here, so it is refused.
            if (!AppendValue(data[i], kAlphanumerics, values)) return false;
        } else if (++i < data.size()) {
            if (!AppendValue(data[i], kShifts, values)) return false;
            // AppendValue stored the index within kShifts, which is raised past the data
            // characters: "@+" gives 3 + 43 = 46.
            values.back() += kAlphanumerics.size();
        }
    }
    return true;
}

}  // namespace

Status EncodeCode93(const Request& request, ElementWriter& elements, HriText& text) {
    // At signs count towards this limit, although each pair makes one symbol character.
    if (request.data.size() > kMaxModuleLength) return Status::TooLong;
    Values values;
    if (!AppendData(request.data, values)) return Status::BadData;
    // C must be appended first, since K covers it as well. For "A1", C is 1 * 1 + 10 * 2 = 21, and
    // K is 21 * 1 + 1 * 2 + 10 * 3 = 53, so 6.
    AppendWeightedCheck(values, 20, kCheckModulus);  // C
    AppendWeightedCheck(values, 15, kCheckModulus);  // K

    // Shows the data as given, at signs included, without the check characters.
    text.append(request.data);
    elements.Put(kPatterns[kStartStop]);
    for (const uint8_t value : values) elements.Put(kPatterns[value]);
    elements.Put(kPatterns[kStartStop]);
    // Each pattern has six elements and so ends with a space, which this bar closes after the stop
    // character.
    elements.Put(kTerminationBar);
    return Status::Ok;
}

}  // namespace glyphor::linear
