#pragma once

#include <string>

#include "support/image.h"
#include "support/random_data.h"

namespace glyphor::test {

// Draws a LinearElementList without its final 0, two pixels to a module.
Image ImageOfElements(ConstSymbolBlock elements, int wideModules);

struct LinearSample {
    std::string data;
    std::string scanned;  // what a reader must make of the symbol
};

// Runs of digits and capitals between escapes, which mean the same in every code set.
LinearSample RandomCode128Sample(RandomData& random);

}  // namespace glyphor::test
