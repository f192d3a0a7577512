/*
 * Writes properties and checks their ranges, error numbers, replacement values and effects on one
 * another. ThrowError selects between two behaviours: at 1 a bad write raises an error and, in the
 * range tests, the old value stays, while at 0 the write succeeds and a fallback may take its
 * place. The later tests follow a bad level or unsuitable text on to the symbol, the status and
 * the pictures made from it.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "host/pictures.h"
#include "host/printer.h"
#include "support/reader.h"

namespace glyphor::test {
namespace {

using namespace std::string_literals;

// Control errors carry their number in the low word, so 1000 becomes 0x800A03E8. The sum is
// unsigned and needs the cast to the signed HRESULT.
HRESULT ErrorNumber(int number) {
    return HRESULT(0x800A0000 + number);
}

// Both bounds are inclusive. The fallback is what a bad write leaves when ThrowError is 0; it need
// not be the default, as QuietZone starts at 5 but falls back to 0, nor lie in the range, as
// PDF417Row accepts 3 to 90 but falls back to 0.
struct Rule {
    const char* property;
    int least;
    int most;
    int error;
    int fallback;
    const char* messageStart;
    // Written before the rule is tried, because some bounds depend on other properties: Divide1
    // ends at 16 at first but at 26 with CodeType 21. Rows without such a condition leave it out.
    Settings given = {};
};

TEST(Properties, TakeTheirRangeAndRefuseTheRest) {
    const Rule kRules[] = {
        {"CellPitch", 1, 32767, 1000, 1, "CellPitch >= 1"},
        {"ModelNo", 1, 4, 1001, 2, "ModelNo"},
        {"QuietZone", 0, 32767, 1003, 0, "QuietZone"},
        {"DivQZone", 0, 32767, 1003, 1, "QuietZone"},
        {"Rotate", 0, 3, 1004, 0, "Rotate"},
        {"Divide1", 1, 16, 1006, 1, "1 <= Divide"},
        {"Divide2", 1, 8, 1006, 1, "1 <= Divide", {{"CodeType", 15}}},
        {"Divide2", 1, 99, 1006, 1, "1 <= Divide", {{"CodeType", 16}}},
        {"Divide1", 1, 26, 1006, 1, "1 <= Divide", {{"CodeType", 21}}},
        {"Divide1", 1, 32767, 1006, 1, "1 <= Divide", {{"CodeType", 1}}},
        {"BarHeight", 1, 1000, 1009, 15, "1 <= BarHeight"},
        {"ChrDisplay", 0, 4, 1010, 1, "ChrDisplay"},
        {"ChkDigit", 0, 2, 1011, 1, "ChkDigit"},
        {"ChkDigit", 1, 1, 1011, 1, "ChkDigit", {{"CodeType", 10}}},
        {"ChkDigit", 0, 1, 1011, 1, "ChkDigit", {{"CodeType", 8}}},
        {"ChkDigit", 1, 2, 1011, 1, "ChkDigit", {{"CodeType", 13}}},
        {"CodeType", 0, 21, 1012, 0, "CodeType"},
        {"OptEANUPC", 0, 1, 1014, 0, "OptEANUPC"},
        {"OptITF", 0, 1, 1015, 0, "OptITF"},
        {"OptSTF", 0, 1, 1016, 0, "OptSTF"},
        {"OptCODE128", 0, 3, 1017, 0, "OptCODE128"},
        {"OptPLESSEY", 0, 2, 1018, 0, "OptPLESEEY"},
        {"QRversion", 0, 40, 1019, 0, "QRversion"},
        {"QRversion", 0, 14, 1019, 0, "QRversion", {{"ModelNo", 1}}},
        {"QRversion", 0, 4, 1019, 0, "QRversion", {{"ModelNo", 3}}},
        {"QRversion", 0, 61, 1019, 0, "QRversion", {{"CodeType", 20}, {"TezraModel", 3}}},
        {"QRversion", 0, 15, 1019, 0, "QRversion", {{"CodeType", 20}, {"TezraModel", 4}}},
        {"QRversion", 0, 24, 1019, 0, "QRversion", {{"CodeType", 17}}},
        {"QRversion", 0, 6, 1019, 0, "QRversion", {{"CodeType", 17}, {"DmxModel", 2}}},
        {"PDF417Ecc", 0, 9, 1020, 0, "PDF417Ecc"},
        {"PDF417Colum", 0, 30, 1021, 0, "PDF417Colum"},
        {"PDF417Row", 3, 90, 1022, 0, "PDF417Row"},
        {"PDF417XYratio", 1, 10, 1023, 4, "PDF417XYratio"},
        {"PDF417HWratio", 1, 7, 1024, 4, "PDF417HWratio"},
        {"MaxiCodeMode", 1, 4, 1025, 3, "MaxiCodeMode"},
        {"PDF417Model", 1, 3, 1026, 1, "PDF417Model"},
        {"DmxModel", 1, 4, 1027, 1, "DmxModel"},
        {"BarChrGap", 1, 10, 1028, 1, "1<= Barcode"},
        {"DivDraw", 0, 2, 1029, 0, "Divide Drawing"},
        {"RssExpColum", 2, 20, 1030, 4, "GS1 Databar(RSS) Expanded"},
        {"RssModel", 1, 7, 1031, 1, "GS1 Databar(RSS) Model"},
        {"RssHeight", 1, 100, 1032, 1, "GS1 Databar(RSS) Bar Height"},
        {"CompositeModel", 1, 25, 1033, 1, "GS1(EAN.UCC)"},
        {"TezraModel", 1, 4, 1034, 1, "Tezra Model"},
        {"AztecModel", 1, 3, 1035, 1, "Aztec Model"},
    };
    for (const auto& [property, least, most, error, fallback, messageStart, given] : kRules) {
        SCOPED_TRACE(property + " up to "s + std::to_string(most));
        // Each bound is paired with its neighbour outside the range. For Rotate that makes 0 with
        // -1 and 3 with 4.
        for (const auto& [good, bad] : {std::pair(least, least - 1), std::pair(most, most + 1)}) {
            const Control control(given);
            control.Set({{"ThrowError", 1}, {property, good}});
            // A bound of 32767 would need 32768 as the bad value, which no longer fits 16 bits, so
            // those rows only show that the bound itself is accepted.
            if (bad > INT16_MAX) continue;
            const CallError refusal = control.Refusal(property, bad);
            EXPECT_EQ(refusal.status, ErrorNumber(error));
            EXPECT_TRUE(refusal.description.starts_with(messageStart)) << refusal.description;
            EXPECT_EQ(control.Number(property), good);
            // The same bad value is written again with errors off, starting from the good one, so
            // the fallback must come from this write.
            control.Set({{"ThrowError", 0}, {property, bad}});
            EXPECT_EQ(control.Number(property), fallback);
        }
    }
    EXPECT_EQ(Control({{"ThrowError", 1}}).Refusal("BarHeight", 0).helpContext, 0x60000u + 114);
}

TEST(Properties, HaveRulesOfTheirOwn) {
    // These rules do not fit a plain range. CellAdjust must stay smaller in size than CellPitch,
    // so 10 at a pitch of 10 becomes 9 and -10 becomes -9. RssExpColum refuses the odd 5 inside
    // its range. NaN compares false with both bounds, so a check for "too small or too large"
    // alone would let it through. Divide2 at ModelNo 3 is an error, yet the value stays when
    // errors are off.
    const std::tuple<Settings, Setting, int, const char*> kCases[] = {
        {{{"CellPitch", 10}}, {"CellAdjust", 10}, 1002, "9"},
        {{{"CellPitch", 10}}, {"CellAdjust", -10}, 1002, "-9"},
        {{{"ModelNo", 3}}, {"Divide2", 2}, 1007, "2"},
        {{{"CellUnit", 600}}, {"CellUnit", -3}, 1008, "2540"},
        {{{"CodeType", 19}}, {"ChkDigit", 1}, 1011, "1"},
        {{{"NwRatio", 3.0}}, {"NwRatio", 3.1}, 1013, "2.5"},
        {{{"NwRatio", 2.0}}, {"NwRatio", std::nan("")}, 1013, "2.5"},
        {{{"RssExpColum", 6}}, {"RssExpColum", 5}, 1030, "4"},
        {{}, {"EccLevel", 4}, 1005, "1"},
        {{{"CodeType", 20}, {"EccLevel", 4}}, {"EccLevel", 5}, 1005, "1"},
    };
    for (const auto& [given, write, error, fallback] : kCases) {
        const Control control(given);
        control.Set("ThrowError", 1);
        EXPECT_EQ(control.Refusal(write.name, write.value).status, ErrorNumber(error)) << write.name;
        control.Set({{"ThrowError", 0}, write});
        EXPECT_EQ(control.Text(write.name), fallback) << write.name;
    }
}

TEST(Properties, ChangeEachOther) {
    // A CellUnit of -1 or -2 takes the printer's resolution, or 2540 where there is no printer.
    const int printerUnit = HasPrinter() ? kPrinterDpi : 2540;
    // Writes are applied from left to right. Changing CellUnit from 2540 to 600 turns a pitch of
    // 50 into 11.8, rounded to 12, and an adjustment of -7 into -2, but leaves FontSize alone.
    // Rounding may take the pitch to 0, below what a direct write accepts, and going from 1 to
    // 2540 stops at the 16-bit limits. DspStrWidth reads as at least the symbol's width, 21 cells
    // of 50. A wide string given to InputDataB is taken as its four UTF-16 bytes, so InputData
    // ends at the first zero while Value has them all.
    const std::pair<Settings, Settings> kCases[] = {
        {{{"CellAdjust", -7}, {"CellUnit", 600}}, {{"CellPitch", 12}, {"CellAdjust", -2}, {"FontSize", 388}}},
        {{{"CellPitch", 1}, {"CellUnit", 600}}, {{"CellPitch", 0}}},
        {{{"CellUnit", 1}, {"CellPitch", 100}, {"CellAdjust", -99}, {"CellUnit", 0}},
         {{"CellUnit", 2540}, {"CellPitch", 32767}, {"CellAdjust", -32768}}},
        {{{"CellUnit", 96}, {"CellUnit", -1}}, {{"CellUnit", printerUnit}}},
        {{{"CellUnit", 96}, {"CellUnit", -2}}, {{"CellUnit", printerUnit}}},
        {{{"Divide1", 5}}, {{"Divide2", 5}}},
        {{{"Divide1", 5}, {"Divide2", 3}}, {{"Divide1", 3}}},
        {{{"CodeType", 18}}, {{"ChkDigit", 1}, {"RssHeight", 33}}},
        {{{"CodeType", 18}, {"CompositeModel", 15}}, {{"RssHeight", 70}}},
        {{{"CompositeModel", 23}, {"CodeType", 18}}, {{"RssHeight", 50}}},
        {{{"CodeType", 19}, {"RssModel", 3}}, {{"RssHeight", 12}}},
        {{{"RssModel", 3}}, {{"RssHeight", 0}}},
        {{{"CodeType", 12}}, {{"ChkDigit", 0}}},
        {{{"DspStrWidth", 10}}, {{"DspStrWidth", 21 * 50}}},
        {{{"DspStrWidth", 2000}, {"DspStrSrc", 3}}, {{"DspStrWidth", 2000}, {"DspStrSrc", 1}}},
        {{{"Dsp2dStr", 5}, {"Mirror", -1}, {"AutoRedraw", 7}}, {{"Dsp2dStr", 1}, {"Mirror", 1}, {"AutoRedraw", 7}}},
        {{{"MakeStatus", 1}, {"NumCell", 5}, {"MbcsID", 0}}, {{"MakeStatus", 0}, {"NumCell", 21}, {"MbcsID", 0}}},
        {{{"ForeBColor", int(0x80000000 | COLOR_BTNFACE)}}, {{"ForeBColor", int(GetSysColor(COLOR_BTNFACE))}}},
        {{{"InputData", "AB\0CD"s}}, {{"Value", "AB"}, {"Bend", 2}}},
        {{{"InputDataB", L"AB"}}, {{"TextOrBinary", 1}, {"Bend", 4}, {"InputData", "A"}, {"Value", "A\0B\0"s}}},
        {{{"InputDataB", L"AB"}, {"InputDataA", Value::Packed("odd")}}, {{"TextOrBinary", 0}, {"Value", "odd"}}},
        {{{"FontName", std::string(40, 'F')}}, {{"FontName", std::string(40, 'F')}}},
    };
    for (const auto& [writes, expected] : kCases) {
        const Control control(writes);
        for (const auto& [name, value] : expected) {
            // Text() returns a string, so the expected value goes through the same BSTR
            // conversion, letting numbers and strings share one table.
            EXPECT_EQ(control.Text(name), Narrow(Variant::Converted(value.Get(), VT_BSTR).Text()))
                << name << " after " << writes.back().name;
        }
    }
}

TEST(Properties, TheLevelErrorLeavesNoSymbolOfEarlierData) {
    const Control control({{"ThrowError", 1}});
    // Unlike the range errors, this one keeps the refused value. Every later encoding then fails
    // with 1005, and the old symbol must go so that it cannot pass for the newer data.
    control.Refusal("EccLevel", 9);
    EXPECT_EQ(control.Refusal("InputData", "newer").status, ErrorNumber(1005));
    EXPECT_EQ(control.Number("EccLevel"), 9);
    EXPECT_EQ(control.Number("NumCell"), 0);
    EXPECT_THROW(FileBytes(control, kPng), CallError);
    EXPECT_EQ(ViewImage(control), Image(59, 59)) << "a paint does not fail";
    EXPECT_EQ(control.Status(), -9);
}

TEST(Properties, TextOutsideTheCodePageMakesNoSymbol) {
    // Neither text exists in the Western code page. A best-fit conversion would turn U+0151 into a
    // plain o and encode a wrong name without notice.
    for (const wchar_t* text : {L"\u65E5\u672C", L"Erd\u0151s"}) {
        const Control control({{"InputData", text}});
        // ThrowError is 0 here, so the picture comes back empty and only the status tells of the
        // failure.
        EXPECT_EQ(FileBytes(control, kPng), "");
        EXPECT_EQ(control.Status(), -2);
        // Valid text must bring the same control back to work. The expected bytes E9 and 80 are
        // the Western code page's é and euro sign.
        control.Set("InputData", L"caf\u00E9 \u20AC");
        EXPECT_EQ(Scan(FileImage(control), "QRCode"), "caf\xE9 \x80");
    }
}

TEST(JapaneseSystem, TakesKanjiInShiftJis) {
    // Writing 0 after 936 selects the system's code page, read back as 932 here.
    const Control control({{"MbcsID", 936}, {"MbcsID", 0}, {"InputData", std::wstring(8, L'\u65E5')}});
    EXPECT_EQ(control.Number("MbcsID"), 932);
    EXPECT_EQ(control.Get("InputData").Text(), std::wstring(8, L'\u65E5'));
    EXPECT_EQ(control.Number("NumCell"), 21) << "sixteen bytes fit version 1 only in kanji mode";
    // U+65E5 is 93 FA in Shift JIS, so the eight characters make 16 bytes and skipping 12 leaves
    // the last two characters.
    EXPECT_EQ(Scan(FileImage(control), "QRCode").substr(12), "\x93\xFA\x93\xFA");
}

}  // namespace
}  // namespace glyphor::test
