/*
 * Sends controls through a byte stream, a compound storage and a property bag, then compares what
 * the loaded copy reports with what the source held. A table of properties drives the full round
 * trip, while handwritten key sets stand for older or partial data and damaged streams for loads
 * that must fail. Each Through function takes a source and returns a new control loaded from it,
 * so that a test can loop over kStores.
 */
#include <gtest/gtest.h>

#include <numeric>

#include "host/pictures.h"
#include "host/stores.h"
#include "support/reader.h"

namespace glyphor::test {
namespace {

// Values are text because the tests compare Text(), so each must be spelled as the control prints
// it, such as 2.25. The changed value has to differ from the default, or a property lost in the
// store would go unnoticed.
struct Persisted {
    const char* property;
    const char* byDefault;
    const char* changed;
};

// The test writes the changed values in this order, and some writes alter other properties.
// CellUnit rescales CellPitch and CellAdjust, so it comes before them, and RssHeight comes after
// RssModel, which resets it. Divide2 is above Divide1 because a smaller one would pull Divide1
// down.
const Persisted kPersisted[] = {
    {"CellUnit", "2540", "600"},  {"Mirror", "0", "1"},        {"CellPitch", "50", "7"},
    {"CellAdjust", "0", "-2"},    {"ModelNo", "2", "4"},       {"AutoRedraw", "1", "0"},
    {"QuietZone", "5", "9"},      {"Rotate", "0", "3"},        {"EccLevel", "1", "2"},
    {"Divide1", "1", "2"},        {"Divide2", "1", "3"},       {"InputData", "QRCODE", "stored data"},
    {"ThrowError", "0", "1"},     {"ForeBColor", "0", "128"},  {"ForeWColor", "16777215", "65535"},
    {"GapAdjust", "0", "1"},      {"BarHeight", "15", "21"},   {"ChrDisplay", "1", "3"},
    {"ChkDigit", "0", "2"},       {"CodeType", "0", "17"},     {"NwRatio", "2.5", "2.25"},
    {"OptEANUPC", "0", "1"},      {"OptITF", "0", "1"},        {"OptSTF", "0", "1"},
    {"OptCODE128", "0", "3"},     {"OptPLESSEY", "0", "2"},    {"QRversion", "0", "5"},
    {"MaxiCodeMode", "1", "4"},   {"PDF417Model", "1", "2"},   {"DmxModel", "1", "2"},
    {"PDF417Ecc", "0", "6"},      {"PDF417Colum", "0", "11"},  {"PDF417Row", "0", "12"},
    {"PDF417XYratio", "4", "8"},  {"PDF417HWratio", "4", "7"}, {"BarChrGap", "1", "10"},
    {"DivDraw", "0", "2"},        {"DivQZone", "3", "13"},     {"CompositeModel", "1", "25"},
    {"RssModel", "1", "6"},       {"RssExpColum", "4", "14"},  {"RssHeight", "33", "44"},
    {"MbcsID", "932", "936"},     {"TezraCompress", "0", "1"}, {"AtMark", "0", "1"},
    {"TezraModel", "1", "3"},     {"AztecModel", "1", "2"},    {"FontName", "OCRB", "Arial"},
    {"FontSize", "388", "77"},    {"FontProperty", "0", "3"},  {"DspWideSel", "0", "1"},
    {"DspStrWidth", "0", "5000"}, {"DspStrSrc", "1", "2"},     {"DspPString", "", "own text"},
    {"Dsp2dStr", "0", "1"},       {"EscapeStr", "0", "1"},     {"BackColor", "16777215", "255"},
};

Control ThroughStream(const Control& source) {
    const Control copy;
    Require(LoadBytes(copy, SaveToBytes(source)), "Load");
    return copy;
}

Control ThroughStorage(const Control& source) {
    ComPtr<IStorage> storage;
    // With no name given, the docfile is a temporary one that disappears when the last reference
    // to the storage is released.
    Require(StgCreateDocfile(nullptr, STGM_READWRITE | STGM_SHARE_EXCLUSIVE | STGM_CREATE | STGM_DELETEONRELEASE, 0,
                             storage.GetAddressOf()),
            "StgCreateDocfile");
    Require(OleSave(source.As<IPersistStorage>().Get(), storage.Get(), TRUE), "OleSave");
    // OleSave does not make this call itself. It ends the save, after which the control may write
    // to its storage again and can count as unchanged, which the IsDirty check relies on.
    source.As<IPersistStorage>()->SaveCompleted(nullptr);
    const Control copy;
    Require(copy.As<IPersistStorage>()->Load(storage.Get()), "Load");
    return copy;
}

Control ThroughBag(const Control& source) {
    const Control copy;
    Require(copy.As<IPersistPropertyBag>()->Load(SaveToBag(source).Get(), nullptr), "Load");
    return copy;
}

constexpr Control (*kStores[])(const Control&) = {ThroughStream, ThroughStorage, ThroughBag};

TEST(Persistence, EveryPropertySurvivesEveryStore) {
    for (const auto through : kStores) {
        const Control source;
        for (const auto& row : kPersisted) EXPECT_EQ(source.Text(row.property), row.byDefault) << row.property;
        for (const auto& row : kPersisted) source.Set(row.property, row.changed);
        source.Font().Set({{"Name", "Liberation Mono"}, {"Italic", 1}});
        SIZEL extent{1234, 5678};
        source.As<IOleObject>()->SetExtent(DVASPECT_CONTENT, &extent);
        source.Get("Picture");  // a metafile picture, which not every system can save

        const Control copy = through(source);
        for (const auto& row : kPersisted) EXPECT_EQ(copy.Text(row.property), row.changed) << row.property;
        EXPECT_EQ(copy.Font().Text("Name"), "Liberation Mono");
        EXPECT_NE(copy.Font().Number("Italic"), 0);
        // The extent is cleared first, so 5678 can only come from the copy and not from the value
        // given to the source.
        copy.As<IOleObject>()->GetExtent(DVASPECT_CONTENT, &(extent = {}));
        EXPECT_EQ(extent.cy, 5678);
        EXPECT_EQ(copy.Number("NumCell"), 36) << "encoded on loading";
        for (const Control& control : {source, copy}) EXPECT_EQ(control.As<IPersistStorage>()->IsDirty(), S_FALSE);

        // InitNew on a control that is already loaded must bring back the defaults, not just fill
        // gaps.
        copy.As<IPersistStreamInit>()->InitNew();
        for (const auto& row : kPersisted) EXPECT_EQ(copy.Text(row.property), row.byDefault) << row.property;
    }
}

// The bytes run from 255 down to 0, followed by 0x81. Code that stops at a zero would lose that
// last byte, and in code page 932 it is a lead byte with nothing after it, so a detour through
// text would damage it.
void ExpectEveryByteSurvives() {
    std::string bytes(256, 0);
    std::iota(bytes.rbegin(), bytes.rend(), 0);
    bytes += "\x81";
    for (const auto through : kStores) {
        const Control copy = through(Control({{"InputDataB", Value::Packed(bytes)}, {"CellPitch", 4}}));
        EXPECT_EQ(copy.Number("TextOrBinary"), 1);
        EXPECT_EQ(Scan(FileImage(copy), "QRCode"), bytes);
    }
}

TEST(Persistence, KeepsBinaryData) {
    ExpectEveryByteSurvives();
}
TEST(JapaneseSystem, KeepsBinaryDataThatAreNoText) {
    ExpectEveryByteSurvives();
}

TEST(Persistence, LoadsOlderAndIncompleteSets) {
    // Value replaces InputData in the 0x40000 set but not in the 0x30000 set, which also ignores
    // its MbcsID. Unit acts as CellUnit and here scales the font size too: 388 * 600 / 2540 gives
    // 92. An unconvertible value falls back to the default, whereas Rotate keeps 77 although it is
    // out of range.
    const std::tuple<Settings, const char*, const char*> kCases[] = {
        {{{"_Version", 0x30000}, {"MbcsID", 936}}, "MbcsID", "932"},
        {{{"_Version", 0x30000}, {"InputData", "ABC"}, {"Value", "XYZ"}}, "InputData", "ABC"},
        {{{"_Version", 0x40000}, {"InputData", "ABC"}, {"Value", "XYZ"}}, "InputData", "XYZ"},
        {{{"InputData", "ABC"}}, "InputData", "ABC"},
        {{{"Unit", 0}}, "CellUnit", "2540"},
        {{{"Unit", "600"}}, "FontSize", "92"},
        {{{"EsacpeStr", 1}}, "EscapeStr", "1"},
        {{{"CellPitch", "wide"}}, "CellPitch", "50"},
        {{{"Rotate", 77}}, "Rotate", "77"},
        {{{"CodeType", 99}}, "MakeStatus", "-4"},
        {{{"MakeStatus", -1}}, "MakeStatus", "0"},
        {{{"ThrowError", 1}, {"EccLevel", 9}}, "MakeStatus", "-9"},
    };
    for (const auto& [keys, property, expected] : kCases) {
        // These values differ from the defaults, so a load that left old state in place would
        // show: the CellPitch "wide" must give 50, not 3.
        const Control control({{"MbcsID", 950}, {"CellPitch", 3}});
        ASSERT_EQ(LoadKeys(control, keys), S_OK) << property;
        EXPECT_EQ(control.Text(property), expected) << property;
        // A second trip shows that the result is also what gets saved.
        EXPECT_EQ(ThroughStream(control).Text(property), expected) << property;
    }
}

TEST(Persistence, ADamagedStreamFailsAndLeavesAUsableControl) {
    const std::string saved = SaveToBytes(Control(Settings{{"InputData", "stored"}}));
    const std::string values = ValuesIn(saved);
    // One control takes all the failed loads, so anything they left behind would add up until the
    // final scan, which expects the default data and not "stored".
    const Control control;
    for (size_t at = 0; at < saved.size(); ++at) {
        std::string changed = saved;
        changed[at] ^= 0x40;
        // Each position is tried with one flipped bit, with the stream cut off there, and with the
        // values cut short but sealed again. The modulo keeps that last cut shorter than the whole
        // values.
        for (const std::string& damaged :
             {changed, saved.substr(0, at), Sealed(values.substr(0, at % values.size()))}) {
            ASSERT_TRUE(FAILED(LoadBytes(control, damaged))) << at;
        }
    }
    EXPECT_EQ(Scan(FileImage(control), "QRCode"), "QRCODE");
}

}  // namespace
}  // namespace glyphor::test
