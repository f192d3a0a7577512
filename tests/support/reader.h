#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "support/image.h"

// The outside judge: zxing-wasm, served by reader/serve.mjs.

namespace glyphor::test {

struct Reading {
    std::string bytes = "(no symbol found)";
    std::string format;
    std::string identifier;  // such as "]Q1"
    std::string version;
    std::string ecLevel;
    std::string extra;  // JSON
    std::string sequenceId;
    int sequenceIndex = -1;  // from 0
    int sequenceSize = -1;
    int rotation = 0;  // degrees clockwise
    bool mirrored = false;
    bool corrected = false;  // error correction had to mend something
};

// `formats` are the reader's names with commas between, such as "QRCode" or "EAN13,UPCA".
std::vector<Reading> ReadAll(const Image& image, std::string_view formats);
std::vector<Reading> ReadAllInFile(std::string_view fileBytes, std::string_view formats);

// The first symbol found; one with an add-on comes before the same symbol without.
Reading Read(const Image& image, std::string_view formats);

// The data of the first symbol found. Error correction hides faults, so data that needed it are marked.
std::string Scan(const Image& image, std::string_view formats);

}  // namespace glyphor::test
