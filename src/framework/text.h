#pragma once

#include <windows.h>

#include <optional>
#include <string>
#include <string_view>

// Narrow texts are in the thread's ANSI code page. Zero characters are converted like any other.

namespace glyphor {

std::wstring ToWide(std::string_view text);

// A character that the code page lacks becomes a similar one, or a question mark.
std::string ToAnsi(std::wstring_view text);

// Nothing when the code page lacks one of the characters.
std::optional<std::string> ToAnsiExactly(std::wstring_view text);

// That of the C run time: 0 when the code page has single bytes only.
int CurrentMultibyteCodePage();

// A copy in COM's task memory, for a caller to free.
LPOLESTR ToTaskMemory(std::wstring_view text);

}  // namespace glyphor
