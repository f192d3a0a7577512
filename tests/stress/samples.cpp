/*
 * Makes random data that suit the control's present code type and model, and loads them.
 * SuitableData reads those settings to pick a generator, so they must be set first; ShowSample
 * sets the code type and then tries data until the control accepts some. The models are divided up
 * as in meaning.cpp. Chance comes from the caller's RandomData, so the order of the draws decides
 * which samples a run gets.
 */
#include "stress/samples.h"

#include "support/element_strings.h"
#include "support/tezra_data.h"

namespace glyphor::test {
namespace {

constexpr std::string_view kCode39Characters = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ-. $/+%";

std::string AnyText(RandomData& random) {
    // About one text in twelve may be up to 1,500 long; the others are split evenly between limits
    // of 80 and 12.
    const int length = random.Between(1, random.OneIn(12) ? 1'500 : random.OneIn(2) ? 80 : 12);
    switch (random.Between(0, 4)) {
        case 0: return random.Digits(length);
        case 1: return random.MixedText(length);
        // Signs, digits and high bytes are mixed to give whole and broken escapes beside
        // double-byte characters.
        case 2: return random.From("\\\\@@1255cCA\x81\xB0\xA1", length);
        case 3: return AwkwardTezraData(random, 1 + length / 12);
        default: return random.EveryClass(length);
    }
}

std::string MaxiCodeData(int mode, RandomData& random) {
    const std::string message = AnyText(random).substr(0, 50);
    // The setting is one below the mode that MaxiCodeMeaning works with: setting 1 has a numeric
    // postal code, setting 2 one of six capitals.
    if (mode > 2) return message;
    std::string fields = mode == 1 ? random.Digits(random.Between(1, 9)) : random.From(kUpperCase, 6);
    fields += ',' + random.Digits(3);
    return fields + ',' + random.Digits(3) + ',' + message;
}

std::string DataBarData(int model, RandomData& random) {
    return model <= 5 ? RandomGtin(random, 1).data : RandomExpandedData(random).data;
}

std::string RetailData(int codeType, RandomData& random) {
    constexpr int kLengths[] = {12, 7, 11, 6};
    return random.Digits(kLengths[codeType - kEan13]);
}

std::string CompositeData(int model, RandomData& random) {
    const std::string linear = model <= 14   ? DataBarData((model + 1) / 2, random)
                               : model <= 22 ? RetailData(kEan13 + (model - 15) / 2, random)
                                             : RandomElementStrings(random, 30).data;
    return linear + "\r\n" + RandomElementStrings(random, 16).data;
}

}  // namespace

std::string SuitableData(const Control& control, RandomData& random) {
    const int length = random.Between(4, 20);
    switch (const int codeType = control.Number("CodeType")) {
        case kEan13:
        case kEan8:
        case kUpcA:
        case kUpcE: {
            // The remainder gives add-ons of 0 to 5 digits, so lengths that have to be filled up
            // to 2 or 5 occur too.
            const std::string addOn = random.Digits(control.Number("OptEANUPC") == 1 ? length % 6 : 0);
            return RetailData(codeType, random) + addOn;
        }
        case kCodabar: return random.From("0123456789-$:/.+", length);
        case kItf:
        case kStf:
        case kMsi:
        case kCode11:
        case kPlessey: return random.Digits(length);
        case kCode39:
        case kCode93: return random.From(kCode39Characters, length);
        case kCode128: return random.MixedText(length);
        case kEan128: return RandomElementStrings(random, 40).data;
        case kMaxiCode: return MaxiCodeData(control.Number("MaxiCodeMode"), random);
        case kComposite: return CompositeData(control.Number("CompositeModel"), random);
        case kDataBar: return DataBarData(control.Number("RssModel"), random);
        default: return AnyText(random);
    }
}

void ShowSample(const Control& control, int codeType, RandomData& random) {
    control.Set({{"CellUnit", 96}, {"CellPitch", 1}, {"FontSize", 12}, {"CodeType", codeType}});
    control.Set("ChrDisplay", random.Between(kProportionalText, kUserFontText));
    control.Set("Rotate", random.Between(0, 3));
    // Data can fail to fit, so new ones are drawn until the status is 0. With settings that no
    // data suit, this would not end.
    do {
        control.Set("InputDataA", Value::Packed(SuitableData(control, random).substr(0, 100)));
    } while (control.Status() != 0);
}

}  // namespace glyphor::test
