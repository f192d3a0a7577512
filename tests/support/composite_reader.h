#pragma once

#include <string>

#include "symbology/common/symbol.h"

// No outside reader decodes the 2D component of a composite symbol, so this one does, from ISO/IEC 24723. Of the
// encoder it uses only the tables of bar patterns, which the outside reader judges in the PDF417 tests.

namespace glyphor::test {

struct ComponentReading {
    char kind = '?';  // 'A', 'B' or 'C'
    // The element string with "@1" for FNC1, but for any at its end; or in parentheses what is wrong with the symbol.
    std::string data;
    std::string bits;  // the whole stream, in '0' and '1'
};

// Corrects nothing: one wrong module makes the component unreadable.
ComponentReading ReadCompositeComponent(const PackedModuleMatrix& matrix);

}  // namespace glyphor::test
