// Code 128 (ISO/IEC 15417) and its GS1 form, EAN-128.

#include "symbology/common/gs1_text.h"
#include "symbology/linear/characters.h"
#include "symbology/linear/code128_patterns.h"

namespace glyphor::linear {
namespace {

enum class CodeSet { A, B, C };

constexpr int kDelete = 95;  // US in set A
constexpr int kFnc3 = 96;
constexpr int kFnc2 = 97;
constexpr int kShift = 98;
constexpr int kCodeA = 101;  // Code B and Code C count down from it
constexpr int kFnc1 = 102;
constexpr int kStartA = 103;  // Start B and Start C count up from it
constexpr int kCheckModulus = 103;

// The runs of digits for which the automatic choice takes set C.
constexpr size_t kDigitsToStartInC = 4;
constexpr size_t kDigitsToSwitchToC = 6;

// Within its own set A or B, this value means FNC4.
constexpr int LatchValue(CodeSet set) {
    return kCodeA - int(set);
}

constexpr int CharacterValue(char c) {
    return c - ' ';
}

bool IsEan128(LinearEncoderId id) {
    return id >= LinearEncoderId::Ean128A;
}

bool IsAutomatic(LinearEncoderId id) {
    return id == LinearEncoderId::Code128Auto || id == LinearEncoderId::Ean128Auto;
}

// Where the data end: an at sign that nothing follows is not encoded.
bool IsEndOfData(std::string_view rest) {
    return rest.empty() || rest == "@";
}

CodeSet FirstSetOf(const Request& request) {
    if (IsAutomatic(request.id)) return StartsWithDigits(request.data, kDigitsToStartInC) ? CodeSet::C : CodeSet::B;
    return CodeSet(int(request.id) - int(IsEan128(request.id) ? LinearEncoderId::Ean128A : LinearEncoderId::Code128A));
}

// One walk over the data, which writes their symbol characters and their text.
class Code128Writer {
public:
    Code128Writer(const Request& request, ElementWriter& elements, HriText& text);

    // Both give false for what cannot be encoded.
    [[nodiscard]] bool PutData();
    [[nodiscard]] bool PutLinkage(Ean128Linkage linkage);

    void PutCheckAndStop();

private:
    // The set in which whatever is written next starts, a Shift aside.
    CodeSet GetCode128StartSet() const { return set_; }
    CodeSet SetOfNextCharacter() const;
    bool WantsSetC() const;

    bool PutEscape(char letter);
    bool PutLatch(CodeSet set);
    bool PutShift();
    void PutFnc4();
    void PutDigitPair();
    bool PutCharacter();
    void PutDataValue(int value);
    void PutInSetAOrB(int value);
    void LeaveSetC();
    void SwitchTo(CodeSet set);
    void PutValue(int value);

    // Both deal with the first character of `rest`.
    void LookUpIdentifier(std::string_view rest) {
        if (isEan128_) text_.LookUpIdentifier(rest);
    }
    void Show(std::string_view rest) {
        LookUpIdentifier(rest);
        text_.PutHriChar(rest[0]);
    }

    std::string_view rest_;
    const bool isEan128_;
    const bool isAutomatic_;
    ElementWriter& elements_;
    Gs1TextBuilder text_;
    CodeSet set_;
    bool afterShift_ = false;
    bool afterSingleFnc4_ = false;  // it waits for a data character, while a second one latches
    int checksum_;
    int position_ = 0;
};

Code128Writer::Code128Writer(const Request& request, ElementWriter& elements, HriText& text)
    : rest_(request.data),
      isEan128_(IsEan128(request.id)),
      isAutomatic_(IsAutomatic(request.id)),
      elements_(elements),
      text_(text),
      set_(FirstSetOf(request)),
      checksum_(kStartA + int(set_)) {
    elements_.Put(kCode128Patterns[kStartA + int(set_)]);
    if (isEan128_) PutValue(kFnc1);
}

bool Code128Writer::PutData() {
    while (!IsEndOfData(rest_)) {
        if (rest_[0] == '@') {
            if (!PutEscape(rest_[1])) return false;
            rest_.remove_prefix(2);
        } else if (WantsSetC()) {
            PutDigitPair();
        } else if (!PutCharacter()) {
            return false;
        }
    }
    return true;
}

// The linkage flag is a change of set that nothing follows: one set onward for CC-A and CC-B, two for CC-C.
bool Code128Writer::PutLinkage(Ean128Linkage linkage) {
    if (linkage == Ean128Linkage::None || !isEan128_) return true;
    const int onward = linkage == Ean128Linkage::CcC ? 2 : 1;
    return PutLatch(CodeSet((int(GetCode128StartSet()) + onward) % 3));
}

void Code128Writer::PutCheckAndStop() {
    elements_.Put(kCode128Patterns[checksum_ % kCheckModulus]);
    elements_.Put(kCode128Stop);
}

CodeSet Code128Writer::SetOfNextCharacter() const {
    if (!afterShift_) return set_;
    return set_ == CodeSet::A ? CodeSet::B : CodeSet::A;
}

bool Code128Writer::WantsSetC() const {
    if (set_ == CodeSet::C) return StartsWithDigits(rest_, 2);
    // Shift and FNC4 are meant for the user's next character, not for a change of set in front of it.
    return isAutomatic_ && !afterShift_ && !afterSingleFnc4_ && StartsWithDigits(rest_, kDigitsToSwitchToC);
}

bool Code128Writer::PutEscape(char letter) {
    switch (letter) {
        case 'A': return PutLatch(CodeSet::A);
        case 'B': return PutLatch(CodeSet::B);
        case 'C': return PutLatch(CodeSet::C);
        case 'S': return PutShift();
        case '1':
            PutValue(kFnc1);
            text_.PutFnc1();
            return true;
        case '2': PutInSetAOrB(kFnc2); return true;
        case '3': PutInSetAOrB(kFnc3); return true;
        case '4': PutFnc4(); return true;
        case 'D': PutDataValue(kDelete); return true;
        case '\\': PutDataValue(CharacterValue('\\')); return true;
        case '@':
            // An escape begins no identifier: the one after it is looked up at the next character.
            text_.PutHriChar('@');
            PutDataValue(CharacterValue('@'));
            return true;
        default: return false;
    }
}

bool Code128Writer::PutLatch(CodeSet set) {
    if (afterShift_) return false;
    SwitchTo(set);
    return true;
}

// A Shift with no character behind it would leave readers nothing to scan, so it is left out.
bool Code128Writer::PutShift() {
    if (afterShift_) return false;
    if (IsEndOfData(rest_.substr(2))) return true;  // `rest_` still begins with the escape
    PutInSetAOrB(kShift);
    afterShift_ = true;
    return true;
}

void Code128Writer::PutFnc4() {
    LeaveSetC();
    PutValue(LatchValue(SetOfNextCharacter()));
    afterSingleFnc4_ = !afterSingleFnc4_;
}

void Code128Writer::PutDigitPair() {
    SwitchTo(CodeSet::C);
    Show(rest_);
    Show(rest_.substr(1));
    PutValue(NumberOf(TakeFront(rest_, 2)));
}

// In set A the values of lower case belong to the control characters, which is how users write those.
bool Code128Writer::PutCharacter() {
    const char c = rest_[0];
    if (!InRange(c, ' ', 0x7F)) return false;
    const bool isControl = SetOfNextCharacter() == CodeSet::A && c >= '`';
    LookUpIdentifier(rest_);
    if (!isControl) text_.PutHriChar(c);
    PutDataValue(CharacterValue(c));
    rest_.remove_prefix(1);
    return true;
}

void Code128Writer::PutDataValue(int value) {
    PutInSetAOrB(value);
    afterSingleFnc4_ = false;
}

void Code128Writer::PutInSetAOrB(int value) {
    LeaveSetC();
    PutValue(value);
}

void Code128Writer::LeaveSetC() {
    if (set_ == CodeSet::C) SwitchTo(CodeSet::B);
}

void Code128Writer::SwitchTo(CodeSet set) {
    if (set != set_) PutValue(LatchValue(set));
    set_ = set;
}

void Code128Writer::PutValue(int value) {
    elements_.Put(kCode128Patterns[value]);
    checksum_ += value * ++position_;
    afterShift_ = false;
}

}  // namespace

Status EncodeCode128(const Request& request, ElementWriter& elements, HriText& text) {
    if (request.data.size() > kMaxModuleLength) return Status::TooLong;
    Code128Writer writer(request, elements, text);
    if (!writer.PutData() || !writer.PutLinkage(request.options.linkage)) return Status::BadData;
    writer.PutCheckAndStop();
    return Status::Ok;
}

}  // namespace glyphor::linear
