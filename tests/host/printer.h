#pragma once

namespace glyphor::test {

constexpr int kPrinterDpi = 600;

// Gives the Wine prefix a default PostScript printer that prints to files. It stays there.
void InstallPrinter();

bool HasPrinter();

}  // namespace glyphor::test
