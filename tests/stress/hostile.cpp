/*
 * Makes the values, data and damage that the stress tests hand to the control, all drawn from the
 * caller's generator so that a seed repeats them. Short and long extremes feed the hostile values,
 * and the long ones also supply the bytes that damage writes. The last two functions decide which
 * refusals are acceptable and put a value into words.
 */
#include "stress/hostile.h"

#include <gtest/gtest.h>

#include <cmath>

namespace glyphor::test {
namespace {

using namespace std::string_view_literals;

// Sets the type alone and supplies no content to go with it.
Variant OfType(VARTYPE type) {
    Variant value;
    value.vt = type;
    return value;
}

}  // namespace

int ExtremeShort(RandomData& random) {
    constexpr int kEdges[] = {INT16_MIN, -32'767, -256, -3,   -2,   -1,   10,     11,     16,
                              17,        40,      61,   90,   99,   100,  255,    256,    874,
                              936,       949,     950,  1000, 2540, 2541, 16'384, 32'766, INT16_MAX};
    // Of ten draws, one takes any short, two take 0 to 31, three take an edge and four take 0 to
    // 4. Small numbers lead because many would otherwise fall outside a narrow range.
    switch (random.Between(0, 9)) {
        case 0: return random.Between(INT16_MIN, INT16_MAX);
        case 1:
        case 2: return random.Between(0, 31);
        case 3:
        case 4:
        case 5: return random.Pick(kEdges);
        default: return random.Between(0, 4);
    }
}

int ExtremeLong(RandomData& random) {
    constexpr int kEdges[] = {INT32_MIN, -INT32_MAX, -(1 << 27), -65'536, 32'768, 65'535, 0x4'0000, 1 << 27, INT32_MAX};
    // Half of the draws are short extremes, so that the long edges do not crowd them out.
    return random.OneIn(2) ? random.Pick(kEdges) : ExtremeShort(random);
}

Value HostileValue(RandomData& random) {
    constexpr double kReals[] = {NAN, INFINITY, -INFINITY, 1e30, -1e30, 1e-40, 1.99, 2.5, 3.01};
    constexpr const wchar_t* kTexts[] = {L"", L"3", L"1e9", L"Arial", L"@Arial", L"\xD800", L"\x6F22\x5B57", L"\xF7FF"};
    constexpr VARTYPE kTypes[] = {VT_EMPTY, VT_NULL, VT_ERROR, VT_BSTR, VT_DISPATCH, VT_UNKNOWN, VT_ARRAY | VT_UI1};
    // Five kinds have one chance in 20 each, and the other 15 go to a short.
    switch (random.Between(0, 19)) {
        case 0: return ExtremeLong(random);
        case 1: return random.Pick(kReals);
        case 2: return random.Pick(kTexts);
        case 3: return OfType(random.Pick(kTypes));
        case 4: return HostileData(random);
        default: return ExtremeShort(random);
    }
}

std::string HostileData(RandomData& random) {
    constexpr int kLengths[] = {0, 1, 2, 3, 13, 31, 32, 120, 149, 150, 3'116, 7'089, 7'090, 40'637, 65'536, 650'146};
    // The zero byte needs the sv suffix, as a plain literal would end there. It is also split from
    // the 1, since "\01" would be a single character.
    constexpr std::string_view kAlphabets[] = {kDigits,
                                               "01\r",
                                               "\r\n",
                                               "@1",
                                               "@1ABCSD\\",
                                               "\0"
                                               "1"sv,
                                               "\x88\x9F",
                                               "A",
                                               ",1"};
    const int length = random.OneIn(2) ? random.Pick(kLengths) : random.Between(1, 30);
    return random.OneIn(4) ? random.EveryClass(length) : random.From(random.Pick(kAlphabets), length);
}

std::string Damaged(std::string bytes, RandomData& random) {
    // Stops early once a cut has left nothing, because there would be no place to draw.
    for (int wounds = random.Between(1, 6); wounds > 0 && !bytes.empty(); --wounds) {
        const size_t at = random.Between(0, int(bytes.size()) - 1);
        const int number = ExtremeLong(random);
        // One, two or four bytes, but no more than remain: at offset 8 of 10 bytes, a width of 4
        // becomes 2.
        const size_t width = std::min<size_t>(1 << random.Between(0, 2), bytes.size() - at);
        switch (random.Between(0, 19)) {
            case 0: bytes.resize(at); break;
            case 1: bytes.insert(at, random.Bytes(int(width))); break;
            // The low bytes of the number go first, so 256 writes a zero at width 1, and a zero
            // and a one at width 2. This happens 18 times in 20, while a cut and an insertion have
            // one chance each.
            default: bytes.replace(at, width, reinterpret_cast<const char*>(&number), width);
        }
    }
    return bytes;
}

void AllowRefusal(const std::function<void()>& work) {
    try {
        work();
    } catch (const CallError& error) {
        // These two are passed on, as is any exception that is not a CallError, such as a failed
        // expectation.
        if (error.status == E_OUTOFMEMORY || error.status == E_UNEXPECTED) throw;
    }
}

std::string Describe(const Value& value) {
    constexpr size_t kLongest = 160;
    const Variant& variant = value.Get();
    switch (variant.vt) {
        case VT_I2:
        case VT_I4: return std::to_string(NumberIn<int32_t>(variant));
        case VT_R4: return testing::PrintToString(variant.fltVal);
        case VT_BSTR: {
            const std::wstring_view text = variant.Text();
            // A text of 200 characters is shown as its first 160 and "... of 200", so the journal
            // still tells its length.
            const std::string rest = text.size() > kLongest ? "... of " + std::to_string(text.size()) : "";
            return testing::PrintToString(std::wstring(text.substr(0, kLongest))) + rest;
        }
        default: return "a variant of type " + std::to_string(variant.vt);
    }
}

}  // namespace glyphor::test
