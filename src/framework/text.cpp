#include "framework/text.h"

#include <algorithm>

#include "framework/com.h"

// Last, because its macros clash with names in the C++ library.
#include <mbctype.h>

namespace glyphor {

std::wstring ToWide(std::string_view text) {
    std::wstring wide(text.size(), 0);
    wide.resize(MultiByteToWideChar(CP_THREAD_ACP, 0, text.data(), int(text.size()), wide.data(), int(wide.size())));
    return wide;
}

std::string ToAnsi(std::wstring_view text) {
    // Every ANSI code page begins with ASCII, and most data are no more than that.
    if (std::ranges::all_of(text, [](wchar_t c) { return c < 0x80; })) return {text.begin(), text.end()};

    const auto convert = [&](char* out, int room) {
        return WideCharToMultiByte(CP_THREAD_ACP, 0, text.data(), int(text.size()), out, room, nullptr, nullptr);
    };
    std::string narrow(convert(nullptr, 0), 0);
    convert(narrow.data(), int(narrow.size()));
    return narrow;
}

std::optional<std::string> ToAnsiExactly(std::wstring_view text) {
    std::string narrow = ToAnsi(text);
    const auto sameAscii = [](char a, wchar_t b) { return uint8_t(a) == b && b < 0x80; };
    if (std::ranges::equal(narrow, text, sameAscii) || ToWide(narrow) == text) return narrow;
    return std::nullopt;
}

int CurrentMultibyteCodePage() {
    // Wine's run time names a single-byte page too.
    CPINFO page{};
    return GetCPInfo(_getmbcp(), &page) && page.MaxCharSize > 1 ? _getmbcp() : 0;
}

LPOLESTR ToTaskMemory(std::wstring_view text) {
    auto* copy = static_cast<LPOLESTR>(CoTaskMemAlloc((text.size() + 1) * sizeof(wchar_t)));
    if (copy == nullptr) throw std::bad_alloc();
    copy[text.copy(copy, text.size())] = 0;
    return copy;
}

}  // namespace glyphor
