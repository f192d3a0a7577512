#include <charconv>

#include "control/glyphor_ctrl.h"
#include "symbology/common/double_byte.h"

namespace glyphor {
namespace {

std::optional<char> HexadecimalByte(std::string_view digits) {
    uint8_t byte = 0;
    const char* end = std::from_chars(digits.begin(), digits.end(), byte, 16).ptr;
    return digits.size() == 2 && end == digits.end() ? std::optional(char(byte)) : std::nullopt;
}

// A backslash and two hexadecimal digits are that byte; before any other character the backslash is dropped.
// The second byte of a double-byte character may look like a backslash, and is none.
void ResolveEscapes(std::string_view text, int codePage, std::string& out) {
    out.clear();
    while (!text.empty()) {
        if (text.size() > 1 && text[0] == '\\') {
            text.remove_prefix(1);
            if (const std::optional<char> byte = HexadecimalByte(text.substr(0, 2))) {
                out += *byte;
                text.remove_prefix(2);
                continue;
            }
        }
        const size_t bytes = IsDoubleByteAt(codePage, text, 0) ? 2 : 1;
        out += text.substr(0, bytes);
        text.remove_prefix(bytes);
    }
}

}  // namespace

// The size word is cleared first: whatever happens, no symbol of earlier data is left to be printed.
SymbolSizeWord CGlyphorCtrl::Encode() {
    SizeWord = {};
    LastStatus = RunAdapter();
    if (inputLost_) LastStatus = Status::BadData;
    if (LastStatus != Status::Ok) SizeWord = {};
    return SizeWord;
}

// An adapter sets the size word if it makes a symbol. Empty data make none, and are no failure.
Status CGlyphorCtrl::RunAdapter() {
    switch (CodeType) {
        case kQrCode: return EncodeQr();
        case kMaxiCode: return EncodeMaxiCode();
        case kPdf417: return EncodePdf417();
        case kDataMatrix: return EncodeDataMatrix();
        case kComposite: return EncodeComposite();
        case kDataBar: return EncodeDataBar();
        case kTezra: return EncodeTezra();
        default: return EncodeLinear();
    }
}

bool CGlyphorCtrl::EnsureSymbol() {
    return SizeWord || Encode();
}

// For painting, saving and loading, which no script is there to take the error from.
void CGlyphorCtrl::IgnoringEccError(const std::function<void()>& work) {
    try {
        work();
    } catch (const COleException& error) {
        if (error.descriptionId != Error::EccLevel.messageId) throw;
    }
}

std::string_view CGlyphorCtrl::GetEncodeInput() {
    if (!EscapeStr) return InputData;
    ResolveEscapes(InputData, MbcsID, InputCopy);
    return InputCopy;
}

}  // namespace glyphor
