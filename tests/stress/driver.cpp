/*
 * Plays a random host against one control. Each step draws an act from the seeded generator, at
 * times paints the window or asks for an output, and ends in a judgement of the symbol that the
 * control then holds. Acts are noted in the journal before they run, so its last entry names the
 * one under way when something breaks. A refused call is mostly let pass, while a broken promise
 * is thrown out of the step. Symbols that read back as their settings say are counted in a tally
 * that the caller owns and may share between drivers.
 */
#include "stress/driver.h"

#include <gtest/gtest.h>

#include "host/stores.h"
#include "stress/hostile.h"
#include "stress/meaning.h"
#include "stress/read_back.h"
#include "stress/samples.h"
#include "symbology/common/status.h"

namespace glyphor::test {
namespace {

void Expect(bool holds, const std::string& complaint) {
    if (!holds) throw std::logic_error(complaint);
}

// From the type library, so that none is forgotten.
std::vector<std::string> PropertiesOf(const Control& control, INVOKEKIND kind) {
    // A property that can be read and written has a description for each, so the filter on the
    // kind lists it once. GetFuncDesc fails past the last index, and that ends the loop. Name and
    // description belong to the caller and are freed on each turn.
    ComPtr<ITypeInfo> type;
    Require(control->GetTypeInfo(0, 0, type.GetAddressOf()), "GetTypeInfo");
    std::vector<std::string> names;
    FUNCDESC* function = nullptr;
    for (UINT index = 0; SUCCEEDED(type->GetFuncDesc(index, &function)); ++index) {
        BSTR name = nullptr;
        Require(type->GetDocumentation(function->memid, &name, nullptr, nullptr, nullptr), "GetDocumentation");
        if (function->invkind == kind) names.push_back(Narrow(name));
        SysFreeString(name);
        type->ReleaseFuncDesc(function);
    }
    return names;
}

// What the control says of its symbol without encoding it again.
std::string Summary(const Control& control) {
    return control.Text("NumCell") + " x " + control.Text("NumRow");
}

}  // namespace

Driver::Driver(uint32_t seed, Container& container, Tally& tally)
    : journal_("Seed " + std::to_string(seed)), random_(seed), container_(container), tally_(tally) {
    container_.Embed(control_);
}

Driver::~Driver() {
    // The members still exist while this body runs, so the control leaves the container before it
    // is destroyed. The container has to outlive the driver.
    container_.Dismiss(control_);
}

void Driver::Step() {
    // Both bounds can be drawn, so each number has one chance in 16. ChooseSymbology has three of
    // them and the default five, 11 to 15.
    switch (random_.Between(0, 15)) {
        case 0: LoadHostileBag(); break;
        // A damaged stream should fail its check, so three times in four the damage is sealed in
        // and the values themselves are put to the test.
        case 1: random_.OneIn(4) ? LoadDamagedStream() : LoadResealedStream(); break;
        case 2: random_.OneIn(2) ? Resize() : ReadEveryProperty(); break;
        case 3: WriteData(HostileData(random_)); break;
        case 4: WriteData(Damaged(DataOf(control_), random_)); break;
        case 5: WriteData(SuitableData(control_, random_)); break;
        // The upper bound is one more than ChooseSymbology ever picks, so a code type just past
        // the end gets its turn too.
        case 6: Write("CodeType", random_.Between(0, kCodeTypeCount)); break;
        case 7: WriteExtremeSizes(); break;
        case 8:
        case 9:
        case 10: ChooseSymbology(); break;
        default:
            for (int writes = random_.Between(1, 6); writes > 0; --writes) WriteAnyProperty();
    }
    if (random_.OneIn(8)) Paint();
    if (random_.OneIn(2)) TakeOutput();
    Judge();
}

void Driver::Attempt(const std::string& step, const std::function<void()>& work) {
    // Noted first, since work that crashes or hangs would leave no chance to do so afterwards.
    journal_.Note(step);
    AllowRefusal(work);
}

void Driver::Write(const std::string& name, const Value& value) {
    Attempt(name + " = " + Describe(value), [&] { control_.Set(name, value); });
}

void Driver::WriteData(const std::string& data) {
    const std::string name = random_.OneIn(4) ? "InputDataB" : "InputDataA";
    Attempt(name + " = the bytes of " + Describe(data), [&] { control_.Set(name, Value::Packed(data)); });
    // This stands outside the attempt. Data that were refused therefore fail here as well, unless
    // the control already held the same bytes.
    Expect(DataOf(control_) == data, "the data are not those written");
}

// Extreme values alone would seldom leave a symbol to draw and to judge.
void Driver::ChooseSymbology() {
    const struct {
        const char* name;
        int least, most;
    } kOptions[] = {
        {"ModelNo", 1, 4},     {"TezraModel", 1, 4}, {"DmxModel", 1, 4},        {"MaxiCodeMode", 1, 4},
        {"PDF417Model", 1, 3}, {"RssModel", 1, 7},   {"CompositeModel", 1, 25}, {"OptCODE128", 0, 3},
        {"Divide2", 1, 4},     {"Divide1", 1, 2},    {"DivDraw", 0, 2},         {"QRversion", 0, 0},
        {"AtMark", 0, 1},      {"EscapeStr", 0, 1},  {"ChrDisplay", 1, 3},      {"ChkDigit", 0, 1},
    };
    // One time in four the choice is between these two code types alone, which gives them more
    // turns than an even draw would.
    const bool matrix = random_.OneIn(4);
    Write("CodeType", matrix ? random_.Pick(std::array{kQrCode, kTezra}) : random_.Between(0, kCodeTypeCount - 1));
    for (const auto& [name, least, most] : kOptions) {
        // An option that is passed over keeps whatever an earlier step left in it, so odd values
        // can linger into this symbol.
        if (random_.OneIn(4)) Write(name, random_.Between(least, most));
    }
    // The data come last because SuitableData looks at the control, whose code type and options
    // must be settled by then.
    WriteData(SuitableData(control_, random_));
}

void Driver::WriteAnyProperty() {
    // Read once, from the control of the first driver to come here, and used for all later ones.
    static const std::vector<std::string> kNames = PropertiesOf(control_, INVOKE_PROPERTYPUT);
    const std::string name = random_.Pick(kNames);
    Write(name, HostileValue(random_));
}

// These multiply each other, and chance alone would seldom have several at their limits.
void Driver::WriteExtremeSizes() {
    constexpr int kSizes[] = {1, 1, 2, 8, 100, 1'000, 2'540, INT16_MAX - 1, INT16_MAX, -INT16_MAX};
    for (const char* name : {"CellUnit", "CellPitch", "CellAdjust", "QuietZone", "DivQZone", "BarHeight", "RssHeight",
                             "FontSize", "DspWideSel", "DspStrWidth"}) {
        // Each size has an even chance, so about five of the ten change at once and the others
        // keep their values.
        if (random_.OneIn(2)) Write(name, random_.Pick(kSizes));
    }
}

void Driver::ReadEveryProperty() {
    static const std::vector<std::string> kNames = PropertiesOf(control_, INVOKE_PROPERTYGET);
    Write("MakeStatus", 0);
    journal_.Note("read every property");
    // Each read has its own AllowRefusal, so one refused property does not keep the rest from
    // being read.
    for (const std::string& name : kNames) AllowRefusal([&] { control_.Get(name); });
}

void Driver::LoadHostileBag() {
    journal_.Note("save to a bag");
    const ComPtr<PropertyBag> bag = SaveToBag(control_);
    // A rarity of 2 changes about half of the values and 24 about one in 24. Since 24 is listed
    // twice, half of the bags are changed only lightly.
    const int rarity = random_.Pick(std::array{2, 8, 24, 24});
    std::string changes;
    for (auto& [key, value] : bag->values) {
        if (!random_.OneIn(rarity)) continue;
        value = HostileValue(random_);
        changes += ", " + key + " = " + Describe(value);
    }
    journal_.Note("load that bag" + changes);
    // No refusal is allowed here: the control has to load the bag whatever values it finds in it.
    Require(control_.As<IPersistPropertyBag>()->Load(bag.Get(), nullptr), "Load");
}

void Driver::LoadDamagedStream() {
    journal_.Note("save to a stream, damage it and load it");
    const std::string sound = SaveToBytes(control_);
    const std::string damaged = Damaged(sound, random_);
    // Damage can happen to write the bytes that were there before, or leave the whole sound stream
    // in front of some extra bytes. Only then may the load succeed.
    Expect(FAILED(LoadBytes(control_, damaged)) || damaged.starts_with(sound), "the damage went unnoticed");
}

void Driver::LoadResealedStream() {
    journal_.Note("save to a stream");
    // The values are damaged without their seal, and Sealed then makes one that fits the damaged
    // bytes.
    const std::string values = Damaged(ValuesIn(SaveToBytes(control_)), random_);
    Attempt("damage it, seal it again and load it", [&] { Require(LoadBytes(control_, Sealed(values)), "Load"); });
}

void Driver::Resize() {
    // Braces fix the order of the two draws, cx before cy, so a seed gives the same extent each
    // time. The result of SetExtent is not looked at, as a refusal is no fault.
    SIZEL extent{ExtremeLong(random_), ExtremeLong(random_)};
    journal_.Note("SetExtent " + std::to_string(extent.cx) + ", " + std::to_string(extent.cy));
    control_.As<IOleObject>()->SetExtent(DVASPECT_CONTENT, &extent);
}

void Driver::Paint() {
    journal_.Note("paint the window");
    PaintWindow(control_, container_);
}

void Driver::TakeOutput() {
    const Output output = random_.Pick(EveryOutput());
    Placement at;
    if (random_.OneIn(4))
        at = {{ExtremeLong(random_), ExtremeLong(random_)}, {ExtremeLong(random_), ExtremeLong(random_)}};
    const std::string where = testing::PrintToString(std::tuple(at.corner.x, at.corner.y, at.size.cx, at.size.cy));
    Attempt("output " + output.name + ' ' + where, [&] {
        // Asked within the attempt, so the journal also names an output that was then passed over
        // as too costly.
        if (output.IsAffordable(control_)) output.take(control_, at);
    });
}

void Driver::Judge() {
    // Taken before ImageData is read. If that read changes the summary, the earlier one told of a
    // symbol that no longer matched the settings.
    const std::string summary = Summary(control_);
    // The status has to be read now, because reading ImageData may replace it.
    const bool interrupted = control_.Status() == int(Status::BadEccLevel);  // by an error that may now be off
    std::string symbol;
    // If the read is refused, the symbol stays empty and the judgement ends below without a
    // reading.
    Attempt("judge", [&] { symbol = control_.Text("ImageData"); });
    Expect(interrupted || Summary(control_) == summary, "a stale symbol of " + summary + " was left");
    Expect(symbol.empty() || control_.Status() == 0, "a symbol is left after a failure");
    if (symbol.empty()) return;

    const std::optional<std::string> meaning = MeaningOf(control_);
    if (!meaning || meaning->empty()) return;  // the reader reports no symbol that holds nothing
    // The exchange stores the new pair and returns the old one. Steps that leave symbol and
    // meaning as they were are thus neither read again nor counted twice.
    if (std::exchange(lastJudged_, symbol + *meaning) == symbol + *meaning) return;
    const std::string reading = ReadBack(control_);
    Expect(reading == *meaning, "code type " + control_.Text("CodeType") + " with " + Describe(DataOf(control_)) +
                                    "\nreads as " + Describe(reading) + "\ninstead of " + Describe(*meaning));
    // Reached only once the reading has matched, so the tally holds no symbol that was merely
    // drawn.
    ++tally_[control_.Number("CodeType")];
}

}  // namespace glyphor::test
